/*
 * Plays level 10, where two children wish for milk, cereal or a cookie, and checks the preparing,
 * feeding and wiping by sounds, pictures and animations. The order of wishes varies, so the tests
 * grant whatever is wished for until the wish they need comes up, then drop the sounds heard so
 * far and begin. Most run once per child through a parameterised fixture, and the aiming tests
 * extend it: they measure what is drawn, pick the thing up anew for each point and bring its drawn
 * end there. Tests that suit either child open a game of their own.
 */
#include "tests/playthroughs/Baby_Food.h"

#include <set>

#include "host/headless/NodeInfo.h"
#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace feeding;

// The first two are looked for among the running loops with isPlaying(); the sparkle sounds once
// per success and is counted with heard().
constexpr auto kHunger = "Toy_Hungry2.mp3", kWiping = "babycleaning.mp3", kSparkle = "object_tap_sparkle.mp3";

void open(Play& game)
{
    game.openLevel(10);
    game.wait(0.4);
}

// Sees only effects that loop at this moment; a sound played once is never found here.
bool isPlaying(const std::string& sound)
{
    return std::ranges::count(audio().loopingEffects(), sound) > 0;
}

// Each test runs twice, with the boy and then the girl as the child to be fed and the twin as the
// one who must not be.
class BabyFood : public testing::TestWithParam<Child> {
protected:
    BabyFood() { open(game); }

    // Grants the other wishes until this child wants this food, and does nothing if the wish
    // already stands. A missing wish compares unequal too, so the loop goes on. The limit of 100
    // turns an endless search into a failure.
    void awaitWishFor(Food food)
    {
        for (int n = 0; wish(game) != Wish{child, food}; ++n) {
            ASSERT_LT(n, 100);
            grantWish(game);
        }
        // Lets things settle, then clears the sounds, so that tests can count from zero.
        game.wait(2);
        game.forget();
    }

    std::string_view animation() const { return twin(game, child).animation(); }
    // The child's name keeps the pictures of the two runs apart.
    void shot(const std::string& name) const { game.shot(name + (child == kBoy ? "-boy" : "-girl")); }

    Play game;
    // Members are initialised in the order they are declared, and other is worked out from child,
    // so child must stay first.
    const Child child = GetParam(), other = child == kBoy ? kGirl : kBoy;
};

INSTANTIATE_TEST_SUITE_P(, BabyFood, testing::Values(kBoy, kGirl),
                         [](const auto& test) { return test.param == kBoy ? "Boy" : "Girl"; });

TEST(BabyFoodLevel, IsCompleteOnceBothHaveHadEveryFood)
{
    // The seed changes the order of the wishes, so six of them try completion after different
    // sequences.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play game(seed);
        open(game);
        game.shot("start");
        // Two children and three foods make six different wishes; repeats do not enlarge the set.
        // The grant is the loop's step, so the sixth wish is noted first and granted before the
        // loop ends.
        for (std::set<Wish> granted; granted.size() < 6; grantWish(game)) {
            // Checked before every grant: the level must not count as complete while a wish of the
            // six is still owed.
            ASSERT_EQ(LevelNo, 10);
            // value() throws when there is no wish, so a new one must be up as soon as the last
            // has been granted.
            granted.insert(wish(game).value());
        }
        game.expectLevelComplete(10);
        game.shot("complete");

        // Play goes on after completion, and one more grant must not raise the level number a
        // second time.
        grantWish(game);
        EXPECT_EQ(LevelNo, 11);
        game.back();
        game.wait(0);
        EXPECT_EQ(game.scene(), "LevelScreen");
        // The hunger loop must end with the scene instead of running on over the map.
        EXPECT_FALSE(isPlaying(kHunger));
    }
}

TEST(BabyFoodLevel, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds(open, [](Play& game) {
        EXPECT_LE(game.seen("Baby_food_Popup.png").size(), 1u) << "one wish at a time";
        playBaby_Food(game);
    });
}

