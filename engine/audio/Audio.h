// Looping music and sound effects. Without an audio device everything works as usual, in silence.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Never 0 and never reused, so stopping 0 or a finished effect does nothing.
using SoundId = unsigned;

class Audio {
public:
    explicit Audio(bool useDevice);
    ~Audio();

    /// Opens the device, if it isn't open: a host may show its first picture before it waits for that. The music
    /// asked for meanwhile starts now; effects started meanwhile stay silent.
    void openDevice();

    SoundId play(const std::string& file) { return start(file, false); }
    SoundId loop(const std::string& file) { return start(file, true); }
    void stop(SoundId id);
    void stopAllEffects();

    void loopMusic(const std::string& file);
    void stopMusic();

    /// Volumes run from 0 to 1, and hold for what plays now and later.
    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsLevel; }
    float musicVolume() const { return musicLevel; }

    /// Pauses or resumes the music and all effects.
    void setPaused(bool paused);

    /// Frees the effects that are not playing.
    void trim();

    const std::string& music() const { return musicFile; }
    std::vector<std::string> loopingEffects() const;

    /// Without a device an effect has no end of its own: it plays until it is stopped or crowded out.
    bool isPlaying(SoundId id) const;

private:
    class Mixer;

    struct Channel {
        SoundId id = 0;
        std::string file;
        bool loops = false;
    };

    SoundId start(const std::string& file, bool loops);
    bool isBusy(size_t channel) const;
    size_t freeChannel() const;
    void silence(size_t channel);

    std::unique_ptr<Mixer> mixer;  ///< Null without a device.
    std::vector<Channel> channels;
    SoundId lastId = 0;
    bool paused = false;
    std::string musicFile;
    float effectsLevel = 1;
    float musicLevel = 1;
};

Audio& audio();

}  // namespace engine
