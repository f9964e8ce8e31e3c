/*
 * Turns the drawn ink of a target into points where a finger lands, and steers a held thing onto
 * them. The functions read an `Ink`, a mask of pixels with its box in window units, and give
 * points on the drawing, near its rim or clearly beside it. For a held tool, `partOf` cuts out its
 * far end, `endOf` takes the middle of that, and `Grip::from` makes it an offset from the finger.
 * `bringIn` subtracts that offset from an aim to learn where the finger must go. Where a target
 * shows too little, many of these fail the test but still return, so the caller runs on.
 */
#include "tests/support/Aim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

// The number wraps round the aims that are left: with four on the ink, aim 5 gives 5 % 4 = 1, the
// second. The early return also keeps the remainder from dividing by zero.
Vec2 aimAt(const Ink& ink, size_t aim)
{
    const std::vector<Vec2> aims = ink.aims();
    if (aims.empty()) {
        ADD_FAILURE() << "nothing of the target shows on its middle third";
        return ink.box.centre();
    }
    return aims[aim % aims.size()];
}

std::vector<Vec2> aimsOn(const Ink& ink)
{
    std::vector<Vec2> aims = ink.aims();
    EXPECT_FALSE(aims.empty()) << "nothing of the target shows on its middle third";
    return aims;
}

std::vector<Vec2> rimOf(const Ink& drawn, float inset)
{
    const Rect box = drawn.box;
    const Vec2 middle = box.centre();
    // From each side inwards, to a fifth of the way across: where a picture's rim blends into what lies behind it, the
    // first of its ink there.
    const std::array<std::pair<Vec2, Vec2>, 4> sides{{{{box.x, middle.y}, {1, 0}},
                                                      {{box.right(), middle.y}, {-1, 0}},
                                                      {{middle.x, box.y}, {0, 1}},
                                                      {{middle.x, box.top()}, {0, -1}}}};
    std::vector<Vec2> points;
    for (const auto& [edge, inwards] : sides) {
        const float across = inwards.x != 0 ? box.width : box.height;
        // The larger bound gives even a small box one try: 20 units across, a fifth is 4, so only
        // the point 6 units in is tested. At 100 units across the search runs from 6 to 20. A side
        // without ink in that stretch adds no point, so the result may hold fewer than four.
        for (float in = inset; in <= std::max(inset, across / 5); ++in)
            if (const Vec2 point = edge + inwards * in; drawn.covers(point)) {
                points.push_back(point);
                break;
            }
    }
    return points;
}

std::vector<Vec2> aimsAndRimOn(const Ink& drawn)
{
    std::vector<Vec2> points = drawn.aims();
    // The rim points come after the aims, so walking the numbers in `aimOn` tries the middle of
    // the drawing first.
    std::ranges::copy(rimOf(drawn), std::back_inserter(points));
    EXPECT_FALSE(points.empty()) << "nothing of the target shows where a child aims";
    return points;
}

Vec2 aimOn(const Ink& drawn, size_t aim)
{
    const std::vector<Vec2> aims = aimsAndRimOn(drawn);
    // An empty list has already failed the test in `aimsAndRimOn`; the box's middle only gives the
    // caller a point to go on with.
    return aims.empty() ? drawn.box.centre() : aims[aim % aims.size()];
}

Vec2 aimOrEdgeAt(const Ink& ink, size_t aim, float depth)
{
    if (aim < 5)
        return aimAt(ink, aim);
    const std::array<Vec2, 4> sides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    // Aim 5 gives (5 - 5) % 4 = 0, the left edge, and 8 the upper one; 9 starts again at the left.
    return endOf(ink, sides[(aim - 5) % sides.size()], depth);
}

std::vector<Vec2> aimsWithin(const Ink& drawn)
{
    EXPECT_TRUE(drawn.box.hasArea()) << "nothing of the target shows";
    const Rect middle = drawn.middleThird();
    return {drawn.box.centre(),
            {middle.x, middle.y},
            {middle.right(), middle.y},
            {middle.x, middle.top()},
            {middle.right(), middle.top()}};
}

