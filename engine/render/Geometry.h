// Points, boxes, transforms and colours. Design units, origin bottom left, y up; angles in degrees, clockwise.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

inline float distance(Vec2 a, Vec2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// A factor for each axis; one number stands for both.
struct Scale {
    float x, y;

    constexpr Scale(Number auto both) : Scale(both, both) {}
    constexpr Scale(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Scale&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect of(Vec2 size) { return {0, 0, size.x, size.y}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool hasArea() const { return width > 0 && height > 0; }

    /// Edges count. A box without area contains no point.
    constexpr bool contains(Vec2 p) const
    {
        return hasArea() && p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }

    /// Edges count, and a box without area does intersect one that covers it.
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }

    /// The part that lies in both; without area if there is none.
    Rect overlap(const Rect& other) const;

    /// The least box around both. One without area counts for nothing.
    Rect cover(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform shift(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }

    /// Scales, then turns clockwise, then moves.
    static Transform placing(Vec2 position, float rotation, Scale scale);

    constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the transformed one.
    Rect operator()(const Rect& box) const;

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;

    constexpr bool isFlat() const { return a * d == b * c; }

    /// The point that maps to `p`. A flat transform has none: the answer then lies in no box and near no point.
    Vec2 undo(Vec2 p) const;
};

struct Colour {
    uint8_t red = 255, green = 255, blue = 255;

    constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kGrey{166, 166, 166};
constexpr Colour kBlack{0, 0, 0};

}  // namespace engine