TEST_P(BabyFood, MilkIsMixedShakenAndDrunk)
{
    awaitWishFor(kMilk);
    // Only the wished food answers. The three others are tapped and must not even give the tap
    // sound.
    for (const Vec2 notWanted : {kTissues, kBowl, kCookies})
        game.tap(notWanted);
    EXPECT_EQ(game.heard("tap.mp3"), 0);

    game.press(kPowder);
    game.wait(0.25);
    // Lifted 31 above the pouring point the powder misses, and further down 29 is enough, so the
    // reach upwards ends at about 30.
    game.move(kBottle + kPowderGrip + Vec2{0, 31});
    game.lift();
    EXPECT_TRUE(game.sees("Inidication_hand.png"));
    // The touch begins far from the spoon, yet the spoon follows it, because it stayed in the hand
    // after the miss.
    game.drag({600, 100}, {420, 380});
    EXPECT_EQ(game.find("Food_Spoon.png").position(), Vec2(420, 380)) << "the spoon stays in the hand";
    shot("powder");

    game.press({600, 100});
    game.move(kBottle + kPowderGrip + Vec2{0, 29});
    game.lift();
    shot("powder-in");
    // Brackets the return of the hunger sound: still silent 1.5 s after the powder went in,
    // running again at 1.65 s.
    game.wait(1.5);
    EXPECT_FALSE(isPlaying(kHunger));
    game.wait(0.15);
    EXPECT_TRUE(isPlaying(kHunger));
    EXPECT_EQ(animation(), "Hungry_Tap");

    game.press(kBottle);
    // The other child did not wish for milk, so the lift there sends the bottle straight back to
    // its place.
    game.move(mouth(other) + kBottleGrip);
    shot("bottle");
    game.lift();
    EXPECT_EQ(game.where("Food_Mil_2.png"), kBottle);

    game.drag(kBottle, mouth(child) + kBottleGrip);
    EXPECT_EQ(animation(), "Drink");
    EXPECT_EQ(game.heard("drinkmilk.mp3"), 1);
    // The wish closes as the drinking starts, not when it ends; the next one is up 2.8 s later.
    EXPECT_FALSE(isPlaying(kHunger) || wish(game) || game.sees("Food_Mil_2.png"));
    game.wait(2.8);
    EXPECT_EQ(game.heard(kSparkle), 1);
    EXPECT_TRUE(wish(game));
    EXPECT_EQ(game.where("Food_Mil_3.png"), kBottle);
}

TEST_P(BabyFood, CerealIsPouredInOrderAndEatenInTwoSpoonfuls)
{
    awaitWishFor(kCereal);
    game.tap(kBowl);
    shot("popup");
    // The second and third ingredients come before their turn, and the first is then dropped away
    // from the bowl. None may pour, so there is no sparkle even after 4 s.
    pour(game, 2);
    pour(game, 3);
    game.drag(game.where("Food_Pop_Thumb_1.png"), {130, 700});
    game.wait(4);
    EXPECT_EQ(game.heard(kSparkle), 0);

    int poured = 0;
    for (const auto& [sound, seconds] :
         {std::pair{"juice_pauring.mp3", 1.92}, {"Stone_Pouring.mp3", 3}, {"Spon_Flour.mp3", 3}}) {
        game.press(game.where(numbered("Food_Pop_Thumb_%d.png", ++poured)));
        game.move(kRing + kPourGrip);
        game.lift();
        // Checks both sides of the pour's end. For the juice, 1.92 s long, the sparkle must be
        // missing at 1.12 s and there at 1.97 s.
        game.wait(seconds - 0.8);
        shot(numbered("pour%d", poured));
        EXPECT_EQ(game.heard(sound), 1);
        // Only the earlier pours have sparkled so far: none for the first ingredient, two for the
        // third.
        EXPECT_EQ(game.heard(kSparkle), poured - 1);
        game.wait(0.85);
        EXPECT_EQ(game.heard(kSparkle), poured);
    }
    game.wait(0.5);
    EXPECT_FALSE(game.sees("Food_Pop.png"));
    EXPECT_TRUE(isPlaying(kHunger));

    game.drag(kBowl, mouth(child) + kSpoonGrip);
    EXPECT_EQ(animation(), child == kBoy ? "Eat" : "Eat_G");
    // A spoonful adds three crumbs at once, so two make the full six.
    EXPECT_EQ(dirt(game, child), 3);
    // The first three crumbs differ by child: the boy's include Dirt_1, the girl's do not.
    EXPECT_EQ(twin(game, child).slotAlpha("Dirt_1"), child == kBoy ? 1 : 0);
    shot("spoonful");
    game.wait(2.4);
    // One spoonful is not enough: the wish stays open until the second.
    EXPECT_TRUE(wish(game));

    game.drag(kBowl, mouth(child) + kSpoonGrip);
    game.wait(2.3);
    EXPECT_EQ(dirt(game, child), 6);
    EXPECT_FALSE(wish(game) || game.sees("Corn_Milk_Thumb.png"));
    // The tests take an opacity of exactly 254 as the sign that the tissue is offered.
    EXPECT_EQ(game.find("Baby_food_Tissue_Paper.png").opacity(), 254);
}

