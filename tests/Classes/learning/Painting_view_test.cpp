#include "tests/playthroughs/Painting_view.h"

#include "Classes/common/Routes.h"
#include "Classes/learning/Painting_view.h"
#include "host/headless/NodeInfo.h"
#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace painting;

constexpr Vec2 kOnPage{300, 600};
constexpr Colour kRed{255, 0, 0};

// Straight into the game, as the hub opens it; then its pencils roll in.
void open(Play& game)
{
    stage().replace(Painting_view::createScene());
    game.wait(0.5);
}

struct Painting : testing::Test {
    Painting() { open(game); }

    /// Whether the list that holds this picture is out, in the window.
    bool listIsOut(const std::string& firstItem) const
    {
        return Play::where(*game.all(firstItem).back()).x < windowSize().x;
    }

    void placeSticker(Vec2 at)
    {
        game.tap(at);
        game.wait(0.3);
    }

    Play game;
};

TEST_F(Painting, IsColouredStampedErasedAndClearedByTouch)
{
    playPainting_view(game);
    EXPECT_EQ(game.scene(), routes::learningHub()->name());
}

// What shows agrees with the scene: once every finger is up, no sticker looks held.
void expectNoStickerLooksHeld(Play& game)
{
    for (int kind = 1; kind <= 10; ++kind)
        for (const Node* sticker : placedStickers(game, numbered("Draw_sticker%d.png", kind)))
            EXPECT_EQ(sticker->scale(), Scale(1)) << kind << " at " << testing::PrintToString(sticker->position());
}

TEST(PaintingAfterSmallHands, LeavesNoDeadEnd)
{
    expectNoDeadEnds(open, [](Play& game) {
        expectNoStickerLooksHeld(game);
        playPainting_view(game);
    });
}

TEST_F(Painting, VisitsShowDrawingsAtRandom)
{
    std::set<std::string> drawings;
    for (const uint32_t seed : {2, 3, 4, 5, 6}) {
        Play visit(seed);
        open(visit);
        for (int number = 1; number <= 10; ++number)
            if (visit.sees(numbered("outline%d.png", number)))
                drawings.insert(numbered("outline%d.png", number));
    }
    EXPECT_GE(drawings.size(), 3u);
}

TEST_F(Painting, AFastSwipeLeavesAnUnbrokenStrokeInOneBatchAtOnce)
{
    constexpr Vec2 from{110, 420}, to{540, 860};
    const std::vector<Vec2> line = blankAlong(frame(), from, to);
    game.press(from);
    const size_t batches = renderer().drawCalls();
    game.move(to);
    EXPECT_EQ(renderer().drawCalls() - batches, 1u);
    EXPECT_EQ(countColoured(frame(), line, kRed), std::ssize(line));
}

TEST_F(Painting, PaintStaysOnThePageAndATapLeavesNoDot)
{
    chooseSize(game, 4);
    constexpr Vec2 outside{30, 600};
    const Image before = frame();
    game.tap(kOnPage);
    EXPECT_EQ(colourAt(frame(), kOnPage), colourAt(before, kOnPage));

    const std::vector<Vec2> inside = blankAlong(before, {100, 600}, {250, 600});
    game.press({250, 600});
    game.move(outside);
    game.move({250, 610});
    game.lift();
    const Image after = frame();
    EXPECT_EQ(colourAt(after, outside), colourAt(before, outside));
    EXPECT_EQ(countColoured(after, inside, kRed), std::ssize(inside));
}

TEST_F(Painting, EachToolBringsItsListAndTheSizesWhereTheyMatter)
{
    struct Case {
        int tool;
        const char* list;
        bool sizes;
    };
    for (const Case& choice : {Case{Stamps, "Draw_brush1.png", true}, Case{Eraser, nullptr, true},
                               Case{Stickers, "Draw_sticker1.png", false}, Case{Pencil, "Draw_Pencle_1.png", true}}) {
        SCOPED_TRACE(choice.tool);
        chooseTool(game, choice.tool);
        for (const char* list : {"Draw_brush1.png", "Draw_sticker1.png", "Draw_Pencle_1.png"})
            EXPECT_EQ(listIsOut(list), choice.list && choice.list == std::string_view(list)) << list;
        EXPECT_EQ(game.sees("Draw_sizepanel.png"), choice.sizes);
        EXPECT_TRUE(game.sees("Draw_sidepanel.png"));
    }

    game.forget();
    const Node& pencil = game.find("Draw_Tutton_thumb_1.png");
    game.wait(0.1);
    const Scale pulsing = pencil.scale();
    game.tap(game.where("Draw_Tutton_thumb_1.png"));
    game.wait(0);
    EXPECT_EQ(game.heard("tap.mp3"), 0) << "the active tool's thumb does nothing";
    EXPECT_NE(pencil.scale(), pulsing) << "and its pulse goes on";
}

