/*
 * Plays the meal level through simulated touches and checks what lands on the plate, what she
 * accepts at her mouth and when the level counts as complete. A test goes through the same steps:
 * open a menu, pick a thumbnail, carry what was served from the plate to her mouth, then read
 * sounds, positions and pictures. Eating blocks touches, so tests that feed her repeatedly wait
 * 2.6 seconds between bites. Some tests aim at fixed points such as kPlate and kMouth, while
 * others measure the drawn ink first and aim at that, so they follow the artwork.
 */
#include "tests/playthroughs/Mom_Food.h"

#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace meal;

/// The point of what shows that is nearest to that one, with what shows all round it for `margin` units: a finger's
/// press, not the faint rim of a picture.
Vec2 nearestShown(const Ink& ink, Vec2 near, float margin = 3)
{
    // Window units per ink pixel: the ink grid spans the window's width, so this factor turns rows
    // and columns into touch coordinates.
    const float unit = windowSize().x / static_cast<float>(ink.width);
    // Tests nine points, the point itself and those `margin` away along each axis and diagonal,
    // and one uncovered point rules the candidate out.
    const auto inked = [&](Vec2 point) {
        for (const float dx : {-margin, 0.f, margin})
            for (const float dy : {-margin, 0.f, margin})
                if (!ink.covers(point + Vec2{dx, dy}))
                    return false;
        return true;
    };
    // A negative x means nothing found yet. Pixel centres start at half a unit, so no real
    // candidate can be mistaken for it.
    Vec2 best{-1, -1};
    for (int row = 0; row < ink.height; ++row)
        for (int column = 0; column < ink.width; ++column) {
            const Vec2 point{(column + 0.5f) * unit, (row + 0.5f) * unit};
            if (inked(point) && (best.x < 0 || distance(point, near) < distance(best, near)))
                best = point;
        }
    // This records a failure but does not stop the test, so with no ink the caller still receives
    // {-1, -1}.
    EXPECT_GE(best.x, 0) << "nothing shows";
    return best;
}

constexpr Vec2 kAside{560, 560};  // Far from her mouth and from the plate.

class MomFood : public testing::Test {
protected:
    // Leaves the level open and settled for 0.8 seconds, with the fruits ready to be picked: tests
    // that start with a fruit open no menu first.
    MomFood()
    {
        game.openLevel(3);
        game.wait(0.8);
    }

    Play game;
};

TEST(MomFoodLevel, IsPlayedFromTheMapToItsEnd)
{
    Play game;
    game.openLevel(3);
    playMom_Food(game);
    game.back();
    game.wait(0);
    EXPECT_EQ(game.scene(), "LevelScreen");
}

TEST_F(MomFood, EveryPickReplacesWhatLiesOnThePlate)
{
    // The copies are counted directly after the pick. The longer wait only serves the picture
    // taken afterwards.
    const auto expectServed = [&](const std::string& thumbnail, const std::string& item, size_t copies) {
        pick(game, thumbnail);
        EXPECT_EQ(game.seen(item).size(), copies) << item;
        game.wait(1.5);
        game.shot("plate-" + item);
    };
    for (int n = 1; n <= 9; ++n) {
        expectServed(numbered("Mom_Food_Thumb0%d.png", n), numbered("Frut%d_Cut.png", n), 2);
        // From n = 2 on this proves that the previous fruit has left the plate; at n = 1 it asks
        // for Frut0_Cut.png.
        EXPECT_FALSE(game.sees(numbered("Frut%d_Cut.png", n - 1)));
    }
    openMenu(game, kCoconuts);
    for (int n = 1; n <= 5; ++n)
        expectServed(numbered("Mom_Coconut_0%d.png", n), numbered("Use_Coconut_%d.png", n), 1);
    openMenu(game, kDishes);
    for (int n = 1; n <= 5; ++n) {
        expectServed(numbered("Mom_Plat_Food0%d.png", n), numbered("Food_Cut%d_1.png", n), 1);
        // Dishes 1 to 3 are served in two pieces, 4 and 5 in one, so the second picture must show
        // for the first three and be absent for the others.
        EXPECT_EQ(game.sees(numbered("Food_Cut%d_2.png", n)), n <= 3);
    }
}

