// The real engine and renderer with no display: a stepped clock, a seed, a data folder of its own, and a record of what
// is played, asked for and missed. Only one can exist at a time.
#pragma once

#include <utility>

#include "engine/system/Engine.h"
#include "engine/system/Window.h"

namespace host {

struct HeadlessOptions {
    uint32_t seed = 1;
    std::filesystem::path assets{};  ///< Left out: the folder beside the program.
    bool decodeSound = false;        ///< Into a device that nobody hears.
    engine::Vec2 frame{768, 1024};
};

/// A new, empty folder that is removed again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

class HeadlessEngine {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit HeadlessEngine(const HeadlessOptions& options = {}, const engine::SurfaceAttributes& surface = {});

    /// Steps whole frames, at least one, without drawing.
    void wait(double seconds);
    double time() const { return frames * kFrame; }

    /// Those since the last call.
    std::vector<engine::Event> takeEvents() { return std::exchange(events, {}); }

private:
    TemporaryFolder dataFolder;
    std::vector<engine::Event> events;
    engine::Window window;
    engine::Engine services;
    long frames = 0;
};

}  // namespace host
