/*
 * Runs the engine on a hidden window and a temporary data folder, with time that moves only when
 * `wait` steps the stage. Events from the journal gather in a list until `takeEvents` empties it.
 */
#include "host/headless/HeadlessEngine.h"

#include <algorithm>
#include <cstdlib>

namespace host {

using namespace engine;

namespace {

Window offscreenWindow(Vec2 size, const SurfaceAttributes& surface)
{
    // The drivers must be chosen before the window is made. Override priority makes these choices
    // win over the environment's SDL variables.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return Window("", size.x, size.y, SDL_WINDOW_HIDDEN, surface);
}

}  // namespace

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "little-stars-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Can't make the folder " + pattern);
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, `remove_all` reports a failure there and doesn't throw out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

HeadlessEngine::HeadlessEngine(const HeadlessOptions& options, const SurfaceAttributes& surface)
    : window(offscreenWindow(options.frame, surface)),
      services({.folders = {options.assets.empty() ? findAssetFolder() : options.assets, dataFolder.path()},
                .seed = options.seed,
                .useAudioDevice = options.decodeSound})
{
    journal().onEvent = [this](const Event& event) { events.push_back(event); };
    stage().setFrame(Rect::of(options.frame));
    stage().setDesignSize(options.frame);
}

void HeadlessEngine::wait(double seconds)
{
    // Rounds to the nearest frame: 0.25 seconds are 15 frames, while 0 and 0.01 both step one.
    const auto count = std::max(1L, std::lround(seconds / kFrame));
    for (long frame = 0; frame < count; ++frame, ++frames)
        stage().step(kFrame);
}

}  // namespace host