TEST_P(BabyFood, CookieCrumbsTake98StrokesToWipeOff)
{
    awaitWishFor(kCookie);
    EXPECT_EQ(animation(), "Hungry_Tap");
    game.drag(kCookies, mouth(child));
    game.wait(2.6);
    EXPECT_EQ(game.heard("eatcake.mp3"), 1);
    EXPECT_FLOAT_EQ(dirt(game, child), 6);
    shot("crumbs");

    game.press(kTissues);
    // Wiping the other child makes the sound but takes no crumbs off this one.
    game.move(mouth(other));
    EXPECT_TRUE(isPlaying(kWiping));
    EXPECT_FLOAT_EQ(dirt(game, child), 6);
    game.move({384, 400});
    EXPECT_FALSE(isPlaying(kWiping));

    // The target swings between 20 to the right on odd strokes and 0 on even ones, so each move is
    // a real stroke. The 97th ends at 20, which makes the move back below the 98th. That is about
    // 6 / 98 = 0.061 of dirt per stroke.
    for (int stroke = 1; stroke <= 97; ++stroke)
        game.move(mouth(child) + Vec2{stroke % 2 * 20, 0});
    EXPECT_EQ(animation(), "Towel_Apply");
    EXPECT_GT(dirt(game, child), 0);
    game.move(mouth(child));
    EXPECT_EQ(dirt(game, child), 0);
    EXPECT_FALSE(isPlaying(kWiping));
    game.wait(0.4);
    EXPECT_TRUE(wish(game));
}

TEST_P(BabyFood, ASecondFingerPicksUpNothingWhileSomethingIsHeld)
{
    awaitWishFor(kCookie);
    game.press(kCookies);
    game.move({384, 400});
    // Finger 1 presses the cookies while finger 0 holds one: no second tap sound, and the cookie
    // stays under finger 0.
    game.press(kCookies, 1);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    EXPECT_EQ(game.where("Food_Cokkie.png"), Vec2(384, 400));

    game.cancel(0);
    game.wait(0.3);
    EXPECT_FALSE(game.sees("Food_Cokkie.png")) << "a cancelled touch lets go of the cookie";
    // Finger 1 has been down all along and must go too, so that the next drag starts with no
    // finger on the screen.
    game.cancel(1);
    game.drag(kCookies, mouth(child));
    EXPECT_EQ(game.heard("eatcake.mp3"), 1) << "and the next touch takes one as usual";
}

// A cancelled touch lets go as a lift away from both babies does; only the powder spoon stays in the hand, where it
// was.
TEST_P(BabyFood, ACancelledTouchLetsGoOfWhatItHeld)
{
    awaitWishFor(kCookie);
    game.drag(kCookies, mouth(child));
    game.waitUntil([&] { return game.find("Baby_food_Tissue_Paper.png").opacity() == 254; });
    game.press(kTissues);
    game.move(mouth(child));
    game.move(mouth(child) + Vec2{10, 0});
    // Makes sure there is a wiping to cancel; otherwise the two checks below would prove nothing.
    ASSERT_TRUE(isPlaying(kWiping));
    game.cancel();
    EXPECT_FALSE(isPlaying(kWiping));
    EXPECT_NE(animation(), "Towel_Apply");
    grantWish(game);

    awaitWishFor(kMilk);
    game.press(kPowder);
    game.wait(0.25);
    game.slide({420, 380});
    game.cancel();
    EXPECT_EQ(game.find("Food_Spoon.png").position(), Vec2(420, 380));
    game.press({600, 100});
    game.move(kBottle + kPowderGrip);
    game.lift();
    EXPECT_EQ(game.find("Baby_food1.png").opacity(), 254) << "the next touch brings it to the bottle";
}

