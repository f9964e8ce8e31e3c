#include "tests/playthroughs/Play_Main.h"

#include "Classes/learning/ABCD_Play.h"
#include "Classes/learning/Color_Learn.h"
#include "Classes/learning/Painting_view.h"
#include "Classes/learning/Shape_Learn.h"
#include "tests/playthroughs/Baby_Dressup.h"
#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace hub;

class PlayMain : public testing::Test {
protected:
    PlayMain()
    {
        game.openLevel(15);
        game.wait(0.3);
    }

    float worn(std::string_view slot) const { return baby(game).slotAlpha(slot); }

    Play game;
};

TEST(PlayMainLevel, CompletesWithBothTwinsWearingWhatDressUpStored)
{
    Play game;
    game.openLevel(13);
    playBaby_Dressup(game);
    game.back();
    game.openLevel(15);
    const Skeleton* boy = &baby(game);
    for (const char* slot : {"Dress_2", "Cap_3", "Goggles_1", "Shoes_4_Right", "Sticker_2"})
        EXPECT_EQ(boy->slotAlpha(slot), 1) << slot;
    EXPECT_EQ(boy->slotAlpha("Cap_1"), 0);
    EXPECT_EQ(boy->slotAlpha("Hair_Girl_Left"), 0);

    playPlay_Main(game);
    EXPECT_EQ(game.heard("ball_0.mp3"), 1);
    if (Dressup_char != 2)
        switchTwins(game);
    const Skeleton& girl = baby(game);
    EXPECT_EQ(girl.slotAlpha("Eyebrow_Girl"), 1);
    for (const char* slot : {"Girl_Dress_5", "Girl_Cap_4", "Girl_Cap_4_Back", "Goggles_3", "Shoes_5_Left", "Sticker_1"})
        EXPECT_EQ(girl.slotAlpha(slot), 1) << slot;
    for (const char* slot : {"Hair_Girl_Right", "Dress_2", "Goggles_1", "Girl_Cap_3_Back"})
        EXPECT_EQ(girl.slotAlpha(slot), 0) << slot;
}

TEST(PlayMainLevel, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds([](Play& game) { game.openLevel(15); }, playPlay_Main);
}

TEST_F(PlayMain, WithNothingStoredTheTwinWearsNoItem)
{
    for (const char* pattern :
         {"Dress_%d", "Girl_Dress_%d", "Cap_%d", "Girl_Cap_%d", "Goggles_%d", "Shoes_%d_Left", "Sticker_%d"})
        for (int item = 1; item <= 5; ++item)
            EXPECT_EQ(worn(numbered(pattern, item)), 0) << numbered(pattern, item);
    EXPECT_EQ(baby(game).animation(), "Idle");
    EXPECT_TRUE(game.find("Dress_girl_button.png").isBusy()) << "it pulses on the first visit";
    switchTwins(game);
    EXPECT_EQ(baby(game).animation(), "Idle_G");
    EXPECT_EQ(worn("Hair_Girl_Left"), 1);
    EXPECT_FALSE(game.find("Dress_boy_button.png").isBusy());
}

TEST_F(PlayMain, EveryGameOfBothTwinsCountsOnceAndOnlyUntilTheMap)
{
    for (int visits = 0; visits < 2; ++visits)
        for (int which = 1; which <= 4; ++which)
            visit(game, which);
    switchTwins(game);
    switchTwins(game);
    EXPECT_FALSE(game.isLevelComplete()) << "the girl has opened none";

    switchTwins(game);
    for (int which = 1; which <= 3; ++which)
        visit(game, which);
    switchTwins(game);
    switchTwins(game);
    game.wait(1);
    EXPECT_FALSE(game.isLevelComplete());

    visit(game, 4);  // Coming back from it builds the hub anew, which finds both twins done.
    game.expectLevelComplete(15);
    switchTwins(game);
    game.wait(1);
    EXPECT_FALSE(game.isLevelComplete()) << "once a visit";
    EXPECT_EQ(LevelNo, 16);

    game.back();
    game.openLevel(15);
    switchTwins(game);
    game.wait(1);
    EXPECT_FALSE(game.isLevelComplete()) << "the map forgets the visits";
}

