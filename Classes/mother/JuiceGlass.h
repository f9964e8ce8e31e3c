// The glass that the juice maker fills and the meal serves.
#pragma once

#include "Classes/common/Toolkit.h"

namespace game {

/// Puts the back wall, the straw and the juice of `GlassNo` behind a glass's front. Returns the juice, at 0 per cent.
ProgressPicture* addGlassContents(Sprite& glass);

}  // namespace game
