/*
 * Tests the row of buttons that unfolds beside the settings button, by tapping fixed places and
 * reading back pictures, volumes, sounds and requests to the host. Each test has a `Play` of its
 * own with level 1 open. Much depends on timing: `tapAndWait` lets a movement finish, while a bare
 * tap with a short wait catches the row in motion. Some tests also call the panel's methods
 * directly, to finish the activity at a chosen moment.
 */
#include "Classes/common/Setting_panel.h"

#include <random>

#include "tests/support/Play.h"

namespace game {
namespace {

constexpr Vec2 kSettings{44, 979}, kLevel{140, 979}, kSound{236, 979}, kMusic{332, 979}, kShare{428, 979};

struct Panel : testing::Test {
    Panel() { game.openLevel(1); }

    static Setting_panel& panel()
    {
        Setting_panel* found = nullptr;
        // Keeps the first panel that the walk meets. The scene must hold one, since the result is
        // dereferenced.
        stage().runningScene()->walk([&](Node& node) { found = found ? found : dynamic_cast<Setting_panel*>(&node); });
        return *found;
    }

    void tapAndWait(Vec2 button)
    {
        game.tap(button);
        game.wait(1.1);
    }

    /// Left to right, as the mutes show them.
    static std::array<const char*, 4> row()
    {
        // Both flags are true when muted, whatever their names suggest: true goes with the mute
        // picture and a volume of 0.
        return {"level.png", isSoundOnOff ? "mute.png" : "sound.png", isMusicOnOff ? "musicoff.png" : "musicon.png",
                "share.png"};
    }

    void expectRowOut()
    {
        // Pairs each picture with its place by counting along, so `row` and the array must keep
        // the same order.
        for (int place = 0; const char* picture : row())
            EXPECT_LT(distance(game.where(picture), std::array{kLevel, kSound, kMusic, kShare}[place++]), 0.01)
                << picture;
    }