// Both spoonfuls count, however quickly the second follows the first.
TEST_P(BabyFood, ASecondSpoonfulWhileTheFirstIsChewedEmptiesTheBowl)
{
    awaitWishFor(kCereal);
    prepareCereal(game);
    game.drag(kBowl, mouth(child) + kSpoonGrip);
    game.wait(0.5);
    game.drag(kBowl, mouth(child) + kSpoonGrip);
    // Read straight after the drop: the crumbs count when the spoonful is given, not when it has
    // been chewed.
    EXPECT_EQ(dirt(game, child), 6);
    game.wait(2.5);
    EXPECT_FALSE(wish(game) || game.sees("Corn_Milk_Thumb.png"));
    EXPECT_EQ(game.find("Baby_food_Tissue_Paper.png").opacity(), 254);
}

TEST_P(BabyFood, NoSpoonIsTakenThroughTheClosingPopup)
{
    awaitWishFor(kCereal);
    game.tap(kBowl);
    for (int ingredient = 1; ingredient <= 3; ++ingredient) {
        // The longest pour lasts 3 s, so the ingredient before is finished when the next is taken.
        game.wait(3.1);
        pour(game, ingredient);
    }
    // The condition does the testing. Until the popup is gone, each pass checks that the spoon
    // lies in its place, taps the bowl through the popup and lets the game handle the tap.
    game.waitUntil([&] {
        EXPECT_EQ(game.find("Corn_Spoon.png").position(), Vec2(480, 200));
        game.tap(kBowl);
        game.wait(0);
        return !game.sees("Food_Pop.png");
    });
}

TEST_P(BabyFood, ASpoonfulTakenWhileTheBabyChewsStaysFullAndInTheHand)
{
    awaitWishFor(kCereal);
    prepareCereal(game);
    game.drag(kBowl, mouth(child) + kSpoonGrip);
    game.press(kBowl);
    game.move({440, 400});
    // The chewing of the first spoonful ends in this time, and its ending must not reach for the
    // spoon now in the hand.
    game.wait(2.5);
    EXPECT_EQ(game.find("Corn_Spoon.png").position(), Vec2(440, 400));
    // Both pictures of the food still show, so the end of the chewing hid neither.
    EXPECT_EQ(game.seen("Corn_Milk_Thumb.png").size(), 2u);
}

TEST_P(BabyFood, TheBabySquirmsAgainUnderASecondTissue)
{
    awaitWishFor(kCookie);
    game.drag(kCookies, mouth(child));
    game.wait(2.6);
    // The first tissue touches the mouth once and leaves nearly all crumbs, so there is work for a
    // second. Lifting must stop both the squirm and the sound, or the second round could not show
    // them starting afresh.
    for (int tissue = 1; tissue <= 2; ++tissue) {
        game.press(kTissues);
        game.move(mouth(child));
        EXPECT_EQ(animation(), "Towel_Apply");
        game.lift();
        EXPECT_NE(animation(), "Towel_Apply");
        EXPECT_FALSE(isPlaying(kWiping));
    }
}

// The tissue is offered a moment before the baby would end its last mouthful; a quick child wipes at once.
TEST_P(BabyFood, TheBabySquirmsUnderATissueTakenAsSoonAsItIsOffered)
{
    awaitWishFor(kCereal);
    prepareCereal(game);
    game.drag(kBowl, mouth(child) + kSpoonGrip);
    game.wait(2.4);
    game.drag(kBowl, mouth(child) + kSpoonGrip);
    game.waitUntil([&] { return game.find("Baby_food_Tissue_Paper.png").opacity() == 254; });
    game.press(kTissues);
    game.move(mouth(child));
    // Runs past the end of the last mouthful, which must not take the squirm away from a child
    // already being wiped.
    game.wait(0.3);
    EXPECT_EQ(animation(), "Towel_Apply");
    game.move(mouth(child) + Vec2{10, 0});
    EXPECT_TRUE(isPlaying(kWiping));
}

