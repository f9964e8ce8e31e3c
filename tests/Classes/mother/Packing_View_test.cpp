#include "tests/playthroughs/Packing_View.h"

#include <set>

#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace packing;

constexpr Vec2 kSuitcase{640, 274};
constexpr Vec2 kAside{300, 650};  // Wall and floor, away from every toy.
constexpr int kShadowTag = 5;

bool isPacked(const Node& toy)
{
    return toy.opacity() == 254;
}

class Packing : public testing::Test {
protected:
    explicit Packing(uint32_t seed = 1) : game(seed)
    {
        game.openLevel(5);
        game.wait(0.3);
        game.forget();
    }

    Node& shadowOf(int number) { return *toy(game, number).childByTag(kShadowTag); }

    int firstUnlistedToy()
    {
        const std::vector<int> listed = listedToys(game);
        for (int number = 1; number <= 15; ++number)
            if (std::ranges::find(listed, number) == listed.end() && !isPacked(toy(game, number)))
                return number;
        return 0;
    }

    void expectLyingWhereItWas(int number, Vec2 spot)
    {
        const Node& loose = toy(game, number);
        EXPECT_EQ(loose.position(), spot) << "toy " << number;
        EXPECT_TRUE(shadowOf(number).isVisible()) << "toy " << number;
        EXPECT_EQ(loose.z(), 5) << "toy " << number;
        EXPECT_FALSE(isPacked(loose)) << "toy " << number;
    }

    Play game;
};

TEST(PackingLevel, IsPlayedFromTheMapToItsEndAndTheStripEmptiesSlotBySlot)
{
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Play game(seed);
        game.openLevel(5);
        game.shot("packing-start");
        std::vector<int> order;
        for (int packed = 0; packed < 15; ++packed) {
            const std::vector<int> listed = listedToys(game);
            ASSERT_EQ(listed.size(), std::min(5, 15 - packed)) << packed;
            for (int number : listed)
                if (std::ranges::find(order, number) == order.end())
                    order.push_back(number);
            carry(game, listed.front());
            game.wait(0.25);
            if (packed == 6)
                game.shot("packing-middle");
        }
        EXPECT_EQ(order.size(), 15u);
        game.expectLevelComplete(5);
        game.wait(0.2);
        game.shot("packing-finished");

        for (int number = 1; number <= 15; ++number) {
            const Node& packed = toy(game, number);
            EXPECT_TRUE(isPacked(packed)) << number;
            EXPECT_EQ(packed.scale(), Scale(0.7)) << number;
            EXPECT_GE(packed.x(), 600) << number;
            EXPECT_LT(packed.x(), 670) << number;
            EXPECT_EQ(packed.y(), 254) << number;
        }
        EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 15);
        EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), 1);
        EXPECT_TRUE(game.sees("Glitter2.plist"));
        EXPECT_EQ(game.all("packing_view_panel.png").at(0)->y(), -500);

        game.back();
        game.wait(0);
        EXPECT_EQ(game.scene(), "LevelScreen");
    }
}

TEST(PackingLevel, ListsTheToysInAnOrderOfItsOwnForEachRun)
{
    std::set<std::vector<int>> firstListings;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        Play game(seed);
        game.openLevel(5);
        game.wait(0.3);
        const std::vector<int> listed = listedToys(game);
        ASSERT_EQ(listed.size(), 5u);
        float x = 170;
        for (int number : listed) {
            const Node& thumb = game.find(numbered("Packing_Toy_Thumb%d.png", number));
            EXPECT_EQ(thumb.position(), (Vec2{x, 50})) << number;
            x += thumb.width() + 15;
        }
        firstListings.insert(listed);
    }
    EXPECT_GT(firstListings.size(), 2u);
}

TEST(PackingLevel, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds([](Play& game) { game.openLevel(5); }, playPacking_View);
}

// The suitcase as it is drawn, both halves of it.
Ink suitcaseInk(const Play& game)
{
    Ink whole = game.ink(game.find("Packingh_Suitcase_down_part.png"));
    const Ink front = game.ink(game.find("Packingh_Suitcase_up_part.png"));
    for (size_t pixel = 0; pixel < whole.pixels.size(); ++pixel)
        whole.pixels[pixel] = whole.pixels[pixel] || front.pixels[pixel];
    whole.box = whole.box.cover(front.box);
    return whole;
}

// Where a child lets go of a toy over the suitcase: the middle of its drawing and the corners of the middle third, and
// points 15 units in from each edge, level with the middle, those of them on the drawing.
std::vector<Vec2> dropSpots(const Ink& suitcase)
{
    std::vector<Vec2> spots = aimsWithin(suitcase);
    const Rect box = suitcase.box;
    const Vec2 middle = box.centre();
    for (Vec2 spot :
         {Vec2{box.x + 15, middle.y}, {box.right() - 15, middle.y}, {middle.x, box.y + 15}, {middle.x, box.top() - 15}})
        spots.push_back(spot);
    std::erase_if(spots, [&](Vec2 spot) { return !suitcase.covers(spot); });
    return spots;
}

