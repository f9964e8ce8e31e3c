#include "Classes/nursery/Drawn.h"

#include "Classes/mother/HitDetectHelper.h"

namespace game {

bool isDrawnNear(Sprite& sprite, Vec2 windowPoint)
{
    constexpr float kFingertip = 8;
    for (const Vec2 off :
         {Vec2{}, Vec2{kFingertip, 0}, Vec2{-kFingertip, 0}, Vec2{0, kFingertip}, Vec2{0, -kFingertip}})
        if (const Vec2 at = windowPoint + off;
            sprite.isUnder(at) && HitDetectHelper::hitTest(&sprite, sprite.toLocal(at) * sprite.scale().x))
            return true;
    return false;
}

}  // namespace game
