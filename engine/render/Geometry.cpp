/*
 * Works out overlaps and covers of boxes, and builds, joins, applies and inverts transforms.
 */
#include "engine/render/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::overlap(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Boxes that lie apart would get a negative size: 0 to 10 against 15 to 20 gives -5, which
    // becomes 0.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Rect Rect::cover(const Rect& other) const
{
    if (!other.hasArea())
        return *this;
    if (!hasArea())
        return other;
    const float left = std::min(x, other.x), bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Transform Transform::placing(Vec2 position, float rotation, Scale scale)
{
    const float cos = rotation == 0 ? 1 : std::cos(radians(rotation));
    const float sin = rotation == 0 ? 0 : std::sin(radians(rotation));
    // At 90 degrees and scale 1, this takes the point (0, 1) to (1, 0), plus the position.
    return {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Transform::operator()(const Rect& box) const
{
    // Follows the two sides as vectors: their negative parts move the corner, their absolute
    // values add up to the size. A box of 4 by 2 at the origin, turned by 90 degrees, has sides
    // (0, -4) and (2, 0), so it becomes x 0, y -4, width 2, height 4.
    const Vec2 corner = (*this)(Vec2{box.x, box.y});
    const Vec2 across = Vec2{a, b} * box.width;
    const Vec2 up = Vec2{c, d} * box.height;
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const
{
    const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Vec2 Transform::undo(Vec2 p) const
{
    if (isFlat())
        return {NAN, NAN};
    // The move was applied last, so it is taken off first.
    const Vec2 shifted = p - Vec2{tx, ty};
    return Vec2{d * shifted.x - c * shifted.y, a * shifted.y - b * shifted.x} / (a * d - b * c);
}

}  // namespace engine