// Each toy in turn is let go with its drawing 25 units clear of the drawn suitcase to the left, below and above it, and
// goes back each time; then with its middle on one spot of the drawn suitcase, and goes in. The suitcase's right edge
// is too near the window's for a toy to be held clear of it there.
TEST(PackingLevel, TakesEachToyOnTheDrawnSuitcaseAndNoneClearlyBesideIt)
{
    Play game(1);
    game.openLevel(5);
    game.wait(0.3);
    const Ink suitcase = suitcaseInk(game);
    const std::vector<Vec2> spots = dropSpots(suitcase);
    ASSERT_GE(spots.size(), 8u);
    const Rect drawn = suitcase.box;
    for (size_t turn = 0; !listedToys(game).empty(); ++turn) {
        const int number = listedToys(game).front();
        Node& held = toy(game, number);
        const Vec2 lay = held.position();
        const auto takeUp = [&] {
            game.waitUntil([&] { return !held.isBusy(); });
            game.press(aimAt(game.ink(held), 0));
            game.slide(kAside);
            game.wait(0.25);  // Until it is full size again after the pick.
        };
        takeUp();
        const Ink inHand = game.ink(held);
        const Vec2 fromFinger = inHand.box.centre() - kAside, half{inHand.box.width / 2, inHand.box.height / 2};
        for (Vec2 beside : {Vec2{drawn.x - 25 - half.x, drawn.centre().y},
                            {drawn.centre().x, drawn.y - 25 - half.y},
                            {drawn.centre().x, drawn.top() + 25 + half.y}}) {
            game.slide(beside - fromFinger);
            game.lift();
            EXPECT_FALSE(isPacked(held)) << "toy " << number << " let go with its middle at "
                                         << testing::PrintToString(beside);
            ASSERT_EQ(held.position(), lay);
            takeUp();
        }
        const Vec2 spot = spots[turn % spots.size()];
        game.slide(spot - fromFinger);
        game.lift();
        ASSERT_TRUE(isPacked(held)) << "toy " << number << " let go with its middle at "
                                    << testing::PrintToString(spot);
        game.wait(0.25);
    }
    game.expectLevelComplete(5);
}

// Where toys overlap, a touch on the one that is drawn on top must not lift the one underneath, nor a touch on what
// shows of the lower one through the clear corner of the upper one lift the upper one; a touch clearly beside a toy,
// where no other lies, lifts nothing.
TEST_F(Packing, PicksUpEachToyWhereItIsDrawnAndNoneBesideIt)
{
    const auto& room = toy(game, 1).parent()->children();
    const auto depth = [&](int number) {
        return std::ranges::find(room, &toy(game, number), &Ref<Node>::get) - room.begin();
    };
    // Without the shadows on the floor.
    const auto drawnOf = [&](int number) {
        for (int each = 1; each <= 15; ++each)
            shadowOf(each).setVisible(false);
        const Ink ink = game.ink(toy(game, number));
        for (int each = 1; each <= 15; ++each)
            shadowOf(each).setVisible(true);
        return ink;
    };
    // Whether the point lies in the box of another toy, drawn above or beneath this one.
    const auto inABox = [&](int number, Vec2 point, bool above) {
        for (int other = 1; other <= 15; ++other)
            if (other != number && toy(game, other).isUnder(point) && (depth(other) > depth(number)) == above)
                return true;
        return false;
    };
    size_t throughCorners = 0, overOthers = 0;
    for (int number = 15; number >= 1; --number) {  // Each toy put back comes to lie over the others.
        Node& picture = toy(game, number);
        const Ink drawn = drawnOf(number);
        const auto solid = [&](Vec2 point) {  // Not on the faint rim of a neighbour.
            return std::ranges::all_of(std::array<Vec2, 5>{{{0, 0}, {4, 0}, {-4, 0}, {0, 4}, {0, -4}}},
                                       [&](Vec2 step) { return drawn.covers(point + step); });
        };
        // A press through the clear corner of a toy above comes first: once lifted, this toy lies over all others.
        std::vector<Vec2> presses;
        size_t over = 0;
        for (float x = drawn.box.x + 1; x < drawn.box.right(); x += 5)
            for (float y = drawn.box.y + 1; y < drawn.box.top(); y += 5) {
                if (!solid({x, y}))
                    continue;
                if (presses.empty() && inABox(number, {x, y}, true))
                    presses.push_back({x, y}), ++throughCorners;
                else if (over < 3 && inABox(number, {x, y}, false))
                    presses.push_back({x, y}), ++over;
            }
        overOthers += over;
        const std::vector<Vec2> aims = drawn.aims();
        ASSERT_FALSE(aims.empty()) << "toy " << number;
        presses.insert(presses.end(), aims.begin(), aims.end());
        for (Vec2 press : presses) {
            game.press(press);
            EXPECT_EQ(picture.z(), 10) << "toy " << number << " at " << testing::PrintToString(press);
            game.lift();
            game.wait(0.25);
        }
        for (Vec2 beside : besideOf(drawn)) {
            if (!Rect::of(windowSize()).contains(beside) || inABox(number, beside, true) ||
                inABox(number, beside, false))
                continue;
            game.forget();
            game.tap(beside);
            EXPECT_EQ(game.heard("tap.mp3"), 0) << "beside toy " << number << " at " << testing::PrintToString(beside);
        }
    }
    EXPECT_GE(throughCorners, 4u) << "few toys show through the clear corners of others";
    EXPECT_GE(overOthers, 6u) << "few toys lie over others";
}

