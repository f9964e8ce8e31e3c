#include "tests/playthroughs/Baby_CareHome.h"

#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace care;

class BabyCareHome : public testing::Test {
protected:
    BabyCareHome()
    {
        game.openLevel(9);
        game.wait(0.3);
    }

    Vec2 pacifier(int n) const { return game.where(numbered("Baby_car_Pacifier_thumb%d.png", n)); }
    Vec2 diaper(int n) const { return game.where(numbered("Baby_car_Diper_thumb%d.png", n)); }
    size_t hints() const { return game.seen("Inidication_hand.png").size(); }

    Play game;
};

TEST_F(BabyCareHome, IsPlayedFromTheMapToItsEnd)
{
    playBaby_CareHome(game);
    EXPECT_EQ(game.heard("lotion_apply.mp3"), 16);
    EXPECT_EQ(game.heard("bay_milk_drink.mp3"), 4);
    EXPECT_EQ(game.heard("p6_powdertoolselect.mp3"), 1);
    EXPECT_TRUE(audio().loopingEffects().empty());
    EXPECT_FALSE(game.sees("hand_move.png"));
    EXPECT_EQ(boy(game).slotAlpha("Diaper_1"), 1);
    EXPECT_EQ(girl(game).slotAlpha("Diaper_2"), 1);
    EXPECT_EQ(boy(game).slotAlpha("Pacifier _5"), 0) << "it came out for the milk";
    game.back();
    game.wait(0);
    EXPECT_EQ(game.scene(), "LevelScreen");
}

TEST(BabyCareHomeLevel, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds([](Play& game) { game.openLevel(9); }, playBaby_CareHome);
}

TEST_F(BabyCareHome, APacifierIsSuckedUntilItIsPulledOut)
{
    open(game, kPacifiers);
    game.press(pacifier(1));
    EXPECT_EQ(hints(), 2u);
    game.shot("pacifiers");
    game.slide(kGirlMouth);
    game.lift();
    game.press(pacifier(3));
    EXPECT_EQ(hints(), 0u) << "the child knows how by now";
    game.slide(kGirlMouth);
    game.lift();
    game.wait(5);
    EXPECT_EQ(girl(game).animation(), "Eat_Idle");
    EXPECT_EQ(girl(game).slotAlpha("Pacifier _1"), 0);
    EXPECT_EQ(girl(game).slotAlpha("Pacifier _3"), 1);

    game.tap(kGirlMouth);
    EXPECT_TRUE(girl(game).animation().starts_with("Sad"));
    EXPECT_EQ(girl(game).slotAlpha("Pacifier _3"), 0);
    EXPECT_EQ(girl(game).slotAlpha("Eyebrow_Girl"), 0);
    game.wait(2.1);
    EXPECT_TRUE(girl(game).animation().starts_with("Idle"));
    EXPECT_EQ(girl(game).slotAlpha("Eyebrow_Girl"), 1);
}

TEST_F(BabyCareHome, ToysSqueakOrRattleOnceForManyTaps)
{
    open(game, kToys);
    const auto playWith = [&](int toy) {
        game.tap(game.where(numbered("Baby_car_Toy_thumb%d.png", toy)));
        game.wait(1.5);
        game.forget();
        for (int taps = 0; taps < 3; ++taps)
            game.tap(game.where(numbered("Baby_car_Toy_%d.png", toy)));
        EXPECT_NE(boy(game).animation() == "Laugh", girl(game).animation() == "Laugh");
        game.wait(2.1);
    };
    game.tap(kItemsNext);
    game.wait(0.3);
    playWith(8);
    EXPECT_EQ(game.heard("effect_monkey_hint_1.mp3"), 1);
    playWith(9);
    EXPECT_EQ(game.heard("Rattles.mp3"), 2);
    game.shot("rattle");
}