TEST_F(PlayMain, TheColourJarsOpenSoonAfterTheirTapAndComeBackToTheHub)
{
    game.tap(gameButton(2));
    game.wait(0.35);
    EXPECT_EQ(game.scene(), "Play_Main");
    game.wait(0.1);
    EXPECT_EQ(game.scene(), "Color_Learn");
    comeBack(game);
    EXPECT_EQ(baby(game).animation(), "Idle");
}

TEST_F(PlayMain, ASecondGameWithinTwoSecondsIsIgnoredButTheBallStillBounces)
{
    game.tap(gameButton(1));
    game.tap(gameButton(2));
    game.tap(kBall);
    EXPECT_EQ(game.heard("ball_0.mp3"), 1);
    game.waitUntil([&] { return game.scene() == "ABCD_Play"; });
    EXPECT_TRUE(isMin[1]);
    EXPECT_FALSE(isMin[2]);
    comeBack(game);
    game.tap(gameButton(2));
    game.waitUntil([&] { return game.scene() == "Color_Learn"; });
    EXPECT_TRUE(isMin[2]);
}

// A game tapped just before the switch button used to open in the middle of the switch's fade, which it cut short; and
// though it never opened, it counted as visited, so that quick fingers finished the level with no game played.
TEST_F(PlayMain, TheSwitchButtonWinsOverAGameTappedJustBeforeWhichThenCountsForNothing)
{
    for (int which = 1; which <= 4; ++which)
        for (const double gap : {0.05, 0.3}) {
            SCOPED_TRACE(testing::Message() << "game " << which << " then the switch " << gap << " s later");
            const int before = Dressup_char;
            game.tap(gameButton(which));
            game.wait(gap);
            switchTwins(game);
            game.wait(0.5);
            EXPECT_EQ(game.scene(), "Play_Main");
            EXPECT_NE(Dressup_char, before);
            EXPECT_TRUE(game.sees(before == 1 ? "Dress_boy_button.png" : "Dress_girl_button.png")) << "the other twin";
        }
    EXPECT_FALSE(game.isLevelComplete()) << "no game was ever played";
    for (int mark = 1; mark <= 8; ++mark)
        EXPECT_FALSE(isMin[mark]) << mark;

    for (int twin = 0; twin < 2; ++twin) {
        for (int which = 1; which <= 4; ++which)
            visit(game, which);
        if (twin == 0)
            switchTwins(game);
    }
    game.expectLevelComplete(15);
}

// Two fingers on the switch button: the first to lift switches, and the change of scene lets go of the other.
TEST_F(PlayMain, TwoFingersOnTheSwitchButtonSwitchOnce)
{
    game.press(kSwitchButton, 0);
    game.press(kSwitchButton + Vec2{10, 0}, 1);
    game.lift(0);
    game.lift(1);
    game.waitUntil([&] { return !stage().isFading(); });
    EXPECT_EQ(Dressup_char, 2);
    EXPECT_TRUE(game.sees("Dress_boy_button.png"));
}

// The panel's level button, tapped soon after a game, used to lose its request for the map: the game opened over it.
TEST_F(PlayMain, TheLevelButtonTappedSoonAfterAGameWins)
{
    game.tap(game.where("setting.png"));
    game.wait(1.5);
    for (const double gap : {0.05, 0.35}) {
        SCOPED_TRACE(gap);
        game.forget();
        game.tap(gameButton(2));
        game.wait(gap);
        game.tap(game.where("level.png"));
        game.wait(1);
        EXPECT_EQ(game.scene(), "Play_Main");
        EXPECT_EQ(game.heard("OpenKeyBackDialog"), 1);
        EXPECT_FALSE(isMin[2]) << "a game that never opened counts for nothing";
        game.wait(1.5);
    }
    visit(game, 2);
    EXPECT_TRUE(isMin[2]);
}

// A cancelled touch on a game's picture or the switch button presses neither; the next tap acts as usual.
TEST_F(PlayMain, ACancelledTouchPressesNothing)
{
    for (const Vec2 point : {gameButton(1), kSwitchButton, kBall}) {
        game.forget();
        game.press(point);
        game.cancel();
        game.wait(0.5);
        EXPECT_EQ(game.scene(), "Play_Main");
        EXPECT_EQ(Dressup_char, 1);
        EXPECT_EQ(game.heard("tap.mp3") + game.heard("ball_0.mp3"), 0) << testing::PrintToString(point);
    }
    game.tap(gameButton(1));
    game.wait(0.45);
    EXPECT_EQ(game.scene(), "ABCD_Play");
}

