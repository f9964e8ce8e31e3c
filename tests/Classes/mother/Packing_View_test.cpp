#include "tests/playthroughs/Packing_View.h"

#include <set>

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

// Each toy is carried from where it lies and let go with the middle of its drawing on one point of the middle of the
// drawn suitcase, the lid too: every one of them must go in.
TEST(PackingLevel, TakesEveryToyLetGoOnTheMiddleOfTheDrawnSuitcase)
{
    size_t aims = 1;
    for (size_t aim = 0; aim < aims; ++aim) {
        Play game(static_cast<uint32_t>(aim + 1));
        game.openLevel(5);
        game.wait(0.3);
        const Ink suitcase = suitcaseInk(game);
        aims = suitcase.aims().size();
        ASSERT_GE(aims, 4u);
        const Vec2 target = suitcase.aims()[aim];
        for (std::vector<int> listed = listedToys(game); !listed.empty(); listed = listedToys(game)) {
            const int number = listed.front();
            Node& held = toy(game, number);
            game.waitUntil([&] { return !held.isBusy(); });
            game.press(Play::where(held));
            game.slide(kAside);
            game.wait(0.25);  // Until it is full size again after the pick.
            const Vec2 fromFinger = game.ink(held).box.centre() - kAside;
            game.slide(target - fromFinger);
            game.lift();
            ASSERT_TRUE(isPacked(held)) << "toy " << number << " let go with its middle at "
                                        << testing::PrintToString(target);
            game.wait(0.25);
        }
        game.expectLevelComplete(5);
    }
}

// Where toys overlap, a touch on the one that is drawn on top must not lift the one underneath. Each is measured as the
// room first shows them: a toy put back comes to lie over its neighbours.
TEST_F(Packing, PicksUpEachToyWhereverItsMiddleIsDrawn)
{
    Numbered<std::vector<Vec2>, 15> aims;
    for (int number = 1; number <= 15; ++number)
        aims[number] = game.ink(toy(game, number)).aims();
    for (int number = 1; number <= 15; ++number) {
        Node& picture = toy(game, number);
        for (Vec2 aim : aims[number]) {
            game.press(aim);
            EXPECT_EQ(picture.z(), 10) << "toy " << number << " at " << testing::PrintToString(aim);
            game.lift();
            game.wait(0.25);
        }
    }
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

TEST_F(Packing, OnlyAListedToyWhoseBoxMeetsTheMouthGoesIn)
{
    const int unlisted = firstUnlistedToy();
    const Vec2 unlistedSpot = toy(game, unlisted).position();
    carry(game, unlisted);
    expectLyingWhereItWas(unlisted, unlistedSpot);

    const int listed = listedToys(game).front();
    const Vec2 spot = toy(game, listed).position();
    carry(game, listed, kAside);
    expectLyingWhereItWas(listed, spot);

    // Its corner just off the mouth's bottom left corner, and then just on it.
    const Vec2 half = toy(game, listed).size() / 2, mouthCorner{535.5, 226};
    carry(game, listed, mouthCorner - half - Vec2{2, 2});
    expectLyingWhereItWas(listed, spot);
    EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 0);
    carry(game, listed, mouthCorner - half + Vec2{2, 2});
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
    game.tap({384, 10});
    expectLyingWhereItWas(held, heldSpot);
    carry(game, held);
    EXPECT_TRUE(isPacked(toy(game, held)));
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