TEST_F(BabyCareHome, LotionGoesOnWhereItStoppedAndFadesFourStepsASecond)
{
    game.press(turnTo(game, kLotion));
    dropLotion(game, 8);
    game.lift();
    game.wait(1.5);
    EXPECT_FALSE(game.sees("hand_move.png")) << "only the boy has his drops";
    EXPECT_EQ(girl(game).slotAlpha("cream_drop_2_shadow"), 0);

    game.press(turnTo(game, kLotion));
    EXPECT_EQ(boy(game).slotAlpha("cream_drop_2_shadow"), 0);
    EXPECT_EQ(girl(game).slotAlpha("cream_drop_2_shadow"), 1);
    dropLotion(game);
    game.lift();
    game.wait(1.5);

    // Between the two, the boy comes first.
    game.press(game.where("hand_move.png"));
    game.move({480, 480});
    game.rub({{480, 490}, {480, 480}}, [&, until = game.time() + 2.4] { return game.time() > until; });
    EXPECT_NEAR(boy(game).slotAlpha("cream_drop_1"), 0.5, 0.01);
    EXPECT_EQ(girl(game).slotAlpha("cream_drop_1"), 1);
}

TEST_F(BabyCareHome, ASecondFingerPicksNothingUp)
{
    open(game, kDiapers);
    game.press(diaper(1));
    game.press(diaper(2), 1);
    game.press(turnTo(game, kToys), 2);
    game.slide(kBoyHips);
    EXPECT_EQ(boy(game).slotAlpha("Diaper_1"), 1);
    EXPECT_EQ(boy(game).animation(), "Diaper_Apply");
    for (int finger : {0, 1, 2})
        game.lift(finger);

    game.press(turnTo(game, kPowder));
    game.cancel();
    game.press(turnTo(game, kMilk));
    EXPECT_FALSE(game.sees("Baby_Milk_Use.png"));
    game.lift();
    game.wait(1);
    EXPECT_TRUE(game.sees("Baby_care_Thumb_5.png"));
    EXPECT_TRUE(audio().loopingEffects().empty());
}

TEST_F(BabyCareHome, AFlipLeavesNothingLyingAndNoCategoryDead)
{
    open(game, kPacifiers);
    game.drag(pacifier(1), kItemsNext);
    game.wait(0.3);
    EXPECT_FALSE(game.sees("Baby_car_Pacifier_thumb1.png"));
    EXPECT_TRUE(game.sees("Baby_car_Pacifier_thumb6.png"));

    turnTo(game, kMilk);
    open(game, kPacifiers);
    EXPECT_TRUE(game.sees("Baby_car_Pacifier_thumb1.png"));

    game.drag(turnTo(game, kMilk), kBarPrev);
    game.wait(1);
    EXPECT_TRUE(game.sees("Baby_care_Thumb_1.png"));
    EXPECT_FALSE(game.sees("Baby_Milk_Use.png"));
    giveMilk(game, kBoyMouth);
    EXPECT_EQ(boy(game).animation(), "Drink");
}

TEST_F(BabyCareHome, TheHandStillComesAfterAFlipDuringADrink)
{
    giveMilk(game, kBoyMouth);
    turnTo(game, kPacifiers);
    giveLotion(game);
    EXPECT_EQ(game.heard("happay.mp3"), 2);
}

TEST_F(BabyCareHome, QuickTapsNeverShowTwoFamiliesAtOnce)
{
    game.tap(turnTo(game, kPacifiers));
    open(game, kDiapers);
    EXPECT_FALSE(game.sees("Baby_car_Pacifier_thumb1.png"));

    game.tap(turnTo(game, kToys));
    turnTo(game, kMilk);
    EXPECT_FALSE(game.sees("Baby_car_Toy_thumb1.png"));
    EXPECT_EQ(game.seen("Panel_next.png").size(), 1u);
}

TEST_F(BabyCareHome, AToolTakenAgainOnItsWayHomeStaysInTheHand)
{
    const Vec2 home = turnTo(game, kMilk);
    game.drag(home, {384, 300});
    game.press(home);
    game.wait(1);
    EXPECT_TRUE(game.sees("Baby_Milk_Use.png"));
    EXPECT_FALSE(game.sees("Baby_care_Thumb_6.png"));
}

}  // namespace
}  // namespace game
