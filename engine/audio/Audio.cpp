/*
 * Keeps its own record of effects, music, volumes and pause, and passes each change on to
 * SDL_mixer if a device is open. The record is kept without a device too, so callers see the same
 * behaviour, and openDevice can apply it later. An effect gets an id, then a channel, which is
 * silenced before it is filled. One channel number means the same slot in the record, in SDL_mixer
 * and among the chunks held by the mixer.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/system/Cache.h"
#include "engine/system/Files.h"
#include "engine/system/Journal.h"
#include "engine/system/Log.h"
#include "engine/system/Window.h"

namespace engine {

namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;  // That of the files: resampled loops would get a gap.
constexpr int kBufferFrames = 1024;

// SDL_mixer counts volume in whole steps up to 128, so 0.5 becomes 64.
int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Notes that the game plays the file, and whether it is there.
bool announce(Event::Kind kind, const std::string& file)
{
    journal().note(kind, file);
    std::error_code error;
    const bool found = std::filesystem::exists(folders().assets / file, error);
    if (!found)
        journal().noteMissing(file, "no such file");
    return found;
}

/// Keeps what the sound system's libraries write to the standard error to themselves until `speak`: with no sound
/// card, they would fill the terminal with their failures, where one plain line is enough.
class Hush {
public:
    Hush() : saved(dup(STDERR_FILENO))
    {
        // What was written earlier still belongs on the real standard error, so it goes out before
        // the switch.
        std::fflush(stderr);
        if (const int nowhere = ::open("/dev/null", O_WRONLY); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    Hush(const Hush&) = delete;
    ~Hush() { speak(); }

    void speak()
    {
        if (saved < 0)
            return;
        // Text still buffered from the silent time must go to the null device, before the real one
        // is back.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        // The -1 makes a second call, such as the destructor's, do nothing.
        close(std::exchange(saved, -1));
    }

private:
    int saved;
};

}  // namespace

/// The open device, and the sounds decoded for it.
class Audio::Mixer {
public:
    // The device is tried only if the audio subsystem started. Both happen while `hush` is in
    // force, and the body ends the silence whatever the outcome.
    Mixer() : open(subsystem && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0)
    {
        hush.speak();
        if (open)
            Mix_AllocateChannels(kChannels);
    }

    ~Mixer()
    {
        if (!open)
            return;
        // Music and chunks must be freed before the mixer closes. Left to the members' own
        // destructors, that would happen after this body.
        music.reset();
        sounding = {};
        effects = {};
        Mix_CloseAudio();
        Mix_Quit();
    }

    bool isOpen() const { return open; }

    void playEffect(size_t channel, const std::string& file, bool loops)
    {
        // The channel shares ownership of its chunk, because SDL_mixer plays from that memory
        // without copying it. The assignment lets go of the channel's former chunk, so the channel
        // has to be halted first, as `start` does.
        sounding[channel] = effects.get(file, [&] {
            return std::shared_ptr<Mix_Chunk>(Mix_LoadWAV((folders().assets / file).c_str()), Mix_FreeChunk);
        });
        if (!sounding[channel] || Mix_PlayChannel(channel, sounding[channel].get(), loops ? -1 : 0) < 0)
            journal().noteMissing(file, Mix_GetError());
    }

    void playMusic(const std::string& file)
    {
        music.reset(Mix_LoadMUS((folders().assets / file).c_str()));
        if (!music || Mix_PlayMusic(music.get(), -1) < 0)
            journal().noteMissing(file, Mix_GetError());
    }

    void stopMusic() { music.reset(); }

    void trim()
    {
        // Finished channels give up their chunks first, so that only those still playing are held
        // here when the cache is trimmed.
        for (int channel = 0; channel < kChannels; ++channel)
            if (!Mix_Playing(channel))
                sounding[channel].reset();
        effects.trim();
    }

private:
    // The order of these members matters: `hush` comes before the subsystem and `open`, whose
    // start-up it silences, and `open` is worked out from `subsystem`.
    Hush hush;
    Subsystem subsystem{SDL_INIT_AUDIO};
    bool open;
    Cache<Mix_Chunk> effects;
    std::array<std::shared_ptr<Mix_Chunk>, kChannels> sounding;
    Handle<Mix_Music, Mix_FreeMusic> music;
};

Audio::Audio(bool useDevice) : channels(kChannels)
{
    if (useDevice)
        openDevice();
}

void Audio::openDevice()
{
    if (mixer)
        return;
    mixer = std::make_unique<Mixer>();
    if (!mixer->isOpen()) {
        logDebug("No audio device: %s", SDL_GetError());
        std::fputs("No sound card was found: the game plays in silence.\n", stderr);
        mixer.reset();
        return;
    }
    // Sends the device what was set before it opened. The pause comes last, because it acts on
    // music that has already started.
    setEffectsVolume(effectsLevel);
    setMusicVolume(musicLevel);
    if (!musicFile.empty())
        mixer->playMusic(musicFile);
    setPaused(paused);
}

Audio::~Audio() = default;

SoundId Audio::start(const std::string& file, bool loops)
{
    // A missing file uses up an id too. No channel holds it, so stopping it does nothing and it
    // never counts as playing.
    ++lastId;
    if (announce(Event::Kind::Sound, file)) {
        const size_t channel = freeChannel();
        silence(channel);
        channels[channel] = {lastId, file, loops};
        if (mixer)
            mixer->playEffect(channel, file, loops);
    }
    return lastId;
}

bool Audio::isBusy(size_t channel) const
{
    // Without a mixer, a channel stays busy until it is silenced or taken over.
    return channels[channel].id != 0 && (!mixer || Mix_Playing(channel));
}

// An idle channel if there is one; else that of the oldest effect, sparing loops.
size_t Audio::freeChannel() const
{
    // Compared from left to right, with false before true: idle before busy, single effects before
    // loops, lower ids before higher. Among a busy loop with id 3 and busy single effects 5 and 9,
    // effect 5 gives way. If all channels hold busy loops, the oldest loop does.
    const auto claim = [this](size_t c) { return std::tuple(isBusy(c), channels[c].loops, channels[c].id); };
    size_t weakest = 0;
    for (size_t channel = 1; channel < channels.size(); ++channel)
        if (claim(channel) < claim(weakest))
            weakest = channel;
    return weakest;
}

void Audio::silence(size_t channel)
{
    channels[channel] = {};
    if (mixer)
        Mix_HaltChannel(channel);
}

void Audio::stop(SoundId id)
{
    const auto found = std::ranges::find(channels, id, &Channel::id);
    // Empty channels carry id 0, so the search alone would match one of them.
    if (id != 0 && found != channels.end())
        silence(found - channels.begin());
}

void Audio::stopAllEffects()
{
    for (size_t channel = 0; channel < channels.size(); ++channel)
        silence(channel);
}

bool Audio::isPlaying(SoundId id) const
{
    const auto found = std::ranges::find(channels, id, &Channel::id);
    return found != channels.end() && isBusy(found - channels.begin());
}

std::vector<std::string> Audio::loopingEffects() const
{
    std::vector<std::string> files;
    for (const Channel& channel : channels)
        if (channel.loops)
            files.push_back(channel.file);
    return files;
}

void Audio::loopMusic(const std::string& file)
{
    // Comes before the check, so a missing file leaves silence and no music name rather than the
    // former piece.
    stopMusic();
    if (!announce(Event::Kind::Music, file))
        return;
    musicFile = file;
    if (mixer)
        mixer->playMusic(file);
}

void Audio::stopMusic()
{
    musicFile.clear();
    if (mixer)
        mixer->stopMusic();
}

void Audio::setEffectsVolume(float volume)
{
    effectsLevel = volume;
    if (mixer)
        Mix_MasterVolume(mixerVolume(volume));
}

void Audio::setMusicVolume(float volume)
{
    musicLevel = volume;
    if (mixer)
        Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::setPaused(bool pause)
{
    paused = pause;
    if (!mixer)
        return;
    if (pause) {
        Mix_PauseMusic();
        Mix_Pause(-1);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(-1);
    }
}

void Audio::trim()
{
    if (mixer)
        mixer->trim();
}

}  // namespace engine
