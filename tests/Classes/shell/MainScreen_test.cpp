/*
 * Checks the menu through touches, the back key and what is heard afterwards. Touches count only
 * once the opening jingle is over, so most tests first wait about 4.5 seconds. The more button
 * acts a moment after its tap, and in that gap the back key or the play button can take its place.
 */
#include "tests/support/Play.h"

namespace game {
namespace {

constexpr Vec2 kTitle{384, 880}, kMother{230, 400}, kMore{714, 960};

TEST(MainScreen, OpensWithMusicAndTakesNoTouchesUntilTheJingleIsOver)
{
    Play game;
    EXPECT_EQ(audio().music(), "Science_Bg_Music.mp3");
    EXPECT_EQ(audio().musicVolume(), 0.2f);
    EXPECT_EQ(game.character("Main_Screen_Title.json").animation(), "Entry");

    game.wait(4.3);
    EXPECT_EQ(game.heard("Title.mp3"), 1);
    game.tap(kMore);
    game.wait(0.5);
    EXPECT_EQ(game.heard("moreApps"), 0);
    EXPECT_EQ(game.where("play_button.png"), Vec2(554, 380));
    game.shot("menu");

    // The same tap that was dropped at 4.3 seconds is taken at 4.8, and its result shows within
    // 0.35.
    game.tap(kMore);
    game.wait(0.35);
    EXPECT_EQ(game.heard("moreApps"), 1);
}

TEST(MainScreen, TitleAndMotherEachHaveTheirOwnLock)
{
    Play game;
    game.wait(4.5);
    game.forget();
    game.tap(kTitle);
    game.tap(kMother);
    EXPECT_EQ(game.character("Main_Screen_Title.json").animation(), "Tap");
    EXPECT_EQ(game.character("Main_Screen_Character.json").animation(), "Tap");

    // The title's lock still holds 2.5 seconds after its tap, so the count stays 1; 0.2 seconds
    // later it has opened.
    game.wait(2.5);
    game.tap(kTitle);
    EXPECT_EQ(game.heard("Title.mp3"), 1);
    game.wait(0.2);
    game.tap(kTitle);
    EXPECT_EQ(game.heard("Title.mp3"), 2);
}

TEST(MainScreen, ComingBackKeepsTheMutesAndStartsTheStoryOver)
{
    Play game;
    game.wait(4.5);
    game.tap(game.where("sound_on.png"));
    game.tap(game.where("music_on.png"));
    game.openMap();
    game.tap(game.where("Level_Next.png"));
    remember("GirlCap", 3);

    game.back();
    game.wait(4.5);
    EXPECT_TRUE(game.sees("sound_off.png") && game.sees("music_off.png"));
    EXPECT_EQ(audio().effectsVolume() + audio().musicVolume(), 0);
    EXPECT_EQ(LevelNo, 1);
    // With -1 as the fallback, a 0 proves that the key was reset and stored, not merely absent.
    EXPECT_EQ(store().get("GirlCap", -1), 0);
}

TEST(MainScreen, AMoreTapGivesWayToPlayOrTheBackKeyRightAfterIt)
{
    Play game;
    game.wait(4.6);
    game.tap(kMore);
    // Comes before the more button's delay has run out, so the dialog replaces moreApps instead of
    // joining it.
    game.back();
    game.wait(1.5);
    EXPECT_EQ(game.heard("showExitDialog"), 1);
    EXPECT_EQ(game.heard("moreApps"), 0);

    game.tap(kMore);
    game.wait(1.5);
    EXPECT_EQ(game.heard("moreApps"), 1) << "the more button works on its own";
    game.tap(kMore);
    game.tap(game.where("play_button.png"), 1);
    game.wait(1.5);
    EXPECT_EQ(game.scene(), "LevelScreen");
    // Still the 1 from the tap that was left alone; the one overtaken by play added nothing.
    EXPECT_EQ(game.heard("moreApps"), 1);
}

TEST(MainScreen, OnlyTheBackKeyAsksToQuit)
{
    Play game;
    input().releaseKey(Key::Other);
    EXPECT_EQ(game.heard("showExitDialog"), 0);
    game.back();
    EXPECT_EQ(game.heard("showExitDialog"), 1);
    EXPECT_EQ(game.scene(), "MainScreen");
}

// Each button and character, pressed by two fingers at once and then pressed and cancelled.
TEST(MainScreen, TwoFingersActOnceAndACancelledPressNotAtAll)
{
    Play game;
    game.wait(4.6);
    game.forget();
    for (const Vec2 point : {kTitle, kMother, kMore, game.where("sound_on.png"), game.where("music_on.png")}) {
        game.press(point);
        game.press(point, 1);
        game.lift();
        game.lift(1);
    }
    game.wait(0.5);
    EXPECT_EQ(game.heard("Title.mp3"), 1);
    EXPECT_EQ(game.heard("moreApps"), 1);
    // Each switch begins as false and flips on a press. Had both fingers counted, it would have
    // gone to true and back to false.
    EXPECT_TRUE(isSoundOnOff && isMusicOnOff);

    // Outlasts the locks of the title and the mother. Otherwise they would refuse the presses
    // below anyway, and the cancel would go untested.
    game.wait(3);
    game.forget();
    for (const Vec2 point : {kTitle, kMother, kMore, game.where("sound_off.png"), game.where("music_off.png"),
                             game.where("play_button.png")}) {
        game.press(point);
        game.move(point + Vec2(4, 4));
        game.cancel();
    }
    EXPECT_NE(game.character("Main_Screen_Character.json").animation(), "Tap");
    // Gives a delayed action time to show itself before the counts are expected to be 0.
    game.wait(1.5);
    EXPECT_EQ(game.heard("Title.mp3") + game.heard("moreApps") + game.heard("tap.mp3") + game.heard("buttonHint.mp3"),
              0);
    EXPECT_TRUE(isSoundOnOff && isMusicOnOff);
    EXPECT_EQ(game.scene(), "MainScreen");
    // Proves that the cancelled presses left no lock behind on the play button.
    game.tap(game.where("play_button.png"));
    game.wait(1.5);
    EXPECT_EQ(game.scene(), "LevelScreen");
}

}  // namespace
}  // namespace game
