/*
 * Starts the whole game on the headless engine and ends it again on destruction. The public
 * constructor fetches the application first, because the engine's window needs its surface
 * attributes.
 */
#include "host/headless/HeadlessGame.h"

#include "Classes/shell/NativeEntry.h"

namespace host {

HeadlessGame::HeadlessGame(const HeadlessOptions& options) : HeadlessGame(options, game::nativeEntry()) {}

HeadlessGame::HeadlessGame(const HeadlessOptions& options, engine::Application& app)
    : HeadlessEngine(options, app.surfaceAttributes()), app(app)
{
    // Offered before the game starts, so that its requests find a taker.
    for (const char* method : {"showFullAd", "showExitDialog", "OpenKeyBackDialog", "moreApps", "ShowShareDailog"})
        engine::hostMethods().offer(method, [] {});
    app.onStart();
    engine::stage().settle();
}

HeadlessGame::~HeadlessGame()
{
    game::nativeExit();
}

}  // namespace host
