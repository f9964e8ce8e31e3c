/*
 * Owns the one application object, from `nativeEntry` until `nativeExit`, and records the banner's
 * share of the screen for the game to look up.
 */
#include "Classes/shell/NativeEntry.h"

#include "Classes/common/GameState.h"
#include "Classes/mother/HitDetectHelper.h"
#include "Classes/shell/AppDelegate.h"
#include "engine/system/Log.h"

namespace game {

namespace {
std::unique_ptr<AppDelegate> application;
}

engine::Application& nativeEntry()
{
    engine::logDebug("main: the game is loaded");
    application = std::make_unique<AppDelegate>();
    return *application;
}

void nativeExit()
{
    application.reset();
    resetGameState();
    HitDetectHelper::release();
}

void BannerAdLoaded(float share)
{
    engine::logDebug("Banner Ad Loaded %f", share);
    // A share of 0.1 stores a ratio of 0.9; zero clears the flag and leaves the last ratio as it
    // was.
    remember("AdScale", share != 0);
    if (share == 0)
        return;
    engine::logDebug("Screen Size %f", 1 - share);
    remember("AdScaleRatio", 1 - share);
}

}  // namespace game
