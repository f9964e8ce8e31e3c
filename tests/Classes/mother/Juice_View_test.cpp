/*
 * Plays the juice level through simulated touches and checks what is seen, heard and counted. A
 * fixture opens the level and its juice menu; the tests then order a juice, bring ingredients from
 * the shelf to the jar, put on the lid and press the button, or break that order on purpose. The
 * waits matter, as many checks rely on the game having got just so far. The last class repeats the
 * round with different aims, to find where a touch counts.
 */
#include "tests/playthroughs/Mom_Food.h"
#include "tests/support/Aim.h"

namespace game {
namespace {

using namespace meal;

class JuiceView : public testing::Test {
protected:
    JuiceView()
    {
        game.openLevel(3);
        game.wait(0.8);
        openMenu(game, kJuices);
    }

    void order(int juice) { pick(game, numbered("Mom_Glass_Thumb0%d.png", juice)); }

    // Counts the pieces in sight under both cut pictures of a vegetable. One helping adds 10, so
    // three helpings read 30 and a refused one leaves the count as it was.
    size_t piecesOf(int veg) const
    {
        return game.seen(numbered("Juice_Veg_Cut%d_1.png", veg)).size() +
               game.seen(numbered("Juice_Veg_Cut%d_2.png", veg)).size();
    }