TEST_F(Painting, WhileTheDialogIsOpenOnlyItsButtonsAndTheBackButtonWork)
{
    chooseTool(game, Reset);
    EXPECT_FALSE(game.sees("Draw_sizepanel.png"));
    EXPECT_FALSE(game.sees("Draw_sidepanel.png"));
    chooseTool(game, Pencil);
    EXPECT_TRUE(game.sees("Pop_Done.png"));
    EXPECT_FALSE(listIsOut("Draw_Pencle_1.png"));

    game.tap(game.where("Setting_Back.png"));
    game.waitUntil([&] { return !stage().isFading(); });
    EXPECT_EQ(game.scene(), routes::learningHub()->name());
}

TEST_F(Painting, CancelGoesBackToTheToolBeforeTheDialog)
{
    struct Case {
        int tool;
        const char* list;
        bool sizes;
    };
    for (const Case& before : {Case{Eraser, nullptr, true}, Case{Stickers, "Draw_sticker1.png", false}}) {
        SCOPED_TRACE(before.tool);
        chooseTool(game, before.tool);
        chooseTool(game, Reset);
        game.tap(game.where("Pop_cancle.png"));
        game.wait(1);
        EXPECT_FALSE(game.sees("Pop_cancle.png"));
        EXPECT_EQ(game.sees("Draw_sidepanel.png"), before.list != nullptr);
        EXPECT_EQ(before.list && listIsOut(before.list), before.list != nullptr);
        EXPECT_EQ(game.sees("Draw_sizepanel.png"), before.sizes);
        chooseTool(game, Pencil);
    }
}

TEST_F(Painting, DoneClearsPaintAndStickersButKeepsTheChoices)
{
    choosePencil(game, 2);
    chooseSize(game, 2);
    const Image blank = frame();
    game.drag({120, 450}, {500, 450});
    chooseTool(game, Stickers);
    chooseFromList(game, "Draw_sticker4.png");
    placeSticker(kOnPage);
    placeSticker({350, 700});

    chooseTool(game, Reset);
    game.tap(game.where("Pop_Done.png"));
    game.wait(1);
    const std::vector<Vec2> stroke = blankAlong(blank, {120, 450}, {500, 450});
    EXPECT_EQ(countColoured(frame(), stroke, kPage), std::ssize(stroke));
    EXPECT_FALSE(placedSticker(game, "Draw_sticker4.png"));
    EXPECT_TRUE(listIsOut("Draw_Pencle_1.png"));
    EXPECT_TRUE(game.sees("Draw_Brush_Select_Size_2.png"));

    game.drag({120, 450}, {500, 450});
    EXPECT_EQ(countColoured(frame(), stroke, {0, 255, 0}), std::ssize(stroke)) << "the pencil is still green";
    chooseTool(game, Stickers);
    game.tap(kOnPage);
    const Node* fresh = placedSticker(game, "Draw_sticker4.png");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->tag(), 500);
    EXPECT_EQ(fresh->z(), 1);
}

TEST_F(Painting, AStickerGoesOnlyInItsAreaAndIsDraggedNoFurtherThanItsBorder)
{
    chooseTool(game, Stickers);
    game.tap({530, 600});
    EXPECT_FALSE(placedSticker(game, "Draw_sticker1.png")) << "outside the sticker area";

    game.press(kOnPage);
    game.slide({300, 890});
    Node* const placed = placedSticker(game, "Draw_sticker1.png");
    ASSERT_TRUE(placed);
    Node& sticker = *placed;
    EXPECT_LE(sticker.y(), kStickerArea.top());
    EXPECT_GT(sticker.y(), kStickerArea.top() - 15);
    game.lift();
    EXPECT_EQ(sticker.position(), (Vec2{300, 890})) << "it may be dropped anywhere on the page";
}

