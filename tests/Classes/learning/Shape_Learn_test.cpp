#include "tests/playthroughs/Shape_Learn.h"

#include "tests/playthroughs/Play_Main.h"
#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace shape_learn;

constexpr Vec2 kBackButton{46.55, 974.24};
constexpr Vec2 kOnTheBoard{400, 560};
constexpr Vec2 kBesideTheBoard{700, 400};  ///< Near no place.

void openShape_Learn(Play& game)
{
    game.openLevel(15);
    game.wait(0.3);
    game.tap(hub::gameButton(3));
    game.waitUntil([&] { return game.scene() == "Shape_Learn"; });
}

std::string bigShape(int shape)
{
    return numbered("Learn_Shape_%d.png", shape);
}

class ShapeBoard : public testing::Test {
protected:
    ShapeBoard() { openShape_Learn(game); }

    Play game;
};

TEST_F(ShapeBoard, IsPlayedToItsFinaleAskingEachShapeOnce)
{
    game.wait(0.6);
    game.shot("shapes_start");
    const int first = waitForShape(game);
    game.press(kDoily);
    game.slide(kOnTheBoard);
    game.shot("shapes_dragging");
    game.slide(kPlaces[first]);
    game.lift();
    game.wait(0.7);
    game.shot("shapes_placed");
    game.forget();

    std::vector<int> asked = playShape_Learn(game);
    asked.insert(asked.begin(), first);
    std::ranges::sort(asked);
    EXPECT_EQ(asked, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9})) << "each shape once, then the finale";
    EXPECT_EQ(placedCount(game), kShapes);
    EXPECT_EQ(game.heard("effect_clap.mp3"), 1);
    EXPECT_TRUE(store().get("Game2", false));
    EXPECT_FALSE(game.sees("Cplor_Panel.png")) << "the panels have left";
    EXPECT_FALSE(game.sees("Color_Text_panel.png"));
    game.wait(1.5);
    game.shot("shapes_end");
    EXPECT_TRUE(game.find("Setting_Back.png").isBusy()) << "it pulses";

    game.tap(kBackButton);
    game.wait(0.2);
    EXPECT_EQ(game.scene(), "Shape_Learn");
    game.wait(0.05);
    EXPECT_EQ(game.scene(), "Play_Main");
}

TEST(ShapeBoardAtRandom, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds(openShape_Learn, [](Play& game) { playShape_Learn(game); });
}

TEST_F(ShapeBoard, AShapeLetGoElsewhereFliesBackAndCannotBeTakenOnTheWay)
{
    const int shape = waitForShape(game);
    game.forget();
    dropAt(game, kBesideTheBoard);
    EXPECT_EQ(game.heard("sound_wrong.mp3"), 0) << "it touched no place";
    EXPECT_FALSE(game.sees(thumb(shape)));
    const double flight = distance(kBesideTheBoard, kDoily) * 0.1 / 180;
    game.wait(flight - 0.05);
    game.tap(kDoily);
    EXPECT_EQ(game.heard("tap.mp3"), 1) << "only the first pick-up";
    game.wait(0.1);
    EXPECT_TRUE(game.sees(thumb(shape)));
    EXPECT_FALSE(game.sees(bigShape(shape))) << "back on the doily, and no longer under the finger";

    const int wrongPlace = shape % kShapes + 1;
    dropAt(game, kPlaces[wrongPlace]);
    EXPECT_EQ(game.heard("sound_wrong.mp3"), 1);
    EXPECT_EQ(waitForShape(game), shape) << "the same shape waits again";
    EXPECT_EQ(placedCount(game), 0);
}

// The places are tried in their order, and the search ends at the right one.
TEST_F(ShapeBoard, ADropOnTwoPlacesBuzzesForAWrongOneOnlyBeforeTheRightOne)
{
    while (placedCount(game) < kShapes) {
        const int shape = waitForShape(game);
        const bool leftmost = (shape - 1) % 3 == 0;
        const int neighbour = leftmost ? shape + 1 : shape - 1;
        game.forget();
        dropAt(game, (kPlaces[shape] + kPlaces[neighbour]) / 2);
        EXPECT_EQ(game.heard("sound_wrong.mp3"), leftmost ? 0 : 1) << shape << " beside " << neighbour;
        EXPECT_EQ(game.heard(numbered("Shape_%d.mp3", shape)), 1) << shape;
        game.wait(0.25);  // The big shape hops into its place.
    }
    EXPECT_EQ(placedCount(game), kShapes);
}

// A second finger used to carry off the shape that the first one held, and drop it where it lifted.
TEST_F(ShapeBoard, OnlyTheFingerThatTookTheShapeCarriesItAndLetsItGo)
{
    const int shape = waitForShape(game);
    game.press(kDoily, 0);
    game.press(kBesideTheBoard, 1);
    game.slide(kPlaces[shape], 1);
    game.lift(1);
    game.wait(0.3);
    EXPECT_EQ(placedCount(game), 0) << "another finger's lift";
    game.slide(kPlaces[shape], 0);
    game.lift(0);
    game.wait(0.25);
    EXPECT_EQ(placedCount(game), 1);
}

