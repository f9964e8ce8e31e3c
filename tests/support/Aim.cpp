#include "tests/support/Aim.h"

#include <cmath>
#include <numbers>

namespace game {

Vec2 aimAt(const Ink& ink, size_t aim)
{
    const std::vector<Vec2> aims = ink.aims();
    if (aims.empty()) {
        ADD_FAILURE() << "nothing of the target shows on its middle third";
        return ink.box.centre();
    }
    return aims[aim % aims.size()];
}

Vec2 aimOrEdgeAt(const Ink& ink, size_t aim, float depth)
{
    if (aim < 5)
        return aimAt(ink, aim);
    const std::array<Vec2, 4> sides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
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

Ink partOf(const Ink& ink, Vec2 direction, float depth)
{
    const float unitsPerPixel = windowSize().x / static_cast<float>(ink.width);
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
        part.pixels[pixel] = ink.pixels[pixel] && along(pixel) >= furthest - depth;
        if (!part.pixels[pixel])
            continue;
        const auto row = static_cast<float>(pixel / ink.width), column = static_cast<float>(pixel % ink.width);
        left = std::min(left, column), right = std::max(right, column + 1);
        bottom = std::min(bottom, row), top = std::max(top, row + 1);
    }
    part.box = right < left ? Rect{}
                            : Rect{left * unitsPerPixel, bottom * unitsPerPixel, (right - left) * unitsPerPixel,
                                   (top - bottom) * unitsPerPixel};
    return part;
}

Vec2 endOf(const Ink& ink, Vec2 direction, float depth)
{
    const Ink part = partOf(ink, direction, depth);
    EXPECT_TRUE(part.box.hasArea()) << "nothing of the held thing shows";
    return part.box.centre();
}

Vec2 Grip::from(const Ink& held, Vec2 finger) const
{
    const Vec2 end = depth > 0 ? endOf(held, direction, depth) : held.box.centre();
    return end - finger;
}

bool bringIn(Play& game, Vec2 aim, Vec2 grip, const std::function<bool()>& taken, Vec2 side)
{
    constexpr int kCircles = 40;
    constexpr float kWobble = 3;
    const Vec2 finger = aim - grip;
    game.slide(finger + side * kRunUp);
    if (taken()) {
        ADD_FAILURE() << "taken already " << kRunUp << " units off the aim";
        return true;
    }
    game.move(finger);
    for (int step = 0; step < kCircles && !taken(); ++step) {
        const double turn = step * std::numbers::pi / 4;
        game.move(finger + Vec2{static_cast<float>(std::cos(turn)), static_cast<float>(std::sin(turn))} * kWobble);
    }
    return taken();
}

bool slideIn(Play& game, Vec2 aim, Vec2 grip, const std::function<bool()>& taken, Vec2 side)
{
    constexpr float kStep = 6;
    const Vec2 finger = aim - grip;
    game.slide(finger + side * kRunUp);
    for (float left = kRunUp; !taken(); left = std::max(left - kStep, 0.f)) {
        if (left == 0)
            return false;
        game.move(finger + side * std::max(left - kStep, 0.f));
    }
    return true;
}

}  // namespace game
