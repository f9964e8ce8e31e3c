#include "Classes/common/Setting_panel.h"

#include "tests/support/Play.h"

namespace game {
namespace {

constexpr Vec2 kSettings{44, 979}, kLevel{140, 979}, kSound{236, 979}, kMusic{332, 979}, kShare{428, 979};

struct Panel : testing::Test {
    Panel() { game.openLevel(1); }

    static Setting_panel& panel()
    {
        Setting_panel* found = nullptr;
        stage().runningScene()->walk([&](Node& node) { found = found ? found : dynamic_cast<Setting_panel*>(&node); });
        return *found;
    }

    void tapAndWait(Vec2 button)
    {
        game.tap(button);
        game.wait(1.1);
    }

    void expectRowOut()
    {
        for (const auto& [picture, place] :
             {std::pair{"level.png", kLevel}, {"sound.png", kSound}, {"musicon.png", kMusic}, {"share.png", kShare}})
            EXPECT_LT(distance(game.where(picture), place), 0.01) << picture;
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
    game.wait(0.97);
    tapAndWait(game.where("level.png"));
    EXPECT_EQ(game.heard("OpenKeyBackDialog"), 1);
    expectRowOut();
}

TEST_F(Panel, SharesThePictureWithoutItsButtonsAndOnlyIfItWasWritten)
{
    const auto file = folders().writable / "Image_Save.png";
    const Pixel beneathTheRow = game.pixel(kLevel);
    tapAndWait(kSettings);
    ASSERT_NE(game.pixel(kLevel), beneathTheRow);
    tapAndWait(kShare);
    EXPECT_EQ(game.heard("ShowShareDailog"), 1);
    EXPECT_EQ(Image::load(file).at(kLevel.x, 1023 - kLevel.y), beneathTheRow);

    std::filesystem::remove_all(folders().writable);
    tapAndWait(kShare);
    EXPECT_EQ(game.heard("ShowShareDailog"), 1);
}

TEST_F(Panel, TwoFingersOnShareShareOnce)
{
    tapAndWait(kSettings);
    game.tap(kShare);
    game.tap(kShare, 1);
    game.wait(0.2);
    game.tap(kShare);
    game.wait(1);
    EXPECT_EQ(game.heard("ShowShareDailog"), 1);
}

}  // namespace
}  // namespace game