TEST_F(MomFood, APieceHasToComeNearerTheMouthThanACoconut)
{
    pick(game, "Mom_Food_Thumb01.png");
    // A piece is accepted within 20 units of kMouth, so 21 has to miss. The coconut below is
    // bracketed in the same way around 50, refused at 51 and drunk at 49.
    game.drag(kPlate, kMouth + Vec2{21, 0});
    EXPECT_EQ(game.heard("eat1.mp3"), 0);
    EXPECT_EQ(game.where("Frut1_Cut.png"), kPlate) << "the front piece is in front again";
    EXPECT_EQ(game.seen("Frut1_Shadow.png").size(), 2u);

    openMenu(game, kCoconuts);
    pick(game, "Mom_Coconut_01.png");
    game.drag(kPlate, kMouth + Vec2{51, 0});
    EXPECT_EQ(game.heard("drink.mp3"), 0);
    // The refused coconut is back on the plate, so it can be dragged again without another pick.
    game.drag(kPlate, kMouth + Vec2{49, 0});
    EXPECT_EQ(game.heard("drink.mp3"), 1);
}

TEST_F(MomFood, NothingCanBeTouchedWhileSheEats)
{
    pick(game, "Mom_Food_Thumb01.png");
    feed(game, "Frut1_Cut.png");
    // Clears the sounds heard so far, so that the taps which served and fed the fruit do not count
    // in the final check.
    game.forget();
    game.tap(kPlate);
    game.tap(game.where("Mom_Food_Thumb02.png"));
    openMenu(game, kDishes);
    EXPECT_EQ(game.heard("tap.mp3"), 0);
}

TEST_F(MomFood, AMealCountsForTheMenuItCameFromAndNotTheOneOpenWhenSheHasIt)
{
    openMenu(game, kJuices);
    pick(game, "Mom_Glass_Thumb02.png");
    finishJuice(game);
    feed(game, "Juice_Glass_Up.png");
    game.wait(2.6);

    // The fruit is picked once and has two pieces. The first is eaten with the fruits open and the
    // second with the coconuts open, which must not count as a coconut.
    for (const Menu menu : {kFruits, kCoconuts}) {
        openMenu(game, menu);
        if (menu == kFruits)
            pick(game, "Mom_Food_Thumb01.png");
        feed(game, "Frut1_Cut.png");
        game.wait(2.6);
    }
    openMenu(game, kFruits);
    pick(game, "Mom_Food_Thumb02.png");
    // The same trap for the dishes: a fruit is eaten while their menu is open. By now she has had
    // only juice and fruit, whatever menus were showing.
    openMenu(game, kDishes);
    feed(game, "Frut2_Cut.png");
    game.wait(2.6);
    EXPECT_FALSE(game.isLevelComplete()) << "she never had a coconut or a dish";
    EXPECT_EQ(LevelNo, 3);

    // The dishes are still open from the step above. This one counts, and the coconut is then the
    // last kind needed to finish the level.
    pick(game, "Mom_Plat_Food04.png");
    feed(game, "Food_Cut4_1.png");
    game.wait(2.6);
    EXPECT_FALSE(game.isLevelComplete());
    openMenu(game, kCoconuts);
    pick(game, "Mom_Coconut_01.png");
    feed(game, "Use_Coconut_1.png");
    game.expectLevelComplete(3);
}

TEST_F(MomFood, APickThatLandsAfterAMenuSwitchIsStillWhatWasPicked)
{
    // A bare tap instead of pick(), so that the menu is switched while the fruit is still on its
    // way to the plate.
    game.tap(scrollTo(game, "Mom_Food_Thumb09.png"));
    openMenu(game, kJuices);
    // Landing under the juice menu must not be taken for choosing a glass, which would change the
    // scene to Juice_View.
    EXPECT_EQ(game.scene(), "Mom_Food");
    EXPECT_TRUE(game.sees("Frut9_Cut.png"));
}

TEST_F(MomFood, APickThatLandsTakesTheOldPieceOutOfTheHand)
{
    pick(game, "Mom_Food_Thumb01.png");
    // The second fruit is only tapped, so the press that follows takes hold of the first one. The
    // second lands during the 0.4 seconds, and the slide to her mouth must then carry nothing.
    game.tap(game.where("Mom_Food_Thumb02.png"));
    game.press(kPlate);
    game.wait(0.4);
    game.slide(kMouth);
    game.lift();
    EXPECT_EQ(game.heard("eat1.mp3"), 0);
    EXPECT_EQ(game.where("Frut2_Cut.png"), kPlate);
}

