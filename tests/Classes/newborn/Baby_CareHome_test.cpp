#include "tests/playthroughs/Baby_CareHome.h"

#include <span>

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

    // Two fingers on one arrow turn one page, however long the second stays.
    for (const double between : {0.1, 0.45}) {
        SCOPED_TRACE(between);
        turnTo(game, kPacifiers);
        game.forget();
        game.press(kBarNext);
        game.press(kBarNext, 1);
        game.lift();
        game.wait(between);
        game.lift(1);
        game.wait(0.6);
        EXPECT_EQ(game.heard("tap.mp3"), 1);
        EXPECT_TRUE(game.sees("Baby_care_Thumb_4.png"));
    }
}

// A cancelled touch is a tool let go away from both babies: it goes home, its sound stops, its hints go, nothing is
// done with it, and the next touch acts as usual.
TEST_F(BabyCareHome, ACancelledTouchPutsBackWhatItHeld)
{
    constexpr Vec2 kBetweenTheTwins{384, 560};
    struct Held {
        const char* name;
        std::function<Vec2()> open;  ///< Says where the touch takes it.
        const char* inHand;
    };
    const Held held[]{
        {"powder", [&] { return turnTo(game, kPowder); }, "Baby_Powder_Use.png"},
        {"milk", [&] { return turnTo(game, kMilk); }, "Baby_Milk_Use.png"},
        {"lotion", [&] { return turnTo(game, kLotion); }, "Baby_Lotion_use.png"},
        {"pacifier",
         [&] {
             open(game, kPacifiers);
             return pacifier(1);
         },
         "Baby_car_Pacifier_thumb1.png"},
        {"diaper",
         [&] {
             open(game, kDiapers);
             return diaper(1);
         },
         "Baby_car_Diper_thumb1.png"},
    };
    for (const Held& each : held) {
        SCOPED_TRACE(each.name);
        const Vec2 home = each.open();
        const size_t shown = game.seen(each.inHand).size();  // The panel's item, if it is one.
        game.press(home);
        if (std::string_view(each.name) == "lotion")
            dropLotion(game, 2);
        game.slide(kBetweenTheTwins);
        EXPECT_EQ(game.seen(each.inHand).size(), shown + 1);
        game.shot(std::string("cancel_") + each.name);
        game.cancel();
        game.wait(1.5);
        EXPECT_EQ(game.seen(each.inHand).size(), shown) << "it is back";
        EXPECT_TRUE(audio().loopingEffects().empty());
        EXPECT_EQ(hints(), 0u);
        for (const char* part : {"Pacifier _1", "Diaper_1"}) {
            EXPECT_EQ(boy(game).slotAlpha(part), 0);
            EXPECT_EQ(girl(game).slotAlpha(part), 0);
        }
        EXPECT_EQ(boy(game).slotAlpha("cream_drop_3_shadow"), 0) << "the lotion's spots go with the bottle";
        if (std::string_view(each.name) == "lotion") {
            EXPECT_EQ(boy(game).slotAlpha("cream_drop_1"), 1) << "drops already given stay";
        }

        game.press(home);
        game.slide({384, 330});
        EXPECT_EQ(game.seen(each.inHand).size(), shown + 1) << "the next touch takes it again";
        game.lift();
        game.wait(1.5);
    }

    // The rubbing hand goes back to rest by the bed, and its sound stops.
    giveLotionButTheRubbing(game);
    game.press(game.where("hand_move.png"));
    game.slide({560, 480});
    game.slide({600, 520});
    EXPECT_FALSE(audio().loopingEffects().empty());
    game.cancel();
    game.wait(1.5);
    EXPECT_TRUE(audio().loopingEffects().empty());
    EXPECT_LT(distance(game.find("hand_move.png").position(), {150, 210}), 1);
    EXPECT_GT(boy(game).slotAlpha("cream_drop_1"), 0);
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

// Aiming as a child does: what is held comes up from the bar, its drawn end onto what is drawn, and is refused
// clearly beside it.

constexpr Vec2 kHeldOverBed{384, 330};
constexpr float kRightmostFinger = 767;

/// By a finger that rubs round it, a little way from the window's edge.
bool reachable(Vec2 finger)
{
    constexpr float kMargin = 10;
    return Rect{kMargin, kMargin, windowSize().x - 2 * kMargin, windowSize().y - 2 * kMargin}.contains(finger);
}

// Which of `besideOf`'s points a target is tried on.
enum Side { kLeft, kRight, kBelow, kAbove };
constexpr std::array kAllSides{kLeft, kRight, kBelow, kAbove};

Skeleton& baby(const Play& game, int twin)
{
    return twin == 0 ? boy(game) : girl(game);
}

class BabyCareHomeAims : public BabyCareHome, public testing::WithParamInterface<int> {
protected:
    bool isBoy() const { return GetParam() == 0; }
    Skeleton& twin() const { return baby(game, GetParam()); }
    Ink slot(const char* name) const { return game.ink(twin(), name); }

    /// Where the held thing's drawn middle, or its end the other way round, lies from the finger.
    Vec2 grip(const char* picture, Vec2 direction = {}, float depth = 0)
    {
        game.slide(kHeldOverBed);
        return Grip{direction, depth}.from(game.ink(game.find(picture)), kHeldOverBed);
    }

    /// `pickUp` takes the tool and returns its grip; it is then brought in from `side` onto each aim and taken there.
    void expectEachTaken(const Ink& drawn, const std::function<Vec2()>& pickUp, const std::function<bool()>& taken,
                         Vec2 side = {0, -1})
    {
        const std::vector<Vec2> aims = aimsWithin(drawn);
        ASSERT_FALSE(aims.empty());
        for (Vec2 aim : aims) {
            const Vec2 end = pickUp();
            // The tilted lotion bottle pours 100 left of the finger, which stops at the edge for the rightmost spot.
            aim.x = std::min(aim.x, kRightmostFinger + end.x);
            SCOPED_TRACE(testing::Message()
                         << "at " << aim.x << ", " << aim.y << " with the end at " << end.x << ", " << end.y);
            game.forget();
            EXPECT_TRUE(bringIn(game, aim, end, taken, side));
            game.lift();
        }
    }

    /// The same, `gap` past the drawing on each of the sides, where it is refused.
    void expectEachRefused(const Ink& drawn, float gap, std::span<const Side> sides,
                           const std::function<Vec2()>& pickUp, const std::function<bool()>& taken, Vec2 side = {0, -1})
    {
        ASSERT_FALSE(sides.empty());
        const std::array<Vec2, 4> beside = besideOf(drawn, gap);
        for (const Side each : sides) {
            const Vec2 end = pickUp();
            const Vec2 aim = beside[each];
            if (!reachable(aim - end)) {
                game.lift();  // No finger reaches it there, so no child drops it there.
                continue;
            }
            SCOPED_TRACE(testing::Message() << "beside at " << aim.x << ", " << aim.y);
            game.forget();
            EXPECT_FALSE(bringIn(game, aim, end, taken, side));
            game.lift();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, BabyCareHomeAims, testing::Values(0, 1),
                         [](const auto& test) { return test.param == 0 ? "Boy" : "Girl"; });

// The hit box and the mouth's marker are both 60 across, so a pacifier or the teat is taken up to 60 from the mouth's
// middle: the refused ones lie beyond that.
TEST_P(BabyCareHomeAims, APacifierGoesInAtTheMouthAndComesOutWhereItIsDrawn)
{
    open(game, kPacifiers);
    const auto pickUp = [&] {
        game.wait(2.1);
        game.press(pacifier(5));
        return grip("Baby_car_Pacifier_thumb5.png");
    };
    const auto sucked = [&] { return game.heard("object_tap_sparkle.mp3") > 0; };
    const Ink mouth = slot("Mouth");
    expectEachRefused(mouth, 65, kAllSides, pickUp, sucked);
    expectEachTaken(mouth, pickUp, sucked);
    EXPECT_EQ(twin().slotAlpha("Pacifier _5"), 1);

    const Ink drawn = slot("Pacifier _5");
    const auto pulled = [&](Vec2 at) {
        game.forget();
        game.tap(at);
        return game.heard("sade.mp3") == 1;
    };
    for (const Vec2 beside : besideOf(drawn)) {
        SCOPED_TRACE(testing::Message() << "tapped beside at " << beside.x << ", " << beside.y);
        EXPECT_FALSE(pulled(beside));
    }
    for (const Vec2 aim : aimsWithin(drawn)) {
        SCOPED_TRACE(testing::Message() << "tapped at " << aim.x << ", " << aim.y);
        EXPECT_TRUE(pulled(aim));
        game.wait(2.1);
        game.drag(pacifier(5), isBoy() ? kBoyMouth : kGirlMouth);
    }
}

// The diaper's area is a band 150 wide over the hips, which with the hit box takes a diaper up to 45 past the drawn
// one's side and 23 above it.
TEST_P(BabyCareHomeAims, ADiaperGoesOnWhereTheDiaperIsDrawn)
{
    open(game, kDiapers);
    const auto pickUp = [&] {
        game.wait(2.1);
        game.press(diaper(3));
        return grip("Baby_car_Diper_thumb3.png");
    };
    const auto worn = [&] { return game.heard("object_tap_sparkle.mp3") > 0; };
    const Ink drawn = slot("Diaper");
    expectEachRefused(drawn, 55, kAllSides, pickUp, worn);
    expectEachTaken(drawn, pickUp, worn);
    EXPECT_EQ(twin().slotAlpha("Diaper_3"), 1);
}

TEST_P(BabyCareHomeAims, TheBottleIsDrunkFromItsTeat)
{
    const auto pickUp = [&] {
        game.wait(5);
        game.press(turnTo(game, kMilk));
        return grip("Baby_Milk_Use.png", {0, 1}, 20);
    };
    const auto drinks = [&] { return twin().animation() == "Drink"; };
    const Ink mouth = slot("Mouth");
    expectEachRefused(mouth, 65, kAllSides, pickUp, drinks);
    expectEachTaken(mouth, pickUp, drinks);
}

// The powder's area spans both babies and the bed around them, nearer than any run-up: the shaker comes from the bar
// in one move onto the aim, and is refused only on the babies' far sides and above them.
TEST_P(BabyCareHomeAims, PowderFallsFromTheShakersHolesOntoTheBaby)
{
    // Once, before any powder falls from it and blurs its picture.
    game.press(turnTo(game, kPowder));
    const Vec2 holes = grip("Baby_Powder_Use.png", {-0.85f, -0.5f}, 20);
    game.lift();
    size_t puffs = 0;
    const auto falls = [&] { return game.all("powder.plist").size() > puffs; };
    const auto shakeAt = [&](Vec2 aim) {
        game.wait(1.1);
        puffs = game.all("powder.plist").size();
        game.press(turnTo(game, kPowder));
        const Vec2 finger = aim - holes;
        if (!reachable(finger)) {
            game.lift();
            return std::optional<bool>{};
        }
        game.move(finger);
        for (int circle = 0; circle < 8 && !falls(); ++circle)
            game.move(finger + Vec2{circle % 2 ? 3.f : -3.f, 0});
        game.lift();
        return std::optional<bool>{falls()};
    };
    const Ink drawn = game.ink(twin());
    const std::array<Vec2, 4> beside = besideOf(drawn);
    for (const Side side : {isBoy() ? kRight : kLeft, kAbove}) {
        SCOPED_TRACE(testing::Message() << "beside at " << beside[side].x << ", " << beside[side].y);
        EXPECT_NE(shakeAt(beside[side]), std::optional<bool>{true});
    }
    for (const Vec2 aim : aimsWithin(drawn)) {
        SCOPED_TRACE(testing::Message() << "at " << aim.x << ", " << aim.y);
        EXPECT_EQ(shakeAt(aim), std::optional<bool>{true});
    }
}

// The bottle's hit box and a drop's target take it up to 54 from the spot's middle.
TEST_P(BabyCareHomeAims, LotionDropsWhereTheSpotsAreDrawn)
{
    std::optional<Vec2> nozzle;
    const auto pickUpLotion = [&] {
        game.wait(0.8);  // Until the last bottle is home.
        game.press(turnTo(game, kLotion));
        if (!nozzle)
            nozzle = grip("Baby_Lotion_use.png", {-0.87f, 0.5f}, 16);
        return *nozzle;
    };
    pickUpLotion();
    std::vector<Ink> spots;
    for (int k = 1; k <= 8; ++k)
        spots.push_back(slot(numbered("cream_drop_%d_shadow", k).c_str()));
    game.lift();
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const std::string cream = numbered("cream_drop_%d", k);
        const auto pickUp = [&] {
            // Each time from skin without lotion, so that the drops met on the way never finish it.
            turnTo(game, kPacifiers);
            game.wait(0.5);
            return pickUpLotion();
        };
        const auto applied = [&] { return twin().slotAlpha(cream) == 1; };
        expectEachRefused(spots[k - 1], 55, kAllSides, pickUp, applied);
        expectEachTaken(spots[k - 1], pickUp, applied);
    }
}

// The hand comes down from above the head, and rubs where the lotion is drawn, the forehead too. Beside and below the
// drawing the rubbing area is wide by design: it is refused only above the head.
TEST_P(BabyCareHomeAims, LotionIsRubbedInWhereItIsDrawn)
{
    giveLotionButTheRubbing(game);
    std::vector<Ink> creams;
    for (int k = 1; k <= 8; ++k)
        creams.push_back(slot(numbered("cream_drop_%d", k).c_str()));
    float cream = 1;
    const auto rubbed = [&] { return twin().slotAlpha("cream_drop_1") < cream; };
    // Taken up in one move to above the aim, clear of both babies, so that the hand reaches the lotion only there.
    std::optional<Vec2> palm;
    const auto rubAt = [&](Vec2 aim) {
        game.wait(0.8);
        game.press(game.where("hand_move.png"));
        if (!palm) {
            const Vec2 belowTheBabies{384, 250};
            game.move(belowTheBabies);
            palm = Grip{}.from(game.ink(game.find("hand_move.png")), belowTheBabies);
        }
        game.move(aim - *palm + Vec2{0, kRunUp});
        cream = twin().slotAlpha("cream_drop_1");
        const bool taken = bringIn(game, aim, *palm, rubbed, {0, 1});
        game.lift();
        return taken;
    };
    const Ink forehead = creams[1];
    for (const Vec2 aim : aimsWithin(forehead)) {
        SCOPED_TRACE(testing::Message() << "rubbed on the forehead at " << aim.x << ", " << aim.y);
        EXPECT_TRUE(rubAt(aim));
    }
    const Vec2 above = besideOf(forehead)[kAbove];
    EXPECT_FALSE(rubAt(above)) << "above the head at " << above.x << ", " << above.y;
    for (const Ink& drawn : creams) {
        const Vec2 aim = drawn.box.centre();
        SCOPED_TRACE(testing::Message() << "rubbed at " << aim.x << ", " << aim.y);
        EXPECT_TRUE(rubAt(aim));
    }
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

// A toy chosen while the last one still rattles is shown at rest, and the rattle is not heard again.
TEST_F(BabyCareHome, ANewToyDoesNotGoOnWithTheOldOnesRattle)
{
    open(game, kToys);
    game.tap(kItemsNext);
    game.wait(0.5);
    game.tap(game.where("Baby_car_Toy_thumb9.png"));
    game.wait(1.5);
    game.forget();
    game.tap(game.where("Baby_car_Toy_9.png"));
    game.wait(0.3);
    game.tap(game.where("Baby_car_Toy_thumb10.png"));
    game.wait(2);
    EXPECT_EQ(game.heard("Rattles.mp3"), 1);
    EXPECT_EQ(game.find("Baby_car_Toy_10.png").rotation(), 0);
}

// The toy chosen is the one the finger pressed, even if a second finger turns the page before it lifts.
TEST_F(BabyCareHome, TheToyPressedIsTheToyChosen)
{
    open(game, kToys);
    const Vec2 first = game.where("Baby_car_Toy_thumb1.png");
    game.press(first);
    game.tap(kItemsNext, 1);
    game.wait(0.5);
    ASSERT_TRUE(game.sees("Baby_car_Toy_thumb6.png"));
    game.lift();
    game.wait(0.5);
    EXPECT_FALSE(game.sees("Baby_car_Toy_6.png"));

    game.press(game.where("Baby_car_Toy_thumb7.png"));
    game.lift();
    EXPECT_TRUE(game.sees("Baby_car_Toy_7.png")) << "a plain tap still chooses";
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
        const Ink drawn = game.ink(game.find(numbered("Baby_car_Toy_%d.png", toy)));
        for (const Vec2 beside : besideOf(drawn)) {
            SCOPED_TRACE(testing::Message() << "toy " << toy << " tapped beside at " << beside.x << ", " << beside.y);
            game.forget();
            game.tap(beside);
            EXPECT_EQ(game.heard("Rattles.mp3") + game.heard("effect_monkey_hint_1.mp3"), 0);
        }
        for (const Vec2 aim : aimsWithin(drawn)) {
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
