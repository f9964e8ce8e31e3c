/*
 * Turns drawn pixels into points to aim at and steers a pressed finger by them. partOf cuts the
 * far end out of an ink mask, endOf takes the middle of that cut, and Grip::from makes it an
 * offset from the finger. bringIn subtracts such an offset from the aim, so that the held end and
 * not the finger meets it, and asks taken before each move on the way.
 */
#include "tests/Classes/newborn/Aims.h"

namespace game {

Ink partOf(const Ink& ink, Vec2 direction, float depth)
{
    // One scale serves rows and columns alike, so the mask is taken to span the window's width.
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
    // Without a drawn pixel right stays below left, and the box is empty.
    part.box = right < left ? Rect{}
                            : Rect{left * unitsPerPixel, bottom * unitsPerPixel, (right - left) * unitsPerPixel,
                                   (top - bottom) * unitsPerPixel};
    return part;
}

Vec2 endOf(const Ink& ink, Vec2 direction, float depth)
{
    return partOf(ink, direction, depth).box.centre();
}

std::vector<Vec2> aimsWithin(const Ink& drawn)
{
    const Rect middle = drawn.middleThird();
    return {drawn.box.centre(),
            {middle.x, middle.y},
            {middle.right(), middle.y},
            {middle.x, middle.top()},
            {middle.right(), middle.top()}};
}

Vec2 Grip::from(const Ink& held, Vec2 finger) const
{
    const Vec2 end = depth > 0 ? endOf(held, direction, depth) : held.box.centre();
    return end - finger;
}

bool bringIn(Play& game, Vec2 aim, Vec2 grip, const std::function<bool()>& taken, Vec2 side)
{
    constexpr float kRunUp = 160, kStep = 6;
    const Vec2 finger = aim - grip;
    game.slide(finger + side * kRunUp);
    // The distance left runs 160, 154 and so on to 4, then 0, where taken is asked once more
    // before giving up.
    for (float left = kRunUp; !taken(); left = std::max(left - kStep, 0.f)) {
        if (left == 0)
            return false;
        game.move(finger + side * std::max(left - kStep, 0.f));
    }
    return true;
}

}  // namespace game