TEST_F(MomFood, ACoconutThatLandsWhileSheEatsCanBeDrunk)
{
    pick(game, "Mom_Food_Thumb01.png");
    openMenu(game, kCoconuts);
    // The coconut is still on its way when the fruit is taken to her mouth, so it lands during the
    // 2.6 seconds of eating and has to be usable afterwards.
    game.tap(game.where("Mom_Coconut_02.png"));
    game.press(kPlate);
    game.move(kMouth);
    game.lift();
    game.wait(2.6);
    EXPECT_EQ(game.heard("eat1.mp3"), 1);
    feed(game, "Use_Coconut_2.png");
    EXPECT_EQ(game.character("Mom.json").slotAlpha("Coconut_2"), 1);
}

TEST_F(MomFood, APieceHeldByACancelledTouchGoesBackAtOnceAndIsNotEaten)
{
    pick(game, "Mom_Food_Thumb01.png");
    game.press(kPlate);
    // Stops 60 units from her mouth, outside the reach of a piece, so that only the cancel could
    // cause it to be eaten.
    game.slide(kMouth + Vec2{0, -60});
    game.cancel();
    EXPECT_EQ(game.heard("eat1.mp3"), 0);
    // No wait comes before this check, so a slow flight home would fail it. The tolerance of 30
    // allows for the two pieces not lying on the same spot.
    for (const Node* piece : game.seen("Frut1_Cut.png"))
        EXPECT_LT(distance(piece->position(), kPlate), 30);
    EXPECT_EQ(game.seen("Frut1_Shadow.png").size(), 2u);

    feed(game, "Frut1_Cut.png");  // The next touch takes one as usual.
    EXPECT_EQ(game.heard("eat1.mp3"), 1);
}

TEST_F(MomFood, AFingerOnAPieceLiftsThatPieceAndNotTheOneBesideIt)
{
    // A held piece takes the finger's exact position, so comparing with kAside tells which piece
    // was lifted. Letting go there, far from her mouth, returns it to the plate for the next
    // probe.
    const auto liftsAt = [&](Node& piece, Vec2 point) {
        game.press(point);
        game.slide(kAside);
        const bool lifted = piece.position() == kAside;
        game.lift();
        return lifted;
    };
    // What shows of each, the one in front hiding part of the one behind: the middle of what shows of each, and the
    // front one's edge where it lies nearest the middle of the one behind.
    const auto pieceInk = [&](Node& piece) {  // Without its shadow.
        // The shadows are children of the piece and would otherwise be measured as part of it,
        // giving press points where only shadow is drawn.
        for (const Ref<Node>& shadow : piece.children())
            shadow->setVisible(false);
        const Ink ink = game.ink(piece);
        for (const Ref<Node>& shadow : piece.children())
            shadow->setVisible(true);
        return ink;
    };
    const auto liftEach = [&](Node& behind, Node& front) {
        game.wait(1.5);  // Until the stars over the plate are gone.
        // Measured while the front piece is still drawn, so it holds only the uncovered part of
        // the one behind. The piece behind is hidden just for the second measurement and must be
        // visible again before the presses.
        const Ink back = pieceInk(behind);
        behind.setVisible(false);
        const Ink before = pieceInk(front);
        behind.setVisible(true);
        EXPECT_TRUE(liftsAt(behind, nearestShown(back, back.box.centre()))) << "the piece behind stays";
        EXPECT_TRUE(liftsAt(front, nearestShown(before, before.box.centre()))) << "the front piece stays";
        // The hardest spot to tell apart: still on the front piece, but as close as it gets to the
        // middle of the other.
        const Vec2 edge = nearestShown(before, back.box.centre());
        EXPECT_TRUE(liftsAt(front, edge))
            << "the front piece stays, pressed on its edge at " << testing::PrintToString(edge);
    };
    pick(game, "Mom_Food_Thumb01.png");
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        pick(game, numbered("Mom_Food_Thumb0%d.png", n));
        const std::vector<Node*> pieces = game.seen(numbered("Frut%d_Cut.png", n));
        ASSERT_EQ(pieces.size(), 2u);
        // Both halves of a fruit share one picture, so their order in seen() decides which is
        // taken as behind and which as in front. The dishes below have a picture for each piece.
        liftEach(*pieces[0], *pieces[1]);
    }
    openMenu(game, kDishes);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        pick(game, numbered("Mom_Plat_Food0%d.png", n));
        liftEach(game.find(numbered("Food_Cut%d_1.png", n)), game.find(numbered("Food_Cut%d_2.png", n)));
    }
}