TEST_F(ShapeBoard, ACancelledDragPlacesNothingAndTheShapeComesBackToBeTakenAgain)
{
    const int shape = waitForShape(game);
    game.forget();
    game.press(kDoily);
    game.slide(kPlaces[shape]);
    game.cancel();
    game.wait(0.5);
    EXPECT_EQ(placedCount(game), 0);
    EXPECT_EQ(game.heard("sound_wrong.mp3"), 0);
    EXPECT_EQ(waitForShape(game), shape);
    dropAt(game, kPlaces[shape]);
    game.wait(0.25);
    EXPECT_EQ(placedCount(game), 1);
}

TEST_F(ShapeBoard, TheNamePanelAndThePlacedShapesSayTheirNames)
{
    const int shape = waitForShape(game);
    const std::string name = numbered("Shape_%d.mp3", shape);
    game.forget();
    game.tap(kNamePanel);
    EXPECT_EQ(game.heard(name), 1);
    game.tap(kNamePanel);
    EXPECT_EQ(game.heard(name), 1) << "not while a name is said";
    game.wait(1);
    game.tap(kPlaces[shape]);
    EXPECT_EQ(game.heard(name), 1) << "it is not placed yet";

    dropAt(game, kPlaces[shape]);
    game.wait(1.1);
    game.forget();
    game.tap(kPlaces[shape]);
    EXPECT_EQ(game.heard(name), 1);
    EXPECT_TRUE(game.find(bigShape(shape)).isBusy()) << "it pulses";
}

/// What is drawn of the waiting shape, once the hint hand, which starts over it, has moved off it.
Ink thumbInk(Play& game, int shape)
{
    game.waitUntil([&] {
        return !game.sees("Inidication_hand.png") ||
               distance(game.where("Inidication_hand.png"), game.where(thumb(shape))) > 150;
    });
    return game.ink(game.find(thumb(shape)));
}

/// Takes up the waiting shape at that aim of its thumbnail, and lets it go where its drawn middle is on `to`. Gives
/// what is drawn of the shape as it is carried.
Ink carryBy(Play& game, int shape, size_t aim, Vec2 to)
{
    const Vec2 from = aimOn(thumbInk(game, shape), aim), lifted = from + Vec2{0, 40};
    game.press(from);
    game.slide(lifted);
    const Ink carried = game.ink(game.find(bigShape(shape)));
    const Vec2 grip = carried.box.centre() - lifted;
    game.slide(to - grip);
    game.lift();
    return carried;
}

// A placed shape fills its hollow on the board, so that its ink is where the board shows the place.
Numbered<Ink, kShapes> hollowsOnTheBoard()
{
    Play game;
    openShape_Learn(game);
    Numbered<Ink, kShapes> hollows;
    while (placedCount(game) < kShapes) {
        const int shape = waitForShape(game);
        dropAt(game, kPlaces[shape]);
        game.wait(0.6);
        hollows[shape] = game.ink(game.find(bigShape(shape)));
    }
    return hollows;
}

// Each shape, taken at what is drawn of it on the doily, goes in when its drawn middle is let go on what is drawn of
// its hollow, one aim a game; the finger comes up from the doily.
TEST(ShapeBoardTargets, EachHollowTakesItsShapeOnItsMiddleThird)
{
    const Numbered<Ink, kShapes> hollows = hollowsOnTheBoard();
    for (size_t aim = 0; aim < 9; ++aim) {
        Play game;
        openShape_Learn(game);
        for (int turn = 1; turn <= kShapes; ++turn) {
            const int shape = waitForShape(game);
            const Vec2 to = aimOn(hollows[shape], aim);
            SCOPED_TRACE(testing::Message() << "shape " << shape << " at " << testing::PrintToString(to));
            carryBy(game, shape, aim, to);
            game.wait(0.25);  // The big shape hops into its place.
            ASSERT_EQ(placedCount(game), turn);
        }
    }
}