/// Whether the ink lies on the point or within `reach` units around it.
bool isNear(const Ink& ink, Vec2 point, float reach = 3)
{
    for (const Vec2 off : {Vec2{0, 0}, {reach, 0}, {-reach, 0}, {0, reach}, {0, -reach}})
        if (ink.covers(point + off))
            return true;
    return false;
}

/// The point of the box nearest its middle for which `wanted` holds; fails the test if there is none.
Vec2 pointWhere(const Rect& box, const std::function<bool(Vec2)>& wanted)
{
    std::optional<Vec2> found;
    for (float y = box.y + 3; y < box.top() - 3; ++y)
        for (float x = box.x + 3; x < box.right() - 3; ++x)
            if (wanted({x, y}) && (!found || distance({x, y}, box.centre()) < distance(*found, box.centre())))
                found = Vec2{x, y};
    EXPECT_TRUE(found) << "no such point in " << testing::PrintToString(box);
    return found.value_or(box.centre());
}

// Stickers are picked and erased where they are drawn. Their clear corners used to take the finger from what lies
// beneath: a sticker placed beside another, in its box, picked that one, and a tap on the drawing of one beneath, in
// the clear corner of one in front, picked the one in front.
TEST_F(Painting, TheStickerDrawnInFrontIsPickedAndOnlyAPickedOneCanBeErased)
{
    // Paint under them, or their white rims would not show on the white page.
    chooseSize(game, 4);
    for (float y = 500; y <= 700; y += 10)
        game.drag({180, y}, {440, y});
    chooseTool(game, Stickers);
    game.tap({280, 600});
    game.wait(0.3);
    game.tap({330, 600});  // In the box of the first, clear of what is drawn of it.
    game.wait(0.3);
    const std::vector<Node*> stickers = placedStickers(game, "Draw_sticker1.png");
    ASSERT_EQ(stickers.size(), 2u) << "a second sticker";
    Node& first = *stickers.front();
    Node& second = *stickers.back();
    // Each as drawn whole, the other hidden for a moment: where their white rims meet, one hides the other's. A
    // sticker picked and let go moves to the finger, so they are measured again after each pick.
    const auto alone = [&](Node& shown, Node& other) {
        other.setVisible(false);
        const Ink drawn = game.ink(shown);
        other.setVisible(true);
        return drawn;
    };
    Ink a = alone(first, second), b = alone(second, first);
    const Vec2 onSecond = pointWhere(b.box, [&](Vec2 p) { return b.covers(p) && !isNear(a, p); });
    chooseTool(game, Eraser);
    game.tap(onSecond);
    EXPECT_TRUE(second.isVisible()) << "only placed, not picked";

    chooseTool(game, Stickers);
    game.tap(pointWhere(a.box.cover(b.box), [&](Vec2 p) { return isNear(a, p) && isNear(b, p); }));
    EXPECT_GT(second.z(), 2) << "the one in front came to the very front";
    EXPECT_EQ(first.z(), 1);
    game.wait(0.3);
    a = alone(first, second), b = alone(second, first);
    const Vec2 inSecondsCorner =
        pointWhere(host::boxInWindow(second), [&](Vec2 p) { return isNear(a, p) && !isNear(b, p, 6); });
    game.press(inSecondsCorner);
    game.wait(0.3);
    EXPECT_EQ(first.scale(), Scale(1.2)) << "the one drawn under the finger is picked";
    EXPECT_EQ(second.scale(), Scale(1));
    EXPECT_GT(first.z(), second.z());
    game.lift();
    game.wait(0.3);

    a = alone(first, second), b = alone(second, first);
    chooseTool(game, Eraser);
    game.tap(pointWhere(b.box, [&](Vec2 p) { return b.covers(p) && !isNear(a, p); }));
    EXPECT_TRUE(second.isVisible()) << "not the one picked last";
    game.tap(pointWhere(host::boxInWindow(first), [&](Vec2 p) { return !isNear(a, p, 6) && !isNear(b, p, 6); }));
    EXPECT_TRUE(first.isVisible()) << "a tap on its clear corner";
    game.tap(pointWhere(a.box, [&](Vec2 p) { return a.covers(p) && !isNear(b, p); }));
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
}

