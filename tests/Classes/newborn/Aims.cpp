#include "tests/Classes/newborn/Aims.h"

namespace game {

Vec2 endOf(const Ink& ink, Vec2 direction, float depth)
{
    const float unitsPerPixel = windowSize().x / static_cast<float>(ink.width);
    const auto along = [&](int column, int row) {
        return (static_cast<float>(column) * direction.x + static_cast<float>(row) * direction.y) * unitsPerPixel;
    };
    float furthest = -1e9;
    for (int row = 0; row < ink.height; ++row)
        for (int column = 0; column < ink.width; ++column)
            if (ink.pixels[static_cast<size_t>(row) * ink.width + column])
                furthest = std::max(furthest, along(column, row));
    float left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (int row = 0; row < ink.height; ++row)
        for (int column = 0; column < ink.width; ++column)
            if (ink.pixels[static_cast<size_t>(row) * ink.width + column] && along(column, row) >= furthest - depth) {
                left = std::min(left, static_cast<float>(column)), right = std::max(right, column + 1.f);
                bottom = std::min(bottom, static_cast<float>(row)), top = std::max(top, row + 1.f);
            }
    return Vec2{left + right, bottom + top} * (unitsPerPixel / 2);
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

bool bringFromBelow(Play& game, Vec2 aim, Vec2 grip, const std::function<bool()>& taken, float below)
{
    const Vec2 finger = aim - grip;
    float y = finger.y - below;
    game.slide({finger.x, y});
    while (!taken()) {
        if (y >= finger.y)
            return false;
        y = std::min(y + 6, finger.y);
        game.move({finger.x, y});
    }
    return true;
}

}  // namespace game
