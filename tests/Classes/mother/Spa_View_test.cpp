#include "tests/playthroughs/Spa_View.h"

namespace game {
namespace {

constexpr const char* kHand = "Inidication_hand.png";

class Spa : public testing::Test {
protected:
    Spa() { game.openLevel(1); }

    Play game;
};

TEST_F(Spa, IsPlayedFromTheMapToItsEnd)
{
    playSpa(game);
    game.back();
    game.wait(0.1);
    EXPECT_EQ(game.scene(), "LevelScreen");
}

TEST_F(Spa, OnlyTheLitToolIsTakenAndItKeepsItsProgressWhenPutBack)
{
    game.wait(0.5);
    game.tap(game.where("Shower_Thumb.png"));
    EXPECT_EQ(game.heard("p1_p2_p4_shower.mp3"), 0);

    spa::take(game, "Soap_Thumb1.png");
    game.wait(0.1);
    EXPECT_TRUE(game.sees(kHand) && game.sees("Spa_Eyeclose.png") && game.sees("soap_thumb_2.png"));
    const auto& bar = dynamic_cast<ProgressPicture&>(game.find("Spa_progressbar_front.png"));
    for (int moves = 1; moves <= 47; ++moves) {
        EXPECT_EQ(bar.percent(), 0);
        game.move({200 + moves % 2, 633});  // Just in reach of one bubble.
    }
    EXPECT_FLOAT_EQ(bar.percent(), 3.33);
    game.lift();
    game.wait(0.3);
    EXPECT_FALSE(game.sees(kHand) || game.sees("SoapUse.png") || game.sees("Spa_Eyeclose.png"));

    spa::take(game, "Soap_Thumb1.png");
    EXPECT_FLOAT_EQ(bar.percent(), 3.33);
}

TEST_F(Spa, TheShowerFallsSilentAfterACancelledTouchAndOnLeaving)
{
    spa::take(game, "Soap_Thumb1.png");
    spa::rubFace(game, {}, [&] { return game.heard("object_tap_sparkle.mp3"); });
    game.lift();

    spa::take(game, "Shower_Thumb.png");
    game.cancel();
    EXPECT_EQ(audio().loopingEffects(), std::vector<std::string>{"p1_p2_p4_shower.mp3"});
    game.tap({700, 600});
    EXPECT_TRUE(audio().loopingEffects().empty());

    spa::take(game, "Shower_Thumb.png");
    game.back();
    game.wait(0.1);
    EXPECT_TRUE(audio().loopingEffects().empty());
}

TEST_F(Spa, ABrushTakenAgainAtOnceIsNotAlsoInItsBowl)
{
    spa::wash(game);
    spa::take(game, "Spa_Panel_Mask1.png");
    game.lift();
    game.press(game.where("Spa_Panel_Mask1.png"));
    game.wait(0.3);
    EXPECT_TRUE(game.sees("Spa_UseBrush1.png"));
    EXPECT_FALSE(game.sees("Spa_Panel_Brush1.png"));
}

TEST_F(Spa, TheThirdStepSlidesOutLikeTheOthers)
{
    spa::playToStep(game, 4);
    game.wait(0.38);
    EXPECT_GT(game.all("Spa_Panel_Mask2.png").front()->x(), 300);
}

TEST_F(Spa, ASecondFingerTakesNoPadOrSliceWhileOneIsHeld)
{
    spa::playToStep(game, 4);
    spa::take(game, "eye_mask_thumb_1.png");
    game.press(game.where("eye_mask_thumb_2.png"), 1);
    EXPECT_FALSE(game.sees("Spa_Left_eyeUse.png"));
    game.lift(1);
    game.lift();
    spa::padEyes(game);
    spa::pluckAndPop(game);

    spa::take(game, "Spa_Panel_cucumber.png");
    game.press(game.where("Spa_Panel_cucumber.png"), 1);
    EXPECT_EQ(game.seen("Spa_use_cucumber.png").size(), 1u);
    game.lift(1);
    game.lift();
    game.wait(0.3);
    spa::layCucumbers(game);
}

TEST_F(Spa, TheHintHandIsLeftNeitherAskewNorRunning)
{
    spa::playToStep(game, 4);
    spa::padEyes(game);
    spa::take(game, "Spa_Twizzer_Thumb.png");
    game.wait(0.5);
    game.lift();
    spa::pluckAndPop(game);
    spa::layCucumbers(game);

    spa::take(game, "Spa_SteamerThumb.png");
    game.wait(0.1);
    EXPECT_EQ(game.find(kHand).rotation(), 0);
    game.rub({{340, 440}, {430, 440}}, [&] { return game.all("water_drop.png").front()->opacity() == 255; });
    game.lift();
    game.wait(1);
    EXPECT_TRUE(game.sees("Spa_Eyeclose.png")) << "she doesn't blink under the slices";

    spa::take(game, "Spa_SteamerThumb.png");
    game.slide({330, 600});
    game.wait(0.1);
    EXPECT_EQ(game.find("Baby_towel_thumb.png").opacity(), 255);
    EXPECT_FALSE(game.sees(kHand));
}

}  // namespace
}  // namespace game