    Play game;
};

TEST_F(JuiceView, EachJuiceIsMadeFromItsRecipeAndServed)
{
    // Entry juice - 1 holds that juice's vegetables. Whole vectors are compared, so the order in
    // which the game gives them counts too.
    const std::vector<std::vector<int>> recipes{{8, 1, 7}, {1, 5, 9}, {4, 6, 2}, {2, 4, 9}, {3, 6, 1}};
    for (int juice = 1; juice <= 5; ++juice) {
        order(juice);
        EXPECT_EQ(recipe(game), recipes[juice - 1]);
        fillAndCloseJar(game);
        for (const int veg : recipes[juice - 1])
            EXPECT_EQ(piecesOf(veg), 10u);
        // After 4 seconds the juice stands in the jar; by 8.2 it is served in Mom_Food. The next
        // round orders without opening the menu, so it relies on the thumbnails being there to
        // pick.
        game.tap(game.where("Mix_Off.png"));
        game.wait(4);
        EXPECT_TRUE(game.sees(numbered("Mix_Jar_Juice_%d.png", juice)));
        game.wait(4.2);
        EXPECT_EQ(game.scene(), "Mom_Food");
        EXPECT_TRUE(game.sees(numbered("Juice_Glass_Drink%d.png", juice)));
    }
}

TEST_F(JuiceView, TheWrongVegetableAndOneThatMissesTheJarGoBack)
{
    // Vegetable 2 isn't in the first recipe {8, 1, 7}. Vegetable 8 is, but is let go 120 left of
    // the jar, so each drop is refused for a different reason.
    order(1);
    game.drag(shelfOf(game, 2), kJar);
    game.drag(shelfOf(game, 8), kJar - Vec2{120, 0});
    for (const int veg : {2, 8}) {
        EXPECT_EQ(piecesOf(veg), 0u);
        EXPECT_TRUE(game.sees(numbered("Juice_Veg_Thumb_%d.png", veg)));
        EXPECT_FALSE(game.sees(numbered("Juice_Veg_Use_%d.png", veg)));
    }
}

TEST_F(JuiceView, AnIngredientCanBeTakenAgainUntilTheJarIsFull)
{
    order(1);
    for (int helping = 1; helping <= 4; ++helping) {
        game.press(shelfOf(game, 8));
        // The fourth press lifts nothing, though the vegetable belongs to the recipe: three
        // helpings of 10 are the limit.
        EXPECT_EQ(game.sees("Juice_Veg_Use_8.png"), helping <= 3);
        game.slide(kJar);
        game.lift();
    }
    EXPECT_EQ(piecesOf(8), 30u);
}

TEST_F(JuiceView, TheButtonWorksOnceAndOnlyWithTheLidOn)
{
    order(1);
    const Vec2 button = game.where("Mix_Off.png");
    game.tap(button);
    EXPECT_EQ(game.heard("button_pressed.mp3"), 0);
    fillAndCloseJar(game);
    game.tap(button);
    game.tap(button);
    EXPECT_EQ(game.heard("button_pressed.mp3"), 1);
}

TEST_F(JuiceView, ASecondFingerPicksNothingUp)
{
    order(1);
    game.press(shelfOf(game, 8));
    game.press(shelfOf(game, 1), 1);
    EXPECT_FALSE(game.sees("Juice_Veg_Use_1.png"));
    game.lift(1);
    game.lift();
    EXPECT_TRUE(game.sees("Juice_Veg_Thumb_1.png"));
    EXPECT_EQ(piecesOf(1), 0u);
}

TEST_F(JuiceView, WhatACancelledTouchHeldGoesBackAndTheNextTouchTakesIt)
{
    order(1);
    for (const int veg : recipe(game)) {
        game.press(shelfOf(game, veg));
        game.slide(kJar + Vec2{-130, 150});  // On the way to the jar.
        game.cancel();
        EXPECT_TRUE(game.sees(numbered("Juice_Veg_Thumb_%d.png", veg)));
        EXPECT_FALSE(game.sees(numbered("Juice_Veg_Use_%d.png", veg)));
        EXPECT_FALSE(game.sees("Ring_Hint.plist"));
        EXPECT_EQ(piecesOf(veg), 0u);
        game.drag(shelfOf(game, veg), kJar);
        EXPECT_EQ(piecesOf(veg), 10u);
    }
    game.wait(0.3);
    const Vec2 capHome = game.where("Mix_Cap.png");
    game.press(capHome);
    game.slide(kJar + Vec2{-150, 0});
    game.cancel();
    EXPECT_EQ(game.where("Mix_Cap.png"), capHome);
    // The button's opacity tells whether the lid is on: 254 while it is off, 255 once it sits on
    // the jar.
    EXPECT_EQ(game.find("Mix_Off.png").opacity(), 254) << "the lid went on";
    game.drag(capHome, kJar);
    EXPECT_EQ(game.find("Mix_Off.png").opacity(), 255);
}

TEST_F(JuiceView, AnIngredientDroppedInAHurryStillLiesOnTheOneBefore)
{
    const auto fill = [](Play& game, double pause) {
        for (const int veg : recipe(game)) {
            game.press(shelfOf(game, veg));
            game.move(kJar);  // A quick flick, straight there.
            game.lift();
            game.wait(pause);
        }
        game.wait(0.5);
        std::vector<float> heights;
        for (const Node* piece : game.seen("Juice_Veg_Cut7_1.png"))  // The carrot goes in last.
            heights.push_back(piece->y());
        return heights;
    };
    order(1);
    // Without a pause, the next vegetable is let go before the last has had time to settle; the
    // heights must still equal those of a game with half a second between drops.
    const std::vector<float> hurried = fill(game, 0);

    Play unhurried;
    unhurried.openLevel(3);
    unhurried.wait(0.8);
    openMenu(unhurried, kJuices);
    pick(unhurried, "Mom_Glass_Thumb01.png");
    EXPECT_EQ(hurried, fill(unhurried, 0.5));
}

TEST_F(JuiceView, TheBackKeyDiscardsTheWaitingMeal)
{
    order(1);
    fillAndCloseJar(game);
    game.tap(game.where("Mix_Off.png"));
    // Six seconds falls after the juice shows in the jar, at about 4, and before it is served, at
    // about 8, so the back key finds a meal under way.
    game.wait(6);
    game.back();
    game.wait(2);
    EXPECT_EQ(game.scene(), "LevelScreen");
    EXPECT_EQ(stage().sceneCount(), 1u);
}

/// A child aims at the middle of what is drawn, or at a corner of its middle third; a run for each.
class JuiceAims : public JuiceView, public testing::WithParamInterface<size_t> {
protected:
    /// Brings what the finger holds in from `side` so that its own drawn middle comes to `aim`, lifts it there, and
    /// says whether `taken` held. It goes round the jar to its run-up.
    bool bringTo(Node& held, Vec2 aim, Vec2 side, const std::function<bool()>& taken)
    {
        game.slide(kAside);
        // `middle` is how far the drawn middle lies from the finger, so it has to be measured
        // after the slide, with the finger at kAside.
        const Vec2 middle = Grip{}.from(game.ink(held), kAside);
        // From below, the finger first goes down at kAside's own x, so that the held thing doesn't
        // cross the jar before its run-up.
        if (side.y < 0)
            game.slide({kAside.x, aim.y - middle.y - kRunUp});
        const bool took = bringIn(game, aim, middle, taken, side);
        game.lift();
        return took;
    }