    Play game;
};

TEST_F(Panel, UnfoldsMutesForTheWholeRunAndFolds)
{
    EXPECT_FALSE(game.sees("level.png"));
    tapAndWait(kSettings);
    expectRowOut();

    game.tap(kSound);
    tapAndWait(kMusic);
    EXPECT_EQ(audio().effectsVolume(), 0);
    EXPECT_EQ(audio().musicVolume(), 0.2f) << "taps are ignored while the sound button moves";
    tapAndWait(kMusic);
    EXPECT_EQ(audio().musicVolume(), 0);

    // Leaving the level and opening it again gives a new row, which must still show both mutes.
    game.back();
    game.openLevel(1);
    tapAndWait(kSettings);
    EXPECT_TRUE(game.sees("mute.png") && game.sees("musicoff.png"));
    tapAndWait(kSettings);
    EXPECT_FALSE(game.sees("level.png"));
}

TEST_F(Panel, CompletionMovesOnOnceAndPulsesUntilTheRowIsFolded)
{
    panel().OpenSettingPanel();
    panel().OpenSettingPanel();
    game.expectLevelComplete(1);
    // The first tap folds the row that completion brought out, and the second unfolds it. The
    // level button must then be back at scale 1 with no action left from its pulse.
    tapAndWait(kSettings);
    tapAndWait(kSettings);
    EXPECT_EQ(game.find("level.png").scale(), Scale(1));
    EXPECT_FALSE(game.find("level.png").isBusy());
}

TEST_F(Panel, AnActivityFinishedAgainInvitesWithoutMovingOn)
{
    panel().showLevelCompleteAgain();
    game.waitUntil([&] { return game.isLevelComplete(); });
    EXPECT_EQ(LevelNo, 1);
    panel().OpenSettingPanel();
    EXPECT_EQ(LevelNo, 1) << "that panel has invited the child already";
}

TEST_F(Panel, CompletionWhileTheRowFoldsEndsWithTheRowOut)
{
    // The three delays put the completion just after the folding starts, in its middle and near
    // its end. Whichever it meets, the row must end unfolded.
    for (const double after : {0.02, 0.5, 0.97}) {
        tapAndWait(kSettings);
        game.tap(kSettings);
        game.wait(after);
        panel().OpenSettingPanel();
        game.wait(1.5);
        expectRowOut();
        game.back();
        game.openLevel(1);
    }
}

TEST_F(Panel, TheLevelButtonTappedInMidHopEndsInItsPlace)
{
    game.tap(kSettings);
    // Short of the 1.1 seconds that let the row come to rest, so the button is tapped wherever it
    // is just then.
    game.wait(0.97);
    tapAndWait(game.where("level.png"));
    EXPECT_EQ(game.heard("OpenKeyBackDialog"), 1);
    expectRowOut();
}

TEST_F(Panel, SharesThePictureWithoutItsButtonsAndOnlyIfItWasWritten)
{
    const auto file = folders().writable / "Image_Save.png";
    // Read before the row unfolds. The check that this pixel then changes matters: without it, the
    // comparison with the saved picture could pass although no button had covered the spot.
    const Pixel beneathTheRow = game.pixel(kLevel);
    tapAndWait(kSettings);
    ASSERT_NE(game.pixel(kLevel), beneathTheRow);
    tapAndWait(kShare);
    EXPECT_EQ(game.heard("ShowShareDailog"), 1);
    // Image rows count down from the top, so design height 979 is row 1023 - 979 = 44.
    EXPECT_EQ(Image::load(file).at(kLevel.x, 1023 - kLevel.y), beneathTheRow);

    // With its folder gone the picture can't be written, so the count of requests must stay at 1.
    std::filesystem::remove_all(folders().writable);
    tapAndWait(kShare);
    EXPECT_EQ(game.heard("ShowShareDailog"), 1);
}

// Three quick fingers on the row, and the activity finished now and then; once they have left and the row has come to
// rest, it shows what the panel knows.
TEST_F(Panel, QuickFingersLeaveTheRowAtRestAndAgreeingWithTheMutes)
{
    const std::array kButtons{kSettings, kLevel, kSound, kMusic, kShare};
    // The fixed seed repeats the same rolls from run to run, so a failing round can be played
    // again.
    std::mt19937 dice(7);
    const auto roll = [&](int sides) { return static_cast<int>(dice() % sides); };
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        game.back();
        game.openLevel(1);
        std::array<bool, 3> down{};
        for (int event = 0; event < 80; ++event) {
            const int finger = roll(3);
            // A finger's state decides its event, so no finger goes down twice or lifts without
            // having been down. The offset of -20 to 20 each way keeps a press nearest to its own
            // button, as the centres lie 96 apart.
            if (down[finger])
                game.lift(finger);
            else
                game.press(kButtons[roll(5)] + Vec2(roll(41) - 20, roll(41) - 20), finger);
            down[finger] = !down[finger];
            if (roll(30) == 0)
                panel().OpenSettingPanel();
            game.wait(std::array{0.0, 0.0, 1 / 60.0, 0.1, 0.3, 0.5, 0.9}[roll(7)]);
        }
        for (int finger = 0; finger < 3; ++finger)
            if (down[finger])
                game.lift(finger);
        game.wait(1.5);

        // Counts which of the four pictures for the current mutes are visible. Only a full row or
        // none is a state of rest; anything between means that a movement was left half done.
        const auto seen = std::ranges::count_if(row(), [&](const char* picture) { return game.sees(picture); });
        EXPECT_FALSE(game.sees(isSoundOnOff ? "sound.png" : "mute.png") ||
                     game.sees(isMusicOnOff ? "musicon.png" : "musicoff.png"));
        EXPECT_EQ(audio().effectsVolume(), isSoundOnOff ? 0 : 1);
        EXPECT_EQ(audio().musicVolume(), isMusicOnOff ? 0 : 0.2f);
        EXPECT_TRUE(seen == 0 || seen == 4) << seen << " of the row's four buttons show";
        if (seen == 4)
            expectRowOut();
        if (seen == 0) {
            EXPECT_FALSE(game.all("level.png").at(0)->isBusy()) << "a folded row has no pulse";
        }
        EXPECT_EQ(game.where("setting.png"), kSettings);
    }
}

TEST_F(Panel, TwoFingersOnShareShareOnce)
{
    tapAndWait(kSettings);
    // Two fingers at once and a third tap 0.2 seconds later must all count as one share.
    game.tap(kShare);
    game.tap(kShare, 1);
    game.wait(0.2);
    game.tap(kShare);
    game.wait(1);
    EXPECT_EQ(game.heard("ShowShareDailog"), 1);
}

TEST_F(Panel, OnePressOnTheLevelButtonAsksForTheDialogOnce)
{
    tapAndWait(kSettings);
    // Clears the record of what was heard, so the counts below start from zero.
    game.forget();
    game.press(kLevel);
    game.press(kLevel + Vec2(10, -10), 1);
    game.lift();
    game.lift(1);
    game.wait(0.2);
    game.tap(kLevel);
    game.wait(0.1);
    EXPECT_EQ(game.heard("OpenKeyBackDialog"), 1) << "two fingers, and a quick second tap";
    game.wait(0.2);
    game.tap(kLevel);
    EXPECT_EQ(game.heard("OpenKeyBackDialog"), 2) << "a tap once the press is over";
}

TEST_F(Panel, TwoFingersOnMusicSwitchItOnce)
{
    tapAndWait(kSettings);
    game.press(kMusic);
    game.press(kMusic, 1);
    game.lift();
    game.lift(1);
    game.wait(0.5);
    EXPECT_TRUE(isMusicOnOff);
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST_F(Panel, ACancelledPressOnAButtonDoesNothingAndTheNextTapDoes)
{
    tapAndWait(kSettings);
    game.forget();
    for (const Vec2 button : {kLevel, kSound, kMusic, kShare, kSettings}) {
        // A slight move before the cancel keeps the finger on the button, so it is the cancel
        // alone that must prevent the action.
        game.press(button);
        game.move(button + Vec2(3, -3));
        game.cancel();
    }
    game.wait(1.1);
    EXPECT_EQ(game.heard("tap.mp3") + game.heard("OpenKeyBackDialog") + game.heard("ShowShareDailog"), 0);
    EXPECT_FALSE(isSoundOnOff || isMusicOnOff);
    expectRowOut();
    tapAndWait(kLevel);
    EXPECT_EQ(game.heard("OpenKeyBackDialog"), 1);
}

}  // namespace
}  // namespace game