// Lifted over another tool's thumb, a sticker used to stay held and enlarged; after a reset it was a dangling one.
TEST_F(Painting, AStickerLetGoOverTheToolBarIsReleasedAndOutlivedByAReset)
{
    chooseTool(game, Stickers);
    game.tap(kOnPage);
    game.press(kOnPage);
    game.wait(0.3);
    Node* const placed = placedSticker(game, "Draw_sticker1.png");
    ASSERT_TRUE(placed);
    Node& held = *placed;
    EXPECT_EQ(held.scale(), Scale(1.2));
    game.slide(game.where("Draw_Tutton_thumb_3.png"));
    game.lift();
    game.wait(0.3);
    EXPECT_EQ(held.scale(), Scale(1));

    chooseTool(game, Reset);
    game.tap(game.where("Pop_Done.png"));
    game.wait(1);
    chooseTool(game, Stickers);
    game.press(kOnPage);
    game.slide({350, 650});
    game.lift();
    const Node* fresh = placedSticker(game, "Draw_sticker1.png");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->position(), (Vec2{350, 650}));
}

// A finger that was already down could open the dialog again while it closed, which carried it away with the page
// locked.
TEST_F(Painting, TheDialogOpenedAgainWhileItClosesStaysOpen)
{
    chooseTool(game, Reset);
    game.press(kOnPage, 1);
    game.tap(game.where("Pop_cancle.png"));
    game.wait(0.1);
    game.move(game.where("Draw_Tutton_thumb_5.png"), 1);
    game.lift(1);
    game.wait(1.5);
    ASSERT_TRUE(game.sees("Pop_Done.png"));
    EXPECT_EQ(game.where("Pop_Done.png"), (windowCentre() + Vec2{50, -100}));

    game.tap(game.where("Pop_Done.png"));
    game.wait(1);
    EXPECT_FALSE(game.sees("Pop_Done.png"));
    EXPECT_TRUE(listIsOut("Draw_Pencle_1.png"));
}

// Two fingers on two stickers: the first one picked used to stay enlarged, as if still held, for good.
TEST_F(Painting, ASecondFingerOnAnotherStickerLetsTheFirstOneGo)
{
    constexpr Vec2 onFirst{220, 600}, onSecond{420, 600};
    chooseTool(game, Stickers);
    placeSticker(onFirst);
    placeSticker(onSecond);
    game.press(onFirst, 0);
    game.press(onSecond, 1);
    game.wait(0.3);
    game.lift(1);
    game.lift(0);
    game.wait(0.3);
    const std::vector<Node*> stickers = placedStickers(game, "Draw_sticker1.png");
    ASSERT_EQ(stickers.size(), 2u);
    for (const Node* sticker : stickers)
        EXPECT_EQ(sticker->scale(), Scale(1)) << testing::PrintToString(sticker->position());
}

Vec2 aimAtThumb(const Play& game, int tool, size_t aim)
{
    return aimOn(game.ink(game.find(numbered("Draw_Tutton_thumb_%d.png", tool))), aim);
}

// A sticker let go in the top corner of the page lies over a corner of the back button's box: a tap on what shows of
// it there used to leave the game, and throw the picture away.
TEST_F(Painting, ATapOnAStickerBesideTheBackButtonIsTheStickers)
{
    chooseTool(game, Stickers);
    game.press(kOnPage);
    game.slide(Vec2{kDrawingArea.x, kDrawingArea.top()} + Vec2{4, -4});
    game.lift();
    game.wait(0.3);
    Node* const placed = placedSticker(game, "Draw_sticker1.png");
    ASSERT_TRUE(placed);
    Node& sticker = *placed;
    const Ink drawn = game.ink(sticker), button = game.ink(game.find("Setting_Back.png"));

    // Of what shows of the sticker, the points nearest the back button.
    const Vec2 middle = button.box.centre();
    std::vector<Vec2> near;
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x)
            if (const Vec2 point{x + 0.5f, y + 0.5f}; drawn.covers(point) && distance(point, middle) < 60)
                near.push_back(point);
    ASSERT_FALSE(near.empty()) << "the sticker lies beside the back button";
    std::ranges::sort(near, {}, [&](Vec2 point) { return distance(point, middle); });
    for (const Vec2 aim : {near.front(), near[near.size() / 2]}) {
        SCOPED_TRACE(testing::PrintToString(aim));
        game.tap(aim);
        game.wait(0.4);
        EXPECT_EQ(game.scene(), "Painting_view");
    }

    game.tap(aimAt(button, 0));
    game.waitUntil([&] { return !stage().isFading(); });
    EXPECT_EQ(game.scene(), routes::learningHub()->name()) << "the button's middle is still its own";
}