TEST(MomFoodMonkeys, LeaveTheListOfTheDimmedMenuOpenAndNoOther)
{
    // Indexed by menu - 1, so the order has to match Food_Main_thumb1 to 4: fruits, juices,
    // coconuts, dishes.
    const char* const lists[]{"Mom_Food_Thumb0%d.png", "Mom_Glass_Thumb0%d.png", "Mom_Coconut_0%d.png",
                              "Mom_Plat_Food0%d.png"};
    const auto open = [](Play& game, uint32_t) { game.openLevel(3); };
    expectAgreesAfterRomps({.seeds = 4, .romps = 4, .events = 200}, open, [&](Play& game) {
        finishJuice(game);
        game.wait(1);
        std::vector<int> shown, dimmed;
        for (int menu = 1; menu <= 4; ++menu) {
            // An opacity of 180 marks the button of the open menu.
            if (game.find(numbered("Food_Main_thumb%d.png", menu)).opacity() == 180)
                dimmed.push_back(menu);
            for (int n = 1; n <= 5; ++n)
                if (game.sees(numbered(lists[menu - 1], n))) {
                    // One visible thumbnail is enough, and the break enters each menu at most
                    // once, so both lists can be compared as they are.
                    shown.push_back(menu);
                    break;
                }
        }
        EXPECT_EQ(shown, dimmed);
        // Equality alone would also hold if no list were open and no button dimmed.
        EXPECT_EQ(shown.size(), 1u);
    });
}

/// A child aims at the middle of her drawn mouth, or at a corner of its middle third; a meal of everything for each.
class MomFoodAims : public MomFood, public testing::WithParamInterface<size_t> {
protected:
    /// Presses what lies there on the plate, carries it so that its drawn middle comes in to `aim` from `side`, lifts
    /// it, and says if she took it.
    bool bringTo(const std::string& item, const char* sound, Vec2 aim, Vec2 side)
    {
        game.wait(1.5);  // Until the stars over the plate are gone.
        const Ink shown = game.ink(game.find(item));
        game.press(nearestShown(shown, shown.box.centre()));
        game.slide(kAside);
        // Two pieces can share a picture, so the held one is recognised by its position under the
        // finger.
        Node* held = nullptr;
        for (Node* node : game.seen(item))
            if (node->position() == kAside)
                held = node;
        EXPECT_TRUE(held) << item << " stays on the plate";
        if (!held) {
            game.lift();
            return false;
        }
        // The offset from the finger to the middle of the drawing, which bringIn needs to put that
        // middle, and not the finger, on `aim`.
        const Vec2 middle = Grip{}.from(game.ink(*held), kAside);
        // Round her mouth to the run-up, so that nothing but the way in comes near it.
        game.slide({side.x < 0 ? 150.f : side.x > 0 ? 720.f : 600.f, side.y > 0 ? 950.f : 450.f});
        // Only sounds made on the final approach may count as taking the item.
        game.forget();
        const bool taken = bringIn(
            game, aim, middle, [&] { return game.heard(sound) > 0; }, side);
        game.lift();
        // She ignores touches while eating, so the caller's next pick has to wait. After a refusal
        // there is nothing to wait for.
        if (taken)
            game.wait(2.6);
        return taken;
    }

    bool bringToHerMouth(const std::string& item, const char* sound)
    {
        return bringTo(item, sound, aimAt(game.ink(game.character("Mom.json"), "Mouth"), GetParam()), {0, -1});
    }
};

TEST_P(MomFoodAims, SheTakesWhatIsBroughtToHerMouth)
{
    for (int n = 1; n <= 9; ++n) {
        pick(game, numbered("Mom_Food_Thumb0%d.png", n));
        EXPECT_TRUE(bringToHerMouth(numbered("Frut%d_Cut.png", n), "eat1.mp3")) << "fruit " << n;
    }
    openMenu(game, kCoconuts);
    for (int n = 1; n <= 5; ++n) {
        pick(game, numbered("Mom_Coconut_0%d.png", n));
        EXPECT_TRUE(bringToHerMouth(numbered("Use_Coconut_%d.png", n), "drink.mp3")) << "coconut " << n;
    }
    openMenu(game, kDishes);
    for (int n = 1; n <= 5; ++n)
        for (int piece = 1; piece <= (n <= 3 ? 2 : 1); ++piece) {
            // Picked afresh for each piece, so that the second is tried on a full plate too. That
            // makes eight bites: two each for dishes 1 to 3 and one each for 4 and 5.
            pick(game, numbered("Mom_Plat_Food0%d.png", n));
            const std::string picture = numbered("Food_Cut%d_%d.png", n, piece);
            EXPECT_TRUE(bringToHerMouth(picture, "eat1.mp3")) << picture;
        }
    openMenu(game, kJuices);
    pick(game, "Mom_Glass_Thumb01.png");
    finishJuice(game);
    EXPECT_TRUE(bringToHerMouth("Juice_Glass_Up.png", "drink.mp3")) << "the glass";
}