// Aiming as a child does: what is held comes up from the table, its drawn end onto the middle third of what is drawn.

constexpr Vec2 kHeldOverTable{384, 420};

// The mouth as drawn, with its extent; mouth() gives just the point to steer for.
Ink mouthOf(Play& game, Child child)
{
    return game.ink(twin(game, child), "Mouth");
}

/// Where the held thing's part, found from its ink, lies from the finger over the table.
Vec2 gripOf(Play& game, Node& part)
{
    // With the finger at a known place, the offset is the drawing's centre minus that place: a
    // centre at (384, 480) gives (0, 60). The thing must already be in the hand.
    game.slide(kHeldOverTable);
    return game.ink(part).box.centre() - kHeldOverTable;
}

Node& inHand(Play& game, std::string_view picture)
{
    return game.find(picture);
}

// Each mouth has a mark 60 across, and a thing is taken wherever its box meets it: the box of the bottle's teat and of
// the spoonful 60 across, the cookie's 86 and the tissue's 104. Clearly beside the mouth is past that.
constexpr float kBesideTheMark = 70, kBesideTheCookie = 75, kBesideTheTissue = 90;

// Measures targets and loads from what is drawn. The callers hand in how to pick the thing up and
// how to tell that it was taken, so the same approach serves every food and the tissue.
class BabyFoodAims : public BabyFood {
protected:
    /// Once the last bubble has closed.
    void awaitNextWishFor(Food food)
    {
        game.wait(0.5);
        awaitWishFor(food);
    }

    /// Brings the finger's load onto the point from `side`, round the twins: down to the table, out to the edge of the
    /// window and along it to the run-up's height.
    bool comesIn(Vec2 point, Vec2 grip, const std::function<bool()>& taken, Vec2 side = {0, -1})
    {
        constexpr float kLow = 200;
        const Vec2 runUp = point - grip + side * kRunUp;
        // An approach from the left uses the left edge and one from the right the right edge. From
        // straight above or below the nearer edge is used: a run-up at x = 500 goes by 760, one at
        // 300 by 8.
        const float edge = side.x < 0 ? 8 : side.x > 0 || runUp.x > 384 ? 760 : 8;
        // Down, out, then up, in this order: a straight line to the run-up could carry the load
        // over a mouth and have it taken early.
        game.slide({kHeldOverTable.x, kLow});
        game.slide({edge, kLow});
        game.slide({edge, runUp.y});
        return bringIn(game, point, grip, taken, side);
    }

    /// Taken with the load's drawn end on each aim of the drawing, refused `gap` units beside it on every side.
    void expectTakenOnlyOn(const std::function<Ink()>& drawn, const std::function<Vec2()>& pickUp,
                           const std::function<bool()>& taken, float gap = 25)
    {
        const Ink target = drawn();
        ASSERT_TRUE(target.box.hasArea());
        for (const Vec2 beside : besideOf(target, gap)) {
            // A new pick-up for every point, since the lift at the end of each try lets the load
            // go.
            const Vec2 grip = pickUp();
            SCOPED_TRACE(testing::Message() << "beside, at " << beside.x << ", " << beside.y);
            // Must follow the pick-up, which may have fed someone on the way to the wish; that
            // sound would pass for this try's success.
            game.forget();
            EXPECT_FALSE(comesIn(beside, grip, taken, awayFrom(target, beside, grip)));
            game.lift();
        }
        expectEachTaken(target, pickUp, taken);
    }

