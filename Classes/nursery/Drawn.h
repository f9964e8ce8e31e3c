// Whether a touch lands on what is drawn of a sprite, rather than anywhere in its picture: some pictures leave room
// around what they show, a slim post in a wide thumbnail or a closed box under the room for its open lid.
#pragma once

#include "Classes/common/Toolkit.h"

namespace game {

/// On the sprite's drawn pixels, or within a fingertip of them. The sprite may be scaled, uniformly, but not turned.
bool isDrawnNear(Sprite& sprite, Vec2 windowPoint);

}  // namespace game
