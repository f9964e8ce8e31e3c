/*
 * Starts the game afresh in each test and checks what start-up settles: a design size picked from
 * the frame's shape, an intro that stands still in the background, and keys written to store.json.
 * The stored values are read through a new Store each time, so they come from the file.
 */
#include <thread>

#include "Classes/shell/NativeEntry.h"
#include "tests/support/Play.h"

namespace game {
namespace {

TEST(AppDelegate, TheDesignSizeFollowsTheShapeOfTheFrame)
{
    const std::vector<std::pair<Vec2, Vec2>> cases{
        {{90, 200}, {768, 1024}}, {{200, 90}, {1024, 768}}, {{90, 90}, {1024, 1024}}};
    for (const auto& [frame, design] : cases) {
        const Play game({.frame = frame});
        EXPECT_EQ(windowSize(), design);
    }
}

TEST(AppDelegate, TheIntroWaitsInTheBackgroundAndGoesOnAfterwards)
{
    Play game;
    game.wait(1);
    game.application().onBackground();
    game.wait(10);
    EXPECT_EQ(game.heard("Title.mp3"), 0);
    game.application().onForeground();
    game.wait(1);
    EXPECT_EQ(game.heard("Title.mp3"), 1);
}

TEST(AppDelegate, StartUpAndBannerKeysReachTheFile)
{
    const Play game;
    const auto stored = [](const char* key) { return Store(folders().writable / "store.json").get(key, -1.f); };
    EXPECT_EQ(stored("isDrop4"), 0);
    EXPECT_EQ(stored("Lock1"), 1);

    BannerAdLoaded(0);
    EXPECT_EQ(stored("AdScale"), 0);
    // A missing key reads as -1, the fallback given to get.
    EXPECT_EQ(stored("AdScaleRatio"), -1);
    // From 0.25 the ratio becomes 1 - 0.25 = 0.75, here called on another thread.
    std::thread(BannerAdLoaded, 0.25f).join();
    EXPECT_EQ(stored("AdScale"), 1);
    EXPECT_EQ(stored("AdScaleRatio"), 0.75);
}

}  // namespace
}  // namespace game
