/*
 * Drives the level map with simulated fingers and waits, then reads back LevelNo, the scene, the
 * counts of sounds and host calls, and the look of the level panels. Many tests put a second input
 * in while the first is still at work: a slide, an opening level, a held finger. Where counts
 * matter, forget() clears what was heard on the way to the map.
 */
#include "tests/support/Play.h"

namespace game {
namespace {

constexpr Vec2 kNext{710, 512}, kPrevious{53, 512}, kHome{45, 975};

TEST(LevelScreen, ArrowsMoveTheRowOneLevelAtATimeAndStopAtItsEnds)
{
    Play game;
    game.openMap();
    game.shot("map");
    game.tap(kPrevious);
    EXPECT_EQ(LevelNo, 1);
    EXPECT_EQ(game.find("Setting_Back.png").colour(), kGrey);

    game.tap(kNext);
    game.tap(kNext);
    EXPECT_EQ(LevelNo, 2) << "the row is still sliding";

    // From level 2 it takes 14 taps to reach 16, so the last six push against the end of the row.
    // The wait before each lets the slide finish, as a tap during it is dropped.
    for (int taps = 0; taps < 20; ++taps) {
        game.wait(0.25);
        game.tap(kNext);
    }
    EXPECT_EQ(LevelNo, 16);
    EXPECT_EQ(game.where("LevelMain_Thumb_16.png"), windowCentre());
    EXPECT_EQ(game.find("Level_Next.png").opacity(), 200);
    EXPECT_EQ(game.find("Setting_Back.png").opacity(), 255);
}

TEST(LevelScreen, HomeOvertakesATappedLevelAndAsksForNoAdvertisement)
{
    Play game;
    game.openMap();
    game.tap(windowCentre());
    // Short enough that the tapped level hasn't opened yet, so home can still replace it. Opening
    // a level asks for showFullAd, which is why that count must stay 0.
    game.wait(0.2);
    game.tap(kHome);
    game.wait(1);
    EXPECT_EQ(game.scene(), "MainScreen");
    EXPECT_EQ(game.heard("showFullAd"), 0);
}

TEST(LevelScreen, AFingerLiftedAfterHomeWasPressedOpensNothing)
{
    Play game;
    game.openMap();
    game.press(windowCentre());
    // Finger 1 taps home while the first finger still holds the card.
    game.tap(kHome, 1);
    game.lift();
    game.wait(1);
    EXPECT_EQ(game.heard("Particle.mp3"), 0);
    EXPECT_EQ(game.scene(), "MainScreen");
}

TEST(LevelScreen, AnArrowPressedWhileTheRowSlidesInLeavesOneLevelCentred)
{
    Play game;
    game.openLevel(1);
    game.back();
    game.wait(0.05);
    game.tap(kNext);
    game.wait(0.5);
    // Walks over all the levels, so a neighbour left at full size or opacity by the interrupted
    // slide fails too, not just a wrong centre.
    for (int level = 1; level <= kLevelCount; ++level) {
        const Node& panel = *game.all(numbered("LevelMain_Thumb_%d.png", level)).at(0)->parent();
        const bool centred = level == 2;
        EXPECT_EQ(panel.opacity(), centred ? 255 : 254) << "level " << level;
        EXPECT_EQ(panel.scale(), Scale(centred ? 1 : 0.8f)) << "level " << level;
    }
    EXPECT_EQ(game.where("LevelMain_Thumb_2.png"), windowCentre());
}

TEST(LevelScreen, OnePressOnTheCentredCardByTwoFingersOpensTheLevelOnce)
{
    Play game;
    game.openMap();
    game.forget();
    game.press(windowCentre());
    game.press(windowCentre() + Vec2(20, -30), 1);
    game.lift();
    game.lift(1);
    game.waitUntil([&] { return game.scene() == "Spa_View"; });
    EXPECT_EQ(game.heard("Particle.mp3"), 1);
    EXPECT_EQ(game.all("bl.plist").size(), 0u) << "the burst went with the map";
    EXPECT_EQ(game.heard("showFullAd"), 1);
}

TEST(LevelScreen, TwoFingersOnHomeClickOnce)
{
    Play game;
    game.openMap();
    game.forget();
    game.tap(kHome);
    game.tap(kHome, 1);
    game.wait(1);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    EXPECT_EQ(game.scene(), "MainScreen");
}

// The child pressed the first level's card; another finger moved the row on before it lifted.
TEST(LevelScreen, ACardOpensOnlyTheLevelCentredWhenItWasPressed)
{
    Play game;
    game.openMap();
    game.press(windowCentre());
    game.tap(kNext, 1);
    game.wait(0.5);
    game.forget();
    game.lift();
    game.wait(1);
    EXPECT_EQ(game.heard("Particle.mp3"), 0);
    EXPECT_EQ(game.scene(), "LevelScreen");

    // Level 2 is centred now, so a fresh tap opens Makeup_View; level 1 would give Spa_View.
    game.tap(windowCentre());
    game.waitUntil([&] { return game.scene() == "Makeup_View"; });
}

TEST(LevelScreen, ACancelledPressOnTheCardOpensNothingAndTheNextTapDoes)
{
    Play game;
    game.openMap();
    game.forget();
    game.press(windowCentre());
    // Stays on the card, so it's the cancel and not the distance that makes the press void.
    game.move(windowCentre() + Vec2(5, 5));
    game.cancel();
    game.wait(1);
    EXPECT_EQ(game.heard("Particle.mp3"), 0);
    EXPECT_EQ(game.scene(), "LevelScreen");
    game.tap(windowCentre());
    game.waitUntil([&] { return game.scene() == "Spa_View"; });
}

}  // namespace
}  // namespace game