    // Also used alone for the crumbs, where a point beside one crumb may lie on the next and so
    // cannot be expected to fail.
    void expectEachTaken(const Ink& target, const std::function<Vec2()>& pickUp, const std::function<bool()>& taken)
    {
        ASSERT_TRUE(target.box.hasArea());
        for (const Vec2 aim : aimsWithin(target)) {
            const Vec2 grip = pickUp();
            SCOPED_TRACE(testing::Message()
                         << "at " << aim.x << ", " << aim.y << " with the end at " << grip.x << ", " << grip.y);
            game.forget();
            EXPECT_TRUE(comesIn(aim, grip, taken));
            game.lift();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, BabyFoodAims, testing::Values(kBoy, kGirl),
                         [](const auto& test) { return test.param == kBoy ? "Boy" : "Girl"; });

TEST_P(BabyFoodAims, TheBottleIsDrunkFromItsTeat)
{
    awaitWishFor(kMilk);
    expectTakenOnlyOn([&] { return mouthOf(game, child); },
                      [&] {
                          // After a refused bottle the wish still stands and this returns without
                          // granting any; after one that was drunk it plays on to the next wish
                          // for milk.
                          awaitNextWishFor(kMilk);
                          prepareMilk(game);
                          game.press(kBottle);
                          Node& bottle = inHand(game, "Food_Mil_2.png");
                          game.slide(kHeldOverTable);
                          // The teat is the top 20 of the bottle's drawing, so the grip runs from
                          // the finger to there and not to the bottle's middle.
                          return endOf(game.ink(bottle), {0, 1}, 20) - kHeldOverTable;
                      },
                      [&] { return game.heard("drinkmilk.mp3") > 0; }, kBesideTheMark);
}

TEST_P(BabyFoodAims, TheSpoonfulAndTheCookieAreEatenFromTheMouth)
{
    awaitWishFor(kCereal);
    expectTakenOnlyOn([&] { return mouthOf(game, child); },
                      [&] {
                          awaitNextWishFor(kCereal);
                          prepareCereal(game);
                          game.press(kBowl);
                          // The first child of the spoon's picture is the food on it. Measuring
                          // that keeps the handle out of the grip.
                          return gripOf(game, *inHand(game, "Corn_Spoon.png").children().front());
                      },
                      [&] { return game.heard("eatcake.mp3") > 0; }, kBesideTheMark);
    expectTakenOnlyOn([&] { return mouthOf(game, child); },
                      [&] {
                          awaitNextWishFor(kCookie);
                          game.press(kCookies);
                          return gripOf(game, inHand(game, "Food_Cokkie.png"));
                      },
                      [&] { return game.heard("eatcake.mp3") > 0; }, kBesideTheCookie);
}

TEST_P(BabyFoodAims, TheTissueWipesTheMouth)
{
    awaitWishFor(kCookie);
    game.drag(kCookies, mouth(child));
    game.wait(2.6);
    expectTakenOnlyOn([&] { return mouthOf(game, child); },
                      [&] {
                          // No wish is awaited here: the tissue stays on offer as long as crumbs
                          // are left.
                          game.press(kTissues);
                          return gripOf(game, inHand(game, "Mom_Tissue_Use.png"));
                      },
                      [&] { return animation() == "Towel_Apply"; }, kBesideTheTissue);
}

// The crumbs lie round the mouth, on the cheeks and the chin: the tissue laid on any of them wipes.
TEST_P(BabyFoodAims, TheTissueWipesTheFoodWhereItIsDrawn)
{
    awaitWishFor(kCookie);
    game.drag(kCookies, mouth(child));
    game.wait(2.6);
    for (int crumbs = 1; crumbs <= 6; ++crumbs) {
        SCOPED_TRACE(numbered("Dirt_%d", crumbs));
        // Each crumb is measured at its own turn and is a target in itself, however far it lies
        // from the mouth's centre.
        expectEachTaken(
            game.ink(twin(game, child), numbered("Dirt_%d", crumbs)),
            [&] {
                game.press(kTissues);
                return gripOf(game, inHand(game, "Mom_Tissue_Use.png"));
            },
            [&] { return animation() == "Towel_Apply"; });
    }
    EXPECT_GT(dirt(game, child), 0) << "each was wiped a little only";
}

// The opening is the top of the bottle, once its cap is off. The spoon comes to it from the powder box, on its right.
constexpr Vec2 kFromBox{1, 0};

TEST(BabyFoodLevel, ThePowderIsPouredIntoTheBottlesOpening)
{
    Play game;
    open(game);
    // The wish of either child will do, as the powder goes into the same bottle, so this test
    // needs no parameter.
    while (!wish(game) || wish(game)->food != kMilk)
        grantWish(game);
    game.press(kPowder);
    game.wait(0.3);
    // Measured while the powder is in the hand, when the bottle stands open; the opening is the
    // top 24 of its drawing.
    const Ink opening = partOf(game.ink(*game.all("Food_Mil_2.png").front()), {0, 1}, 24);
    for (const Vec2 aim : aimsWithin(opening)) {
        // On the first round this ends the touch that was needed for measuring.
        game.lift();
        while (!wish(game) || wish(game)->food != kMilk)
            grantWish(game);
        game.press(kPowder);
        game.wait(0.3);
        const Vec2 grip = gripOf(game, *inHand(game, "Food_Spoon.png").children().front());
        SCOPED_TRACE(testing::Message() << "at " << aim.x << ", " << aim.y << " with the powder at " << grip.x << ", "
                                        << grip.y);
        EXPECT_TRUE(bringIn(
            game, aim, grip, [&] { return game.find("Baby_food1.png").opacity() == 254; }, kFromBox));
        game.lift();
        // Finishes the milk just mixed, so that the next round starts with a fresh bottle.
        grantWish(game);
    }
}

// Quick play

/// The wish whose bubble is still opening.
std::optional<Wish> wishOpening(const Play& game)
{
    // There is one bubble per child, in the order of Child, which is why the child serves as
    // index.
    const std::vector<Node*> bubbles = game.all("Baby_food_Popup.png");
    // A bubble counts as opening when its node is still busy and its first picture is the hint for
    // that food. If none fits, the result is empty.
    for (const Child child : {kBoy, kGirl})
        for (const Food food : {kMilk, kCereal, kCookie})
            if (bubbles.at(child)->isBusy() &&
                host::nameOf(*bubbles.at(child)->children().front()) == numbered("Food_Hint%d.png", int{food}))
                return Wish{child, food};
    return {};
}

// The cookie comes to the mouth a frame after its wish appears, brought by a second finger while the first wipes.
TEST(BabyFoodLevel, ACookieEatenAsItIsWishedForLeavesNoBubble)
{
    Play game;
    open(game);
    // What comes next is up to chance, so up to 60 wishes are played until a cookie follows a
    // wiping; with none, the test fails rather than passing unproved.
    for (int wishes = 0; wishes < 60; ++wishes) {
        game.waitUntil([&] { return wish(game).has_value(); });
        const Wish wanted = wish(game).value();
        feedWish(game);
        // Milk leaves no crumbs, so no wiping comes after it.
        if (wanted.food == kMilk)
            continue;
        game.waitUntil([&] { return game.find("Baby_food_Tissue_Paper.png").opacity() == 254; });
        game.press(kTissues);
        while (dirt(game, wanted.child) > 0)
            game.move(mouth(wanted.child) + Vec2{wishes % 2 * 10.f, 0});
        // Asked straight after the last stroke, with no time passed, as the new bubble has only
        // begun to open.
        const std::optional<Wish> next = wishOpening(game);
        if (next && next->food == kCookie) {
            game.forget();
            game.press(kCookies, 1);
            game.move(mouth(next->child), 1);
            game.lift(1);
            game.lift();
            game.wait(1);
            EXPECT_EQ(game.heard("eatcake.mp3"), 1);
            // The bubble was still opening when its wish was met, and the rest of its opening must
            // not bring it back.
            EXPECT_FALSE(wish(game));
            return;
        }
        game.lift();
        game.waitUntil([&] { return wish(game).has_value(); });
        // The wish was for another food, so its bubble may open fully before the next round feeds
        // it.
        game.wait(0.4);
    }
    FAIL() << "no cookie was wished for after a wiping";
}

// In the order in which they are poured; ingredient n is at index n - 1.
constexpr std::array kCarried{"Food_Pop_Bottle_use2.png", "Food_Pop_CornBox.png", "Food_POp_Sugar_use1.png"};

/// What each ingredient pours from: the top of it, as it is held upright.
constexpr Grip kPouringEnd{{0, 1}, 20};

// The top of each ingredient pours over the ring or over the bowl, and nowhere beside them. The ring is come to from
// the left, as the bowl lies under it; the bowl from below, and a point above it from the left.
TEST_P(BabyFoodAims, EachIngredientPoursFromItsTopOverTheRingOrTheBowl)
{
    awaitWishFor(kCereal);
    game.tap(kBowl);
    const Ink bowl = game.ink(game.find("Food_Pop_Bowl.png"));
    // The ring shows only while an ingredient is held, so one is taken up just to measure it and
    // then let go.
    game.press(game.where("Food_Pop_Thumb_1.png"));
    game.wait(0.5);
    const Ink ring = game.ink(game.find("Ring_Hint.plist"));
    game.lift();
    // Tells the ring from the bowl by address, so callers must pass the measured objects
    // themselves and not copies.
    const auto comeFrom = [&](const Ink& target, Vec2 point) {
        return &target == &ring || point.y > bowl.box.top() ? Vec2{-1, 0} : Vec2{0, -1};
    };
    const auto pours = [&](Vec2 point, Vec2 grip, const Ink& target) {
        constexpr float kTable = 270;
        const Vec2 side = comeFrom(target, point);
        const Vec2 runUp = point - grip + side * kRunUp;
        // From the left, the finger goes along the table to the edge and up there, so that the
        // load does not cross the bowl before its run-up.
        if (side.x < 0) {
            game.slide({8, kTable});
            game.slide({8, runUp.y});
        } else {
            game.slide({runUp.x, kTable});
        }
        game.forget();
        // The ring disappears when an ingredient starts to pour, which makes it the sign of
        // success for all three.
        return bringIn(
            game, point, grip, [&] { return !game.sees("Ring_Hint.plist"); }, side);
    };

    // Holds pointers to the two drawings, as comeFrom() compares addresses.
    std::vector<std::pair<Vec2, const Ink*>> aims;
    for (const Ink* target : {&ring, &bowl})
        for (const Vec2 aim : aimsWithin(*target))
            aims.emplace_back(aim, target);
    // Each aim costs a whole bowl of cereal, since an ingredient pours once per bowl; all three
    // are tried at it.
    for (size_t n = 0; n < aims.size(); ++n) {
        const auto [aim, target] = aims[n];
        awaitNextWishFor(kCereal);
        // On the first round the popup is still open from the measuring and the wish still stands,
        // so nothing needs tapping.
        if (!game.sees("Food_Pop.png"))
            game.tap(kBowl);
        for (int ingredient = 1; ingredient <= 3; ++ingredient) {
            const std::string item = numbered("Food_Pop_Thumb_%d.png", ingredient);
            // An ingredient can be taken only at its turn, when its thumb has become fully opaque.
            game.waitUntil([&] { return game.find(item).opacity() == 255; });
            const auto pickUp = [&] {
                game.press(game.where(item));
                game.slide(kHeldOverTable - Vec2{0, 120});
                return kPouringEnd.from(game.ink(inHand(game, kCarried[ingredient - 1])),
                                        kHeldOverTable - Vec2{0, 120});
            };
            // The points beside are tried on the first round only: a refused ingredient stays
            // usable, and the result does not depend on the aim.
            if (n == 0)
                for (const Ink* drawn : {&ring, &bowl})
                    for (const Vec2 beside : besideOf(*drawn)) {
                        const Vec2 grip = pickUp();
                        SCOPED_TRACE(testing::Message() << item << " beside, at " << beside.x << ", " << beside.y);
                        EXPECT_FALSE(pours(beside, grip, *drawn));
                        game.lift();
                    }
            const Vec2 grip = pickUp();
            SCOPED_TRACE(testing::Message()
                         << item << " at " << aim.x << ", " << aim.y << " grip " << grip.x << ", " << grip.y);
            EXPECT_TRUE(pours(aim, grip, *target));
            game.lift();
        }
        // The popup closes by itself after the third pour. Feeding the cereal then clears the way
        // for the next wish and a new bowl.
        game.waitUntil([&] { return !game.sees("Food_Pop.png"); });
        grantWish(game);
    }
}

}  // namespace
}  // namespace game