    /// The points clearly beside the drawing that a finger can reach, with the side that each is on.
    static std::vector<std::pair<Vec2, Vec2>> besideInReach(const Ink& drawn)
    {
        // Same order as the points from besideOf: left, right, below, above. An index links the
        // two, so reordering one alone would pair points with the wrong sides.
        const Vec2 sides[]{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        const auto points = besideOf(drawn);
        std::vector<std::pair<Vec2, Vec2>> reachable;
        for (size_t side = 0; side < 4; ++side)
            if (Rect::of(windowSize()).contains(points[side]))
                reachable.emplace_back(points[side], sides[side]);
        // Keeps the callers' loops from passing with too few points tried: at most one side may
        // lie outside the window.
        EXPECT_GE(reachable.size(), 3u);
        return reachable;
    }

    static constexpr Vec2 kAside{470, 560};  // Clear of the jar and the lid.
};

TEST_P(JuiceAims, WhatIsBroughtOverTheJarGoesInAndNotWhatIsHeldBesideIt)
{
    order(1);
    game.wait(0.5);
    const Ink jar = game.ink({&game.find("Mix_Jar_blank.png"), &game.find("Mix_Jar_Up-part.png")});
    for (const int veg : recipe(game)) {
        const std::string thumb = numbered("Juice_Veg_Thumb_%d.png", veg), held = numbered("Juice_Veg_Use_%d.png", veg);
        const Vec2 onShelf = aimOrEdgeAt(game.ink(*game.all(thumb).front()), GetParam());
        const auto inTheJar = [&] { return piecesOf(veg) > 0; };
        // Refusals are tried first, because once a helping is in, piecesOf stays above zero and
        // inTheJar would be true at once. Each try also needs the vegetable back on its shelf.
        for (const auto& [beside, side] : besideInReach(jar)) {
            game.press(onShelf);
            EXPECT_FALSE(bringTo(game.find(held), beside, side, inTheJar))
                << "vegetable " << veg << " taken beside the jar at " << testing::PrintToString(beside);
        }
        game.press(onShelf);
        // On this run's aim, or, for the last of them, on the jar's drawn wall nearest the shelf.
        const Vec2 aim = veg == recipe(game).back() ? endOf(jar, {-1, 0}, 10) : aimAt(jar, GetParam());
        EXPECT_TRUE(bringTo(game.find(held), aim, {-1, 0}, inTheJar))
            << "vegetable " << veg << " was refused at " << testing::PrintToString(aim);
    }

    game.wait(0.3);
    Node& lid = *game.all("Mix_Cap.png").front();
    // The lid on the jar is a hidden twin of the one that is dragged. It is shown just to be
    // measured, then hidden again, since its visibility is what tells that the lid went on.
    lid.setVisible(true);
    const Ink lidOnJar = game.ink(lid), jarAndLid = game.ink({&game.find("Mix_Jar_Up-part.png"), &lid});
    lid.setVisible(false);
    const Vec2 capHome = aimOrEdgeAt(game.ink(game.find("Mix_Cap.png")), GetParam());
    for (const auto& [beside, side] : besideInReach(jarAndLid)) {
        game.press(capHome);
        EXPECT_FALSE(bringTo(game.find("Mix_Cap.png"), beside, side, [&] { return lid.isVisible(); }))
            << "the lid went on beside the jar at " << testing::PrintToString(beside);
    }
    game.press(capHome);
    EXPECT_TRUE(bringTo(game.find("Mix_Cap.png"), aimAt(lidOnJar, GetParam()), {-1, 0}, [&] {
        return lid.isVisible();
    })) << "the lid was refused";

    const Ink button = game.ink(game.find("Mix_Off.png"));
    game.forget();
    for (const auto& [beside, side] : besideInReach(button))
        game.tap(beside);
    EXPECT_EQ(game.heard("button_pressed.mp3"), 0) << "pressed beside the button";
    game.tap(aimOrEdgeAt(button, GetParam()));
    EXPECT_EQ(game.heard("button_pressed.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(EachAim, JuiceAims, testing::Range<size_t>(0, 9));

}  // namespace
}  // namespace game
