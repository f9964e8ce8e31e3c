#include "Classes/nursery/Drawn.h"

#include <cmath>
#include <numbers>

#include "Classes/mother/HitDetectHelper.h"

namespace game {

bool isDrawnNear(Sprite& sprite, Vec2 windowPoint)
{
    const auto isDrawnAt = [&sprite](Vec2 at) { return HitDetectHelper::isDrawnAt(sprite, at); };
    if (isDrawnAt(windowPoint))
        return true;
    // Round the fingertip, which also covers the hollows of a shape such as a crescent moon.
    constexpr float kFingertip = 20;
    constexpr int kAround = 8;
    for (int step = 0; step < kAround; ++step) {
        const double turn = step * 2 * std::numbers::pi / kAround;
        const Vec2 off{static_cast<float>(std::cos(turn)) * kFingertip,
                       static_cast<float>(std::sin(turn)) * kFingertip};
        if (isDrawnAt(windowPoint + off))
            return true;
    }
    return false;
}

}  // namespace game
