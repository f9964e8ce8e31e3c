#include "tests/playthroughs/Baby_CareHome.h"

#include "tests/support/Aim.h"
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
    expectNoDeadEnds([](Play& game) { game.openLevel(9); },
                     [](Play& game) {
                         for (Skeleton* baby : {&boy(game), &girl(game)})
                             for (int item = 1; item <= 10; ++item) {
                                 if (baby->slotAlpha(numbered("Pacifier _%d", item)) == 1) {
                                     EXPECT_EQ(baby->animation(), "Eat_Idle") << "a pacifier is sucked";
                                 }
                             }
                         playBaby_CareHome(game);
                     });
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
    EXPECT_TRUE(game.sees("Baby_Milk_Use.png")) << "after a cancelled touch the next one acts as usual";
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

// Aiming as a child does: what is held comes up from the bar, its drawn end onto the middle third of what is drawn.

constexpr Vec2 kHeldOverBed{384, 330};
constexpr float kRightmostFinger = 767;

Skeleton& baby(const Play& game, int twin)
{
    return twin == 0 ? boy(game) : girl(game);
}

class BabyCareHomeAims : public BabyCareHome, public testing::WithParamInterface<int> {
protected:
    Skeleton& twin() const { return baby(game, GetParam()); }
    Ink slot(const char* name) const { return game.ink(twin(), name); }

    /// Where the held thing's drawn middle, or its end the other way round, lies from the finger.
    Vec2 grip(const char* picture, Vec2 direction = {}, float depth = 0)
    {
        game.slide(kHeldOverBed);
        return Grip{direction, depth}.from(game.ink(game.find(picture)), kHeldOverBed);
    }

