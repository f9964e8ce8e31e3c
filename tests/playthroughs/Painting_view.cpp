/*
 * Tries the painting tools in turn and judges them by the pixels of captured frames. Before a tool
 * is used, the points of a line that show blank page are collected; afterwards the same points are
 * counted by colour, so the lines of the drawing never disturb the result. The points painted and
 * stamped are handed on to the reset step, which expects them all blank again. The page is cleared
 * first, whatever state it was left in.
 */
#include "tests/playthroughs/Painting_view.h"

namespace game {

namespace painting {

void chooseTool(Play& game, int tool)
{
    game.tap(game.where(numbered("Draw_Tutton_thumb_%d.png", tool)));
    game.wait(0.65);
}

void choosePencil(Play& game, int colour)
{
    // The pencils share one picture and are told apart by their order alone: colour 3 is the node
    // at index 2.
    game.tap(Play::where(*game.all("Draw_Pencle_1.png").at(colour - 1)));
    game.wait(0.35);
}

void chooseFromList(Play& game, const std::string& picture)
{
    game.tap(game.where(picture));
    game.wait(0.35);
}

void chooseSize(Play& game, int size)
{
    game.tap(game.where(numbered("Draw_Brush_Size_%d.png", size)));
}

Image frame()
{
    return stage().capture();
}

Colour colourAt(const Image& frame, Vec2 point)
{
    // Points count y up from the bottom, image rows down from the top: in a frame 1000 high, y 640
    // is row 359. Fractions are cut off, and the point must lie inside the frame.
    const Pixel pixel = frame.at(static_cast<int>(point.x), frame.height - 1 - static_cast<int>(point.y));
    return {pixel.red, pixel.green, pixel.blue};
}

std::vector<Vec2> blankAlong(const Image& frame, Vec2 from, Vec2 to)
{
    std::vector<Vec2> points;
    const float length = distance(from, to);
    // Both ends are included: a line from x 280 to 320 gives 41 points before the covered ones are
    // left out.
    for (float step = 0; step <= length; ++step)
        if (const Vec2 point = from + (to - from) * (step / length); colourAt(frame, point) == kPage)
            points.push_back(point);
    return points;
}

int countColoured(const Image& frame, const std::vector<Vec2>& points, Colour colour)
{
    return static_cast<int>(
        std::ranges::count_if(points, [&](Vec2 point) { return colourAt(frame, point) == colour; }));
}

std::vector<Node*> placedStickers(Play& game, const std::string& picture)
{
    std::vector<Node*> stickers = game.seen(picture);
    // The side list shows the same picture, so only the position tells a placed sticker from its
    // item.
    std::erase_if(stickers, [](const Node* node) { return !kDrawingArea.contains(node->position()); });
    return stickers;
}

Node* placedSticker(Play& game, const std::string& picture)
{
    const std::vector<Node*> stickers = placedStickers(game, picture);
    return stickers.empty() ? nullptr : stickers.front();
}

}  // namespace painting

namespace {

using namespace painting;

constexpr Colour kBlue{0, 0, 255}, kOrange{255, 127, 0};

// Whatever was on the page, the dialog clears it and hands back the pencil.
void startAfresh(Play& game)
{
    // The dialog may already be open, and then only its button has to be tapped.
    if (!game.sees("Pop_Done.png"))
        chooseTool(game, Reset);
    game.tap(game.where("Pop_Done.png"));
    game.wait(1);
}

// Gives the blank points that are still painted.
std::vector<Vec2> colourAndRubOut(Play& game)
{
    choosePencil(game, 3);
    chooseSize(game, 3);
    constexpr Vec2 from{140, 480}, to{520, 520};
    // Taken before the stroke, because the blank points for all three checks below come from this
    // frame.
    const Image before = frame();
    const std::vector<Vec2> stroke = blankAlong(before, from, to);
    game.press(from);
    game.slide(to);
    game.lift();
    EXPECT_EQ(countColoured(frame(), stroke, kBlue), std::ssize(stroke));
    game.shot("painting_stroke");

    chooseTool(game, Eraser);
    // The rub follows the stroke: at x 300 the stroke is at y 480 + 160 * 40 / 380, about 497, and
    // at x 420 about 509.
    constexpr Vec2 rubFrom{300, 497}, rubTo{420, 509};
    game.press(rubFrom);
    game.slide(rubTo);
    game.lift();
    game.shot("painting_rubbed");
    const Image rubbed = frame();
    const std::vector<Vec2> underRub = blankAlong(before, rubFrom, rubTo);
    // The stroke's first part, x 140 to 240, ends well short of the rub that begins at x 300, so
    // it must still be blue.
    const std::vector<Vec2> left = blankAlong(before, from, from + Vec2{100, 10});
    EXPECT_EQ(countColoured(rubbed, underRub, kPage), std::ssize(underRub));
    EXPECT_EQ(countColoured(rubbed, left, kBlue), std::ssize(left)) << "only the rubbed part goes";
    return left;
}

// Gives the blank points under the stamp.
std::vector<Vec2> stampAndStick(Play& game)
{
    chooseTool(game, Stamps);
    chooseFromList(game, "Draw_brush2.png");
    const std::vector<Vec2> under = blankAlong(frame(), {280, 640}, {320, 640});
    game.tap({300, 640});
    game.shot("painting_stamps");
    // A stamp has gaps, so not every point need change: of 41 blank points, at most 19 may stay
    // blank.
    EXPECT_LT(countColoured(frame(), under, kPage), std::ssize(under) / 2);

    chooseTool(game, Stickers);
    chooseFromList(game, "Draw_sticker2.png");
    game.press({300, 760});
    game.slide({420, 700});
    game.lift();
    game.wait(0.3);
    const Node* placed = placedSticker(game, "Draw_sticker2.png");
    // The pointer is tested first, so a missing sticker fails the check and is not dereferenced.
    EXPECT_TRUE(placed && placed->position() == (Vec2{420, 700}));
    game.shot("painting_mid_play");
    return under;
}

void resetThePage(Play& game, const std::vector<Vec2>& painted, const std::vector<Vec2>& underTheStamp)
{
    chooseTool(game, Reset);
    game.shot("painting_reset_dialog");
    game.tap(game.where("Pop_Done.png"));
    game.wait(1);
    EXPECT_FALSE(placedSticker(game, "Draw_sticker2.png"));
    const Image cleared = frame();
    EXPECT_EQ(countColoured(cleared, painted, kPage), std::ssize(painted));
    EXPECT_EQ(countColoured(cleared, underTheStamp, kPage), std::ssize(underTheStamp));
    EXPECT_TRUE(game.sees("Draw_sizepanel.png"));

    // No tool is chosen here: the reset must have handed back the pencil, or its list would not be
    // out.
    choosePencil(game, 4);
    const std::vector<Vec2> stroke = blankAlong(cleared, {200, 400}, {450, 420});
    game.drag({200, 400}, {450, 420});
    EXPECT_EQ(countColoured(frame(), stroke, kOrange), std::ssize(stroke));
    game.shot("painting_finished");
}

}  // namespace

void playPainting_view(Play& game)
{
    game.forget();
    game.shot("painting_start");
    startAfresh(game);
    const std::vector<Vec2> painted = colourAndRubOut(game);
    // The stamping is an argument of this call, so it is done before the reset begins.
    resetThePage(game, painted, stampAndStick(game));
    game.tap(game.where("Setting_Back.png"));
    game.waitUntil([&] { return !stage().isFading(); });
}

}  // namespace game