std::array<Vec2, 4> nearEdgesOf(const Ink& drawn, float inset)
{
    EXPECT_TRUE(drawn.box.hasArea()) << "nothing of the target shows";
    const Rect box = drawn.box;
    const Vec2 middle = box.centre();
    return {Vec2{box.x + inset, middle.y},
            {box.right() - inset, middle.y},
            {middle.x, box.y + inset},
            {middle.x, box.top() - inset}};
}

std::vector<Vec2> withEdges(std::vector<Vec2> aims, const Ink& drawn, float inset)
{
    std::ranges::copy(nearEdgesOf(drawn, inset), std::back_inserter(aims));
    return aims;
}

std::vector<Vec2> besideInWindow(const Ink& drawn, float gap)
{
    // The comparisons below are strict, so a point exactly on the window's edge is left out as
    // well.
    const Rect window = Rect::of(windowSize());
    std::vector<Vec2> points;
    for (const Vec2 point : besideOf(drawn, gap))
        if (point.x > window.x && point.y > window.y && point.x < window.right() && point.y < window.top())
            points.push_back(point);
    return points;
}

std::array<Vec2, 4> besideOf(const Ink& drawn, float gap)
{
    EXPECT_TRUE(drawn.box.hasArea()) << "nothing of the target shows";
    const Rect box = drawn.box;
    const Vec2 middle = box.centre();
    return {Vec2{box.x - gap, middle.y},
            {box.right() + gap, middle.y},
            {middle.x, box.y - gap},
            {middle.x, box.top() + gap}};
}

std::array<Vec2, 4> besideOutlineOf(const Ink& drawn, float gap)
{
    std::array<Vec2, 4> points;
    // A depth of 1 unit keeps just the outermost sliver on each side. The point then lies level
    // with that furthest ink, wherever it is, and not level with the middle of the box.
    std::ranges::transform(std::array<Vec2, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}, points.begin(),
                           [&](Vec2 side) { return endOf(drawn, side, 1) + side * gap; });
    return points;
}

Vec2 awayFrom(const Ink& drawn, Vec2 beside, Vec2 grip)
{
    const Vec2 off = beside - drawn.box.centre();
    // The longer part of the offset decides the side. A point 65 units right of the centre and
    // level with it gives {1, 0}.
    const Vec2 side =
        std::abs(off.x) > std::abs(off.y) ? Vec2{off.x > 0 ? 1.f : -1.f, 0} : Vec2{0, off.y > 0 ? 1.f : -1.f};
    // This is where `bringIn` will first put the finger, so the grip has to be taken off here too.
    // With no grip and a point at x = 700 in a window 768 wide, a run-up to the right would start
    // at 860, outside, and the approach from below is taken instead.
    const Vec2 runUp = beside - grip + side * kRunUp;
    return Rect::of(windowSize()).contains(runUp) ? side : Vec2{0, -1};
}

std::vector<Vec2> besideOfAlone(const Ink& drawn, const std::vector<Ink>& others, float gap)
{
    // Each other box is grown by `gap` on all four sides. A box without area is passed over, or a
    // thing that doesn't show would still block the points around its empty box.
    const auto isNear = [gap](const Ink& other, Vec2 point) {
        const Rect box = other.box;
        return box.hasArea() &&
               Rect{box.x - gap, box.y - gap, box.width + 2 * gap, box.height + 2 * gap}.contains(point);
    };
    std::vector<Vec2> alone;
    for (const Vec2 point : besideOf(drawn, gap))
        if (Rect::of(windowSize()).contains(point) &&
            std::ranges::none_of(others, [&](const Ink& other) { return isNear(other, point); }))
            alone.push_back(point);
    EXPECT_FALSE(alone.empty()) << "something else lies on every side";
    return alone;
}