// A sticker dragged onto the back button and let go there used to leave the game and throw the picture away, and so
// did a stroke that ended there. Only a touch that comes down on the button presses it.
TEST_F(Painting, OnlyATouchThatBeganOnTheBackButtonLeaves)
{
    const Vec2 back = game.where("Setting_Back.png");
    game.press(kOnPage);
    game.slide(back);
    game.lift();
    game.wait(0.5);
    EXPECT_EQ(game.scene(), "Painting_view") << "a stroke";

    chooseTool(game, Stickers);
    game.tap(kOnPage);
    game.wait(0.3);
    game.press(kOnPage);
    game.slide(back);
    game.lift();
    game.wait(0.5);
    EXPECT_EQ(game.scene(), "Painting_view") << "a sticker";
    EXPECT_TRUE(placedSticker(game, "Draw_sticker1.png")) << "the sticker stays on the page";

    game.press(back);
    game.slide(kOnPage);
    game.slide(back);
    game.lift();
    game.waitUntil([&] { return !stage().isFading(); });
    EXPECT_EQ(game.scene(), routes::learningHub()->name());
}

// A cancelled stroke used to be carried off the window, painting or erasing a line from the finger to the page's edge.
TEST_F(Painting, ACancelledTouchPaintsErasesAndLeavesNothing)
{
    constexpr Vec2 from{300, 600}, to{310, 600};
    const Image blank = frame();
    const std::vector<Vec2> towardsTheEdge = blankAlong(blank, {100, 600}, {290, 600});
    game.press(from);
    game.move(to);
    game.cancel();
    EXPECT_EQ(countColoured(frame(), towardsTheEdge, kPage), std::ssize(towardsTheEdge)) << "the pencil";

    game.drag({100, 600}, {290, 600});
    chooseTool(game, Eraser);
    game.press(from);
    game.move(to);
    game.cancel();
    EXPECT_EQ(countColoured(frame(), towardsTheEdge, kRed), std::ssize(towardsTheEdge)) << "the eraser";

    chooseTool(game, Stickers);
    game.tap(kOnPage);
    game.wait(0.3);
    game.press(kOnPage);
    game.slide(kOnPage + Vec2{40, 40});
    game.cancel();
    game.wait(0.3);
    const Node* sticker = placedSticker(game, "Draw_sticker1.png");
    ASSERT_TRUE(sticker);
    EXPECT_EQ(sticker->position(), (kOnPage + Vec2{40, 40}));
    EXPECT_EQ(sticker->scale(), Scale(1)) << "let go";
    game.tap({200, 400});
    EXPECT_EQ(placedStickers(game, "Draw_sticker1.png").size(), 2u) << "the next touch places a sticker as usual";

    game.press(game.where("Setting_Back.png"));
    game.cancel();
    game.wait(0.5);
    EXPECT_EQ(game.scene(), "Painting_view") << "nor does it press the back button";
}

// Each tool's thumb, each size, the dialog's buttons and the back button take a tap on what is drawn of them, one aim
// a game.
TEST(PaintingTargets, TheToolsSizesDialogAndBackButtonTakeATapOnWhatIsDrawnOfThem)
{
    for (size_t aim = 0; aim < 9; ++aim) {
        SCOPED_TRACE(testing::Message() << "aim " << aim);
        Play game;
        open(game);
        for (const int tool : {Stamps, Eraser, Stickers, Pencil}) {
            game.tap(aimAtThumb(game, tool, aim));
            game.wait(0.65);
            EXPECT_TRUE(game.find(numbered("Draw_Tutton_thumb_%d.png", tool)).isBusy()) << "tool " << tool;
        }
        for (int size = 1; size <= 4; ++size) {
            game.tap(aimOn(game.ink(game.find(numbered("Draw_Brush_Size_%d.png", size))), aim));
            EXPECT_TRUE(game.sees(numbered("Draw_Brush_Select_Size_%d.png", size))) << "size " << size;
        }
        for (const char* button : {"Pop_cancle.png", "Pop_Done.png"}) {
            game.tap(aimAtThumb(game, Reset, aim));
            game.wait(0.65);
            game.tap(aimOn(game.ink(game.find(button)), aim));
            game.wait(1);
            EXPECT_FALSE(game.sees(button)) << button;
        }
        game.tap(aimOn(game.ink(game.find("Setting_Back.png")), aim));
        game.waitUntil([&] { return !stage().isFading(); });
        EXPECT_EQ(game.scene(), routes::learningHub()->name());
    }
}