// Each game's picture, the ball and the switch button take a tap on what is drawn of them, and refuse one clearly
// beside it. Each is measured just before its tap, since the pictures jump in turn.
TEST_F(PlayMain, TheGamesTheBallAndTheSwitchTakeATapOnWhatIsDrawnAndNotBesideIt)
{
    constexpr Numbered<const char*, 4> kGames{{{"ABCD_Play", "Color_Learn", "Shape_Learn", "Painting_view"}}};
    // The colour jars' picture is drawn 26 units below the top of its box, which takes a tap: the rule's own reach.
    constexpr Numbered<float, 4> kBeside{{{25, 30, 25, 25}}};
    for (int which = 1; which <= 4; ++which) {
        const auto drawn = [&] { return game.ink(game.find(numbered("mainTool_%d.png", which))); };
        const size_t aims = aimsAndRimOn(drawn()).size();
        for (size_t aim = 0; aim < aims; ++aim) {
            const std::vector<Vec2> now = aimsAndRimOn(drawn());
            const Vec2 point = now.at(aim % now.size());
            SCOPED_TRACE(testing::Message() << kGames[which] << " at " << testing::PrintToString(point));
            game.tap(point);
            game.wait(0.45);
            EXPECT_EQ(game.scene(), kGames[which]);
            comeBack(game);
            game.wait(0.3);
        }
        const size_t sides = besideInWindow(drawn(), kBeside[which]).size();
        EXPECT_GE(sides, 3u);
        for (size_t side = 0; side < sides; ++side) {
            const Vec2 point = besideInWindow(drawn(), kBeside[which]).at(side);
            SCOPED_TRACE(testing::Message() << "beside " << kGames[which] << " at " << testing::PrintToString(point));
            game.tap(point);
            game.wait(0.45);
            EXPECT_EQ(game.scene(), "Play_Main");
            comeBack(game);
            game.wait(2);
        }
    }

    const Ink ball = game.ink(game.find("Play_ball.png"));
    for (const Vec2 point : aimsAndRimOn(ball)) {
        game.forget();
        game.tap(point);
        EXPECT_EQ(game.heard("ball_0.mp3"), 1) << testing::PrintToString(point);
        game.wait(1.05);
    }
    for (const Vec2 point : besideInWindow(ball)) {
        game.forget();
        game.tap(point);
        EXPECT_EQ(game.heard("ball_0.mp3"), 0) << "beside the ball at " << testing::PrintToString(point);
    }

    const Ink button = game.ink(game.find("Dress_girl_button.png"));
    for (const Vec2 point : besideInWindow(button)) {
        game.tap(point);
        game.wait(0.5);
        EXPECT_EQ(Dressup_char, 1) << "beside the switch at " << testing::PrintToString(point);
    }
    for (const Vec2 point : aimsAndRimOn(button)) {
        game.tap(point);
        game.waitUntil([&] { return !stage().isFading(); });
        EXPECT_EQ(Dressup_char, 2) << testing::PrintToString(point);
        switchTwins(game);
        game.wait(0.3);
    }
}

// The back button of each game takes a tap on what is drawn of it, and refuses one clearly beside it.
TEST(LearningGames, TheBackButtonTakesATapOnWhatIsDrawnAndNotBesideIt)
{
    const std::array<std::pair<const char*, Ref<Scene> (*)()>, 4> games{
        {{"ABCD_Play", &ABCD_Play::createScene},
         {"Color_Learn", &Color_Learn::createScene},
         {"Shape_Learn", &Shape_Learn::createScene},
         {"Painting_view", &Painting_view::createScene}}};
    Play game;
    for (const auto& [name, open] : games)
        for (size_t aim = 0; aim < 9; ++aim) {
            SCOPED_TRACE(testing::Message() << name << ", aim " << aim);
            stage().replace(open());
            game.wait(0.5);
            const Ink drawn = game.ink(game.find("Setting_Back.png"));
            for (const Vec2 point : besideInWindow(drawn)) {
                game.tap(point);
                game.wait(0.5);
                ASSERT_EQ(game.scene(), name) << "beside it at " << testing::PrintToString(point);
            }
            const std::vector<Vec2> aims = aimsAndRimOn(drawn);
            if (aim >= aims.size())
                continue;
            game.tap(aims[aim]);
            game.waitUntil([&] { return game.scene() == "Play_Main" && !stage().isFading(); }, 1);
        }
}

}  // namespace
}  // namespace game