TEST_F(Packing, APackedToysSlotTakesTheNextToyOfTheOrder)
{
    const std::vector<int> before = listedToys(game);
    const Vec2 freed = game.find(numbered("Packing_Toy_Thumb%d.png", before[2])).position();
    carry(game, before[2]);
    game.wait(0.25);

    const std::vector<int> after = listedToys(game);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(std::ranges::find(before, after[2]), before.end());
    EXPECT_EQ(game.find(numbered("Packing_Toy_Thumb%d.png", after[2])).position(), freed);
    for (int slot : {0, 1, 3, 4})
        EXPECT_EQ(after[slot], before[slot]) << slot;
    EXPECT_TRUE(game.sees("Delete.plist"));
    EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 1);
}

TEST_F(Packing, OnlyAListedToyGoesIn)
{
    const int unlisted = firstUnlistedToy();
    const Vec2 unlistedSpot = toy(game, unlisted).position();
    carry(game, unlisted);
    expectLyingWhereItWas(unlisted, unlistedSpot);
    EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 0);

    const int listed = listedToys(game).front();
    carry(game, listed);
    EXPECT_TRUE(isPacked(toy(game, listed)));
    EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 1);
}

TEST_F(Packing, NeitherASecondFingerNorACancelledTouchStrandsAToy)
{
    const int held = listedToys(game).front(), other = firstUnlistedToy();
    const Vec2 heldSpot = toy(game, held).position(), otherSpot = toy(game, other).position();
    game.press(Play::where(toy(game, held)));
    game.slide(kAside);
    game.press(Play::where(toy(game, other)), 1);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    EXPECT_TRUE(shadowOf(other).isVisible());

    game.lift(1);
    game.lift();
    expectLyingWhereItWas(held, heldSpot);
    expectLyingWhereItWas(other, otherSpot);

    game.press(Play::where(toy(game, held)));
    game.slide(kAside);
    game.cancel();
    expectLyingWhereItWas(held, heldSpot);
    carry(game, held);
    EXPECT_TRUE(isPacked(toy(game, held)));
}

// The car lies with its roof on the front of the suitcase: a tap on it, or on any toy, packs nothing.
TEST_F(Packing, ATapOnAToyPacksNothing)
{
    while (!listedToys(game).empty()) {
        const std::vector<int> listed = listedToys(game);
        for (int number = 1; number <= 15; ++number) {
            Node& loose = toy(game, number);
            if (isPacked(loose))
                continue;
            game.waitUntil([&] { return !loose.isBusy(); });
            game.tap(aimAt(game.ink(loose), 0));
            ASSERT_FALSE(isPacked(loose)) << "toy " << number << " was packed by a tap";
        }
        carry(game, listed.front());
        game.wait(0.25);
    }
}

TEST_F(Packing, AToyDroppedInAtOnceKeepsItsPackedSizeAndStaysPacked)
{
    const std::vector<int> listed = listedToys(game);
    const int nearest = *std::ranges::min_element(
        listed, {}, [&](int number) { return distance(toy(game, number).position(), kMouth); });
    game.press(Play::where(toy(game, nearest)));
    game.move(kMouth);
    game.lift();
    game.wait(0.3);
    EXPECT_TRUE(isPacked(toy(game, nearest)));
    EXPECT_EQ(toy(game, nearest).scale(), Scale(0.7));

    game.forget();
    game.tap(Play::where(toy(game, nearest)));
    EXPECT_EQ(game.heard("tap.mp3"), 0);
}

TEST_F(Packing, AToyStillPulsingFromItsPickUpCantBeTakenAgain)
{
    const int number = listedToys(game).front();
    game.tap(Play::where(toy(game, number)));
    game.tap(Play::where(toy(game, number)));
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    game.wait(0.21);
    game.tap(Play::where(toy(game, number)));
    EXPECT_EQ(game.heard("tap.mp3"), 2);
}

TEST_F(Packing, TheHintHandShowsTheWayUntilTheFirstPickForGood)
{
    const Node& hand = game.find("Inidication_hand.png");
    const Vec2 onSuitcase = kSuitcase + Vec2{15, -37};
    game.waitUntil([&] { return hand.position() == onSuitcase; });
    game.shot("packing-hint");
    const std::vector<int> listed = listedToys(game);
    game.waitUntil([&] { return hand.position() != onSuitcase; });  // Back at the start at once.
    const Vec2 fromToy = hand.position() - Vec2{30, 5 - hand.height() / 2};
    EXPECT_TRUE(std::ranges::any_of(listed, [&](int number) { return toy(game, number).position() == fromToy; }));

    game.tap(Play::where(toy(game, firstUnlistedToy())));
    game.wait(3);
    EXPECT_FALSE(game.sees("Inidication_hand.png"));
}

}  // namespace
}  // namespace game