Ink thumbInk(const Play& game, int tool)
{
    return game.ink(game.find(numbered("Draw_Tutton_thumb_%d.png", tool)));
}

// The other side: a tap clearly beside a tool's thumb, a size, a button of the dialog or the back button does nothing.
// The stamp is drawn 27 units in from the sides of its thumb's box, and the eraser 39 below its top, and the box takes
// a tap: there, clearly is 30 and 40 units.
TEST_F(Painting, TheToolsSizesDialogAndBackButtonRefuseATapClearlyBesideThem)
{
    const auto beside = [](const Ink& drawn, int tool) {
        std::vector<Vec2> points = besideInWindow(drawn, tool == Stamps ? 30 : 25);
        if (tool == Eraser)
            points.back() = besideOf(drawn, 40)[3];
        return points;
    };
    for (const int tool : {Stamps, Eraser, Stickers, Reset, Pencil}) {
        if (tool == Pencil)
            chooseTool(game, Stamps);
        for (const Vec2 point : beside(thumbInk(game, tool), tool)) {
            game.forget();
            game.tap(point);
            game.wait(0.65);
            EXPECT_EQ(game.heard("tap.mp3"), 0) << "beside tool " << tool << " at " << testing::PrintToString(point);
            EXPECT_FALSE(game.find(numbered("Draw_Tutton_thumb_%d.png", tool)).isBusy()) << tool;
        }
    }

    chooseTool(game, Pencil);
    for (int size = 1; size <= 4; ++size) {
        const Ink drawn = game.ink(game.find(numbered("Draw_Brush_Size_%d.png", size)));
        for (const Vec2 point : besideInWindow(drawn)) {  // The sizes lie side by side: one beside may be another.
            chooseSize(game, size == 1 ? 4 : 1);
            game.tap(point);
            EXPECT_FALSE(game.sees(numbered("Draw_Brush_Select_Size_%d.png", size)))
                << "beside size " << size << " at " << testing::PrintToString(point);
        }
    }

    chooseTool(game, Reset);
    const Ink cancel = game.ink(game.find("Pop_cancle.png")), done = game.ink(game.find("Pop_Done.png"));
    std::vector<Vec2> besideButtons;
    for (const size_t side : {0, 2, 3})
        besideButtons.push_back(besideOf(cancel)[side]);
    for (const size_t side : {1, 2, 3})
        besideButtons.push_back(besideOf(done)[side]);
    const Vec2 between = (cancel.box.centre() + done.box.centre()) / 2;
    if (done.box.x - cancel.box.right() > 10)
        besideButtons.push_back({between.x, cancel.box.centre().y});
    for (const Vec2 point : besideButtons) {
        game.forget();
        game.tap(point);
        game.wait(1);
        EXPECT_EQ(game.heard("tap.mp3"), 0) << "beside the dialog's buttons at " << testing::PrintToString(point);
        EXPECT_TRUE(game.sees("Pop_Done.png"));
    }
    game.tap(aimAt(cancel, 0));
    game.wait(1);

    for (const Vec2 point : besideInWindow(game.ink(game.find("Setting_Back.png")))) {
        game.tap(point);
        game.wait(0.5);
        EXPECT_EQ(game.scene(), "Painting_view") << "beside the back button at " << testing::PrintToString(point);
    }
}

/// What the canvas shows within the page, as a list of pixels.
std::vector<Pixel> pageOf(const Image& frame)
{
    std::vector<Pixel> pixels;
    for (float y = kDrawingArea.y; y < kDrawingArea.top(); ++y)
        for (float x = kDrawingArea.x; x < kDrawingArea.right(); ++x)
            pixels.push_back(frame.at(static_cast<int>(x), frame.height - 1 - static_cast<int>(y)));
    return pixels;
}

