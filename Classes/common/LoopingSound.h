// The id of a looping effect. It holds at most one, so none is ever orphaned, and the loop ends with its scene.
#pragma once

#include <utility>

#include "Classes/common/Toolkit.h"

namespace game {

class LoopingSound {
public:
    LoopingSound() = default;
    LoopingSound(const LoopingSound&) = delete;
    ~LoopingSound() { stop(); }

    bool isPlaying() const { return id != 0; }

    /// Does nothing while a loop is playing.
    void start(const std::string& file)
    {
        if (!isPlaying())
            id = audio().loop(file);
    }

    void restart(const std::string& file)
    {
        stop();
        start(file);
    }

    void stop() { audio().stop(std::exchange(id, 0)); }

private:
    SoundId id = 0;
};

}  // namespace game
