/*
 * Stacks three pictures at the glass's middle, all at z -1, and hands back the last for its caller
 * to fill upwards.
 */
#include "Classes/mother/JuiceGlass.h"

#include "Classes/common/GameState.h"

namespace game {

ProgressPicture* addGlassContents(Sprite& glass)
{
    const Setup behind{.at = glass.middle(), .z = -1};
    glass.add(sprite("Juice_Glass_Back.png"), behind);
    glass.add(sprite("Juice_Glass_Straw.png"), behind);
    return glass.add(progressPicture(numbered("Juice_Glass_Drink%d.png", GlassNo), Fill::Upwards), behind);
}

}  // namespace game