// Clearly beside the page as drawn, the pencil, the stamps and the stickers leave nothing; and a sticker is picked
// only on what is drawn of it: a tap clearly beside it places another.
TEST_F(Painting, NothingIsPaintedStampedOrPlacedClearlyBesideThePage)
{
    // Each of them works right under the finger: 10 units is clearly beside.
    const std::vector<Vec2> beside = besideInWindow(game.ink(game.find("Dumy_canvas.png")), 10);
    ASSERT_EQ(beside.size(), 4u);
    for (const int tool : {Pencil, Stamps, Stickers}) {
        chooseTool(game, tool);
        for (const Vec2 point : beside) {
            const std::vector<Pixel> before = pageOf(frame());
            game.press(point);
            game.move(point + Vec2{0, 6});
            game.lift();
            game.wait(0.3);
            EXPECT_EQ(pageOf(frame()), before) << "tool " << tool << " at " << testing::PrintToString(point);
        }
    }
    EXPECT_FALSE(placedSticker(game, "Draw_sticker1.png"));

    game.tap(kOnPage);
    game.wait(0.3);
    Node* const placed = placedSticker(game, "Draw_sticker1.png");
    ASSERT_TRUE(placed);
    Node& sticker = *placed;
    const Ink drawn = game.ink(sticker);
    for (const Vec2 point : besideInWindow(drawn)) {
        game.press(point);
        game.wait(0.3);
        EXPECT_EQ(sticker.scale(), Scale(1)) << "beside the sticker at " << testing::PrintToString(point);
        EXPECT_EQ(sticker.z(), 1);
        game.lift();
        game.wait(0.3);
    }
    EXPECT_EQ(placedStickers(game, "Draw_sticker1.png").size(), 5u) << "each tap beside placed another";
}

// Every pencil, stamp and sticker that shows in its list is chosen by a tap on its drawn middle third.
TEST_F(Painting, EachItemShownInASideListIsChosenOnItsMiddleThird)
{
    for (const auto& [tool, picture, count] :
         {std::tuple{Pencil, "Draw_Pencle_1.png", 22}, std::tuple{Stamps, "Draw_brush%d.png", 10},
          std::tuple{Stickers, "Draw_sticker%d.png", 10}}) {
        chooseTool(game, tool);
        int shown = 0;
        for (int item = 1; item <= count; ++item) {
            Node& drawn = tool == Pencil ? *game.all(picture).at(item - 1) : *game.all(numbered(picture, item)).back();
            const std::vector<Vec2> aims = game.ink(drawn).aims();
            shown += !aims.empty();
            for (const Vec2 aim : aims) {
                SCOPED_TRACE(testing::Message() << picture << " " << item << " at " << testing::PrintToString(aim));
                game.forget();
                game.tap(aim);
                EXPECT_EQ(game.heard("tap.mp3"), 1);
                EXPECT_TRUE(drawn.isBusy()) << "it pulses";
                game.wait(0.35);
            }
        }
        EXPECT_GE(shown, 4) << picture << ": the items that show";
        chooseTool(game, Eraser);
    }
}

// The page as drawn takes a stroke on its middle third and just inside its edges, and a stamp and a sticker on its
// middle third (they are printed and placed whole on the page); a sticker is picked on its own middle third, and
// there the eraser hides it once it has been picked.
TEST_F(Painting, ThePageAndAStickerTakeEachToolOnTheirMiddleThird)
{
    const Ink page = game.ink(game.find("Dumy_canvas.png"));
    for (const Vec2 aim : aimsAndRimOn(page)) {
        SCOPED_TRACE(testing::PrintToString(aim));
        const Image before = frame();
        game.press(aim);
        game.move(aim + Vec2{0, 6});
        game.lift();
        EXPECT_NE(colourAt(frame(), aim + Vec2{0, 3}), colourAt(before, aim + Vec2{0, 3})) << "a stroke";
    }
    chooseTool(game, Stamps);
    for (const Vec2 aim : page.aims()) {
        const Image before = frame();
        game.tap(aim);
        EXPECT_NE(frame().pixels, before.pixels) << "a stamp at " << testing::PrintToString(aim);
    }
    for (const Vec2 aim : page.aims()) {
        SCOPED_TRACE(testing::PrintToString(aim));
        chooseTool(game, Stickers);
        placeSticker(aim);
        const std::vector<Node*> placed = placedStickers(game, "Draw_sticker1.png");
        ASSERT_FALSE(placed.empty());
        Node* sticker = placed.back();
        ASSERT_EQ(sticker->position(), aim);
        const Vec2 onSticker = aimOn(game.ink(*sticker), 4);
        game.press(onSticker);
        game.wait(0.3);
        EXPECT_EQ(sticker->scale(), Scale(1.2)) << "picked";
        game.lift();
        game.wait(0.3);
        chooseTool(game, Eraser);
        game.tap(onSticker);
        EXPECT_FALSE(sticker->isVisible()) << "erased";
    }
}

}  // namespace
}  // namespace game