// Beside her drawn mouth on each side, and out of the reach that each kind has anyway: a piece, a coconut, a glass.
TEST_F(MomFoodAims, SheRefusesWhatIsHeldClearlyBesideHerMouth)
{
    const auto expectRefused = [&](const std::string& item, const char* sound, float reach) {
        const Ink mouth = game.ink(game.character("Mom.json"), "Mouth");
        const Vec2 halfSize = Vec2{mouth.box.width, mouth.box.height} * 0.5f;
        const Vec2 sides[]{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        // One pick serves all four sides, as a refused item returns to the plate. The order of
        // `sides` must match that of besideOf, since both are read with the same index.
        for (size_t side = 0; side < 4; ++side) {
            const float halfAcross = sides[side].x != 0 ? halfSize.x : halfSize.y;
            // The reach counts from the middle of her mouth but besideOf from its edge, hence the
            // subtraction. With a half width of 40, a glass with reach 80 is held 80 + 25 - 40 =
            // 65 past the edge; a piece with reach 20 would get 5, so the minimum of 25 applies.
            const Vec2 beside = besideOf(mouth, std::max(25.f, reach + 25 - halfAcross))[side];
            // Calls bringTo with its own aim because this test has no parameter: bringToHerMouth
            // reads GetParam(), which googletest allows only in TEST_P.
            EXPECT_FALSE(bringTo(item, sound, beside, sides[side]))
                << item << " taken beside her mouth at " << testing::PrintToString(beside);
        }
    };
    pick(game, "Mom_Food_Thumb01.png");
    expectRefused("Frut1_Cut.png", "eat1.mp3", 20);
    openMenu(game, kDishes);
    pick(game, "Mom_Plat_Food04.png");
    expectRefused("Food_Cut4_1.png", "eat1.mp3", 20);
    openMenu(game, kCoconuts);
    pick(game, "Mom_Coconut_01.png");
    expectRefused("Use_Coconut_1.png", "drink.mp3", 50);
    openMenu(game, kJuices);
    pick(game, "Mom_Glass_Thumb01.png");
    finishJuice(game);
    expectRefused("Juice_Glass_Up.png", "drink.mp3", 80);
}

TEST_P(MomFoodAims, EachMenuAndEachOfItsThumbnailsAnswersWhereItIsDrawn)
{
    // The list of each menu, and what one of its thumbnails puts on the plate.
    const std::vector<std::tuple<Menu, const char*, const char*, int>> menus{
        {kCoconuts, "Mom_Coconut_0%d.png", "Use_Coconut_%d.png", 5},
        {kDishes, "Mom_Plat_Food0%d.png", "Food_Cut%d_1.png", 5},
        {kFruits, "Mom_Food_Thumb0%d.png", "Frut%d_Cut.png", 9},
        {kJuices, "Mom_Glass_Thumb0%d.png", "", 1},
    };
    // The order matters. The fruits are open at the start, so they come after other menus and
    // their button has something to change. The juices come last, with a single thumbnail, because
    // tapping a glass leaves for Juice_View.
    for (const auto& [menu, thumbs, served, count] : menus) {
        const std::string button = numbered("Food_Main_thumb%d.png", int{menu});
        game.tap(aimOrEdgeAt(game.ink(game.find(button)), GetParam()));
        game.wait(0.8);
        EXPECT_EQ(game.find(button).opacity(), 180) << button << " opened nothing";
        for (int n = 1; n <= count; ++n) {
            const std::string thumb = numbered(thumbs, n);
            // Scrolling comes first, since the ink measured next has to show the thumbnail where
            // it will be tapped.
            scrollTo(game, thumb);
            game.tap(aimOrEdgeAt(game.ink(*game.all(thumb).front()), GetParam()));
            game.wait(0.35);
            if (menu == kJuices)
                EXPECT_EQ(game.scene(), "Juice_View");
            else
                EXPECT_TRUE(game.sees(numbered(served, n))) << thumb << " served nothing";
        }
    }
}

// Each value from 0 to 8 selects one aiming point, and every TEST_P above runs once for each in a
// newly opened level.
INSTANTIATE_TEST_SUITE_P(EachAim, MomFoodAims, testing::Range<size_t>(0, 9));

}  // namespace
}  // namespace game