    /// For every aim: `pickUp` returns the grip, and the finger comes up from below until `taken`.
    void expectEachTaken(const Ink& drawn, const std::function<Vec2()>& pickUp, const std::function<bool()>& taken)
    {
        ASSERT_TRUE(drawn.box.hasArea());
        for (Vec2 aim : aimsWithin(drawn)) {
            const Vec2 end = pickUp();
            // The tilted lotion bottle pours 100 left of the finger, which stops at the edge for the rightmost spot.
            aim.x = std::min(aim.x, kRightmostFinger + end.x);
            SCOPED_TRACE(testing::Message()
                         << "at " << aim.x << ", " << aim.y << " with the end at " << end.x << ", " << end.y);
            game.forget();
            EXPECT_TRUE(slideIn(game, aim, end, taken));
            game.lift();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, BabyCareHomeAims, testing::Values(0, 1),
                         [](const auto& test) { return test.param == 0 ? "Boy" : "Girl"; });

TEST_P(BabyCareHomeAims, APacifierGoesInAtTheMouthAndComesOutWhereItIsDrawn)
{
    open(game, kPacifiers);
    expectEachTaken(
        slot("Mouth"),
        [&] {
            game.press(pacifier(5));
            return grip("Baby_car_Pacifier_thumb5.png");
        },
        [&] { return twin().slotAlpha("Pacifier _5") == 1; });

    for (const Vec2 aim : aimsWithin(slot("Pacifier _5"))) {
        SCOPED_TRACE(testing::Message() << "tapped at " << aim.x << ", " << aim.y);
        game.forget();
        game.tap(aim);
        EXPECT_EQ(game.heard("sade.mp3"), 1);
        game.wait(2.1);
        game.drag(pacifier(5), GetParam() == 0 ? kBoyMouth : kGirlMouth);
    }
}

TEST_P(BabyCareHomeAims, ADiaperGoesOnWhereTheDiaperIsDrawn)
{
    open(game, kDiapers);
    expectEachTaken(
        slot("Diaper"),
        [&] {
            game.wait(2.1);
            game.press(diaper(3));
            return grip("Baby_car_Diper_thumb3.png");
        },
        [&] { return twin().slotAlpha("Diaper_3") == 1; });
}

TEST_P(BabyCareHomeAims, TheBottleIsDrunkFromItsTeat)
{
    expectEachTaken(
        slot("Mouth"),
        [&] {
            game.wait(5);
            game.press(turnTo(game, kMilk));
            return grip("Baby_Milk_Use.png", {0, 1}, 20);
        },
        [&] { return twin().animation() == "Drink"; });
}

TEST_P(BabyCareHomeAims, PowderFallsFromTheShakersHolesOntoTheBaby)
{
    expectEachTaken(
        game.ink(twin()),
        [&] {
            game.wait(1.1);
            game.press(turnTo(game, kPowder));
            return grip("Baby_Powder_Use.png", {-0.85f, -0.5f}, 20);
        },
        [&] { return game.heard("p6_powdertoolselect.mp3") > 0; });
}

TEST_P(BabyCareHomeAims, LotionDropsWhereTheSpotsAreDrawnAndIsRubbedInWhereItLies)
{
    std::optional<Vec2> nozzle;
    const auto pickUpLotion = [&] {
        game.wait(0.8);  // Until the last bottle is home.
        game.press(turnTo(game, kLotion));
        if (!nozzle)
            nozzle = grip("Baby_Lotion_use.png", {-0.87f, 0.5f}, 16);
        return *nozzle;
    };
    const auto reset = [&] {
        turnTo(game, kPacifiers);
        game.wait(0.5);
    };
    pickUpLotion();
    std::vector<Ink> spots;
    for (int k = 1; k <= 8; ++k)
        spots.push_back(slot(numbered("cream_drop_%d_shadow", k).c_str()));
    game.lift();
    for (int k = 1; k <= 8; ++k) {
        const std::string cream = numbered("cream_drop_%d", k);
        expectEachTaken(
            spots[k - 1],
            [&] {
                if (twin().slotAlpha(cream) == 1)
                    reset();
                return pickUpLotion();
            },
            [&] { return twin().slotAlpha(cream) == 1; });
    }

    reset();
    giveLotionButTheRubbing(game);
    float cream = 1;
    expectEachTaken(
        game.ink(twin()),
        [&] {
            game.wait(0.3);
            cream = twin().slotAlpha("cream_drop_1");
            game.press(game.where("hand_move.png"));
            return grip("hand_move.png");
        },
        [&] { return twin().slotAlpha("cream_drop_1") < cream; });
}

// The hand leaves as the last rubbing step ends, under a finger that lifts and touches again at once.
TEST_F(BabyCareHome, TheHandLeavesForGoodOnceBothAreRubbedIn)
{
    giveLotionButTheRubbing(game);
    game.press(game.where("hand_move.png"));
    game.rub({{600, 480}, {620, 540}}, [&] { return boy(game).slotAlpha("cream_drop_1") == 0; });
    game.rub({{180, 480}, {220, 540}}, [&] { return girl(game).slotAlpha("cream_drop_1") == 0; });
    game.lift();
    game.press(game.where("hand_move.png"));
    game.lift();
    game.wait(1);
    EXPECT_FALSE(game.sees("hand_move.png"));
}

// The sad face after a pacifier is pulled out lasts 2 s; one put back meanwhile is sucked all the same.
TEST_F(BabyCareHome, APacifierPutBackAtOnceIsSucked)
{
    open(game, kPacifiers);
    game.drag(pacifier(5), kBoyMouth);
    game.tap(kBoyMouth);
    game.wait(0.5);
    game.drag(pacifier(5), kBoyMouth);
    game.wait(2);
    EXPECT_EQ(boy(game).animation(), "Eat_Idle");
}

TEST_F(BabyCareHome, TheToyIsPlayedWithWhereItIsDrawn)
{
    open(game, kToys);
    for (const int toy : {1, 9}) {
        if (toy == 9) {
            game.tap(kItemsNext);
            game.wait(0.5);
        }
        game.tap(game.where(numbered("Baby_car_Toy_thumb%d.png", toy)));
        game.wait(1.5);
        for (const Vec2 aim : aimsWithin(game.ink(game.find(numbered("Baby_car_Toy_%d.png", toy))))) {
            SCOPED_TRACE(testing::Message() << "toy " << toy << " tapped at " << aim.x << ", " << aim.y);
            game.forget();
            game.tap(aim);
            EXPECT_EQ(game.heard(toy == 9 ? "Rattles.mp3" : "effect_monkey_hint_1.mp3"), 1);
            game.wait(2.1);
        }
    }
}

}  // namespace
}  // namespace game