/// The places beside, above and below a shape's own on the three-by-three board.
std::vector<int> besideOnTheBoard(int shape)
{
    const int row = (shape - 1) / 3, column = (shape - 1) % 3;
    std::vector<int> beside;
    for (const auto& [down, right] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        if (row + down >= 0 && row + down < 3 && column + right >= 0 && column + right < 3)
            beside.push_back((row + down) * 3 + column + right + 1);
    return beside;
}

// The other side of the hollows' reach: a shape let go with its drawn middle on the middle or a corner of the middle
// third of the hollow beside its own is refused, and comes back to be tried again.
TEST(ShapeBoardTargets, NoHollowTakesTheShapeOfTheOneBesideIt)
{
    const Numbered<Ink, kShapes> hollows = hollowsOnTheBoard();
    Play game;
    openShape_Learn(game);
    for (int turn = 1; turn <= kShapes; ++turn) {
        const int shape = waitForShape(game);
        for (const int other : besideOnTheBoard(shape))
            for (size_t aim = 0; aim < 5; ++aim) {
                const Vec2 to = aimAt(hollows[other], aim);
                SCOPED_TRACE(testing::Message()
                             << "shape " << shape << " on " << other << " at " << testing::PrintToString(to));
                carryBy(game, shape, 0, to);
                ASSERT_EQ(waitForShape(game), shape);
                EXPECT_EQ(placedCount(game), turn - 1);
            }
        dropAt(game, kPlaces[shape]);
        game.wait(0.25);
        ASSERT_EQ(placedCount(game), turn);
    }
}

// And where no other place lies, beside the board's outer places: a shape let go with what is drawn of it 25 units
// clear of its hollow is refused without a buzz, and comes back to be tried again.
TEST(ShapeBoardTargets, NoHollowTakesAShapeLetGoClearlyBesideIt)
{
    const Numbered<Ink, kShapes> hollows = hollowsOnTheBoard();
    Play game;
    openShape_Learn(game);
    for (int turn = 1; turn <= kShapes; ++turn) {
        const int shape = waitForShape(game);
        const Ink& hollow = hollows[shape];
        const Vec2 middle = hollow.box.centre();
        const int row = (shape - 1) / 3, column = (shape - 1) % 3;
        const Vec2 half = [&] {
            const Ink carried = carryBy(game, shape, 0, game.where(thumb(shape)));
            return Vec2{carried.box.width / 2, carried.box.height / 2};
        }();
        std::vector<Vec2> beside;
        if (column == 0)
            beside.push_back({hollow.box.x - 25 - half.x, middle.y});
        if (column == 2)
            beside.push_back({hollow.box.right() + 25 + half.x, middle.y});
        if (row == 0)
            beside.push_back({middle.x, hollow.box.top() + 25 + half.y});
        if (row == 2)
            beside.push_back({middle.x, hollow.box.y - 25 - half.y});
        for (const Vec2 to : beside) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << " beside at " << testing::PrintToString(to));
            ASSERT_EQ(waitForShape(game), shape);
            game.forget();
            carryBy(game, shape, 0, to);
            game.wait(0.3);
            EXPECT_EQ(placedCount(game), turn - 1);
            EXPECT_EQ(game.heard("sound_wrong.mp3"), 0);
        }
        ASSERT_EQ(waitForShape(game), shape);
        dropAt(game, kPlaces[shape]);
        game.wait(0.25);
        ASSERT_EQ(placedCount(game), turn);
    }
}

// The waiting shape is taken on what is drawn of it, and not beside it; the name panel and each placed shape say
// their name when tapped on what is drawn of them, and not beside.
TEST_F(ShapeBoard, TheShapeTheNameAndThePlacedShapesTakeATapOnWhatIsDrawnAndNotBesideIt)
{
    const int shape = waitForShape(game);
    const Ink waiting = thumbInk(game, shape);
    for (const Vec2 point : besideInWindow(waiting)) {
        game.forget();
        game.press(point);
        game.slide(point + Vec2{0, 60});
        EXPECT_EQ(game.heard("tap.mp3"), 0) << "beside the shape at " << testing::PrintToString(point);
        game.lift();
        EXPECT_TRUE(game.sees(thumb(shape)));
    }
    for (const Vec2 point : aimsAndRimOn(waiting)) {
        ASSERT_EQ(waitForShape(game), shape);
        game.press(point);
        game.slide(point + Vec2{0, 60});
        EXPECT_TRUE(game.sees(bigShape(shape))) << "taken at " << testing::PrintToString(point);
        game.lift();
    }

    const auto says = [&](Vec2 point) {
        game.forget();
        game.tap(point);
        int said = 0;
        for (int s = 1; s <= kShapes; ++s)
            said += game.heard(numbered("Shape_%d.mp3", s)) ? s : 0;
        game.wait(said ? 1.05 : 0);
        return said;
    };
    const Ink panel = game.ink(game.find("Color_Text_panel.png"));
    for (const Vec2 point : besideInWindow(panel))
        EXPECT_EQ(says(point), 0) << "beside the name at " << testing::PrintToString(point);
    for (const Vec2 point : aimsAndRimOn(panel))
        EXPECT_EQ(says(point), shape) << testing::PrintToString(point);

    while (placedCount(game) < kShapes) {
        dropAt(game, kPlaces[waitForShape(game)]);
        game.wait(0.3);
    }
    game.wait(1.1);
    for (int placed = 1; placed <= kShapes; ++placed) {
        const Ink drawn = game.ink(game.find(bigShape(placed)));
        for (const Vec2 point : besideInWindow(drawn))  // The shapes lie close: one beside may be another's.
            EXPECT_NE(says(point), placed) << "beside shape " << placed << " at " << testing::PrintToString(point);
        for (const Vec2 point : aimsAndRimOn(drawn))
            EXPECT_EQ(says(point), placed) << testing::PrintToString(point);
    }
}

TEST_F(ShapeBoard, LeavesForTheHubWithTheBackKeyAtOnce)
{
    game.press(kDoily);
    game.back();
    game.wait(0);
    EXPECT_EQ(game.scene(), "Play_Main");
}

}  // namespace
}  // namespace game