Ink partOf(const Ink& ink, Vec2 direction, float depth)
{
    // One scale serves both axes, taken from the widths, so the ink must have the window's
    // proportions.
    const float unitsPerPixel = windowSize().x / static_cast<float>(ink.width);
    // How far a pixel lies along `direction`, in window units as long as `direction` has length 1.
    // Rows count upwards from the bottom, as `Ink` stores them, so {0, 1} means up.
    const auto along = [&](size_t pixel) {
        const auto row = static_cast<float>(pixel / ink.width), column = static_cast<float>(pixel % ink.width);
        return (column * direction.x + row * direction.y) * unitsPerPixel;
    };
    float furthest = -1e9;
    for (size_t pixel = 0; pixel < ink.pixels.size(); ++pixel)
        if (ink.pixels[pixel])
            furthest = std::max(furthest, along(pixel));

    Ink part = ink;
    float left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (size_t pixel = 0; pixel < ink.pixels.size(); ++pixel) {
        // With the furthest ink at 300 and a depth of 8, pixels from 292 on stay. The comparison
        // includes the bound, so a depth of 0 still keeps the furthest pixels themselves.
        part.pixels[pixel] = ink.pixels[pixel] && along(pixel) >= furthest - depth;
        if (!part.pixels[pixel])
            continue;
        const auto row = static_cast<float>(pixel / ink.width), column = static_cast<float>(pixel % ink.width);
        // The + 1 takes in the whole of the last pixel, so that a part one pixel wide still has an
        // area.
        left = std::min(left, column), right = std::max(right, column + 1);
        bottom = std::min(bottom, row), top = std::max(top, row + 1);
    }
    // Without any ink the bounds keep their starting values, with right below left, and the empty
    // box lets `endOf` notice it.
    part.box = right < left ? Rect{}
                            : Rect{left * unitsPerPixel, bottom * unitsPerPixel, (right - left) * unitsPerPixel,
                                   (top - bottom) * unitsPerPixel};
    return part;
}

// The result is the middle of the part's box, which need not lie on the ink itself.
Vec2 endOf(const Ink& ink, Vec2 direction, float depth)
{
    const Ink part = partOf(ink, direction, depth);
    EXPECT_TRUE(part.box.hasArea()) << "nothing of the held thing shows";
    return part.box.centre();
}

Vec2 Grip::from(const Ink& held, Vec2 finger) const
{
    // A depth of 0 means the middle of the whole picture, and then `direction` is not used.
    const Vec2 end = depth > 0 ? endOf(held, direction, depth) : held.box.centre();
    // With the end at (300, 400) and the finger at (280, 350) the grip is (20, 50). To bring that
    // end to (500, 500), `bringIn` sends the finger to (480, 450).
    return end - finger;
}

bool bringIn(Play& game, Vec2 aim, Vec2 grip, const std::function<bool()>& taken, Vec2 side)
{
    constexpr int kCircles = 40;
    constexpr float kWobble = 3;
    const Vec2 finger = aim - grip;
    // Both the aim and this start must leave the finger inside the window, since `Play::move`
    // fails the test otherwise; `awayFrom` picks a side with that in mind.
    game.move(finger + side * kRunUp);  // In one move, so that the way there crosses nothing either.
    if (taken()) {
        ADD_FAILURE() << "taken already " << kRunUp << " units off the aim";
        return true;
    }
    game.move(finger);
    for (int step = 0; step < kCircles && !taken(); ++step) {
        // Eight steps make one circle, so the 40 steps rub round five times at most.
        const double turn = step * std::numbers::pi / 4;
        game.move(finger + Vec2{static_cast<float>(std::cos(turn)), static_cast<float>(std::sin(turn))} * kWobble);
    }
    // Asked once more, because the last move of the loop may be the one that counts.
    return taken();
}

}  // namespace game
