// The pictures, fonts and particle recipes in memory. What no scene uses is freed at each change of scene.
#pragma once

#include "engine/system/Cache.h"

namespace engine {

class Font;
class Texture;
struct ParticleRecipe;

struct Library {
    Cache<Texture> pictures;
    Cache<Font> fonts;
    Cache<const ParticleRecipe> recipes;

    void trim()
    {
        recipes.trim();  // First, since recipes hold pictures.
        pictures.trim();
        fonts.trim();
    }
};

Library& library();

}  // namespace engine
