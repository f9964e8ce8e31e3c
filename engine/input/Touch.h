// Touches and keys, and the callbacks by which a node hears of them.
#pragma once

#include <functional>

#include "engine/render/Geometry.h"

namespace engine {

/// A plain value, safe to keep. Points are in the window's design units.
struct Touch {
    int finger = 0;
    Vec2 point;
    Vec2 previous;
};

/// The first listener, from the topmost node down, whose `began` accepts a touch owns that finger until it lifts.
struct TouchListener {
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
};

enum class Key { Other = 0, Back = 6 };

/// Called when a key is released.
using KeyListener = std::function<void(Key)>;

}  // namespace engine
