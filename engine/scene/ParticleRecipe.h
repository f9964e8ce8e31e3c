// What a particle file says. The file is a property list with these names as its keys; a range or a vector is an array
// of two numbers, and a colour is a string "#rrggbb".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct ParticleRecipe {
    /// Each particle draws its own value between the two.
    struct Range {
        float low = 0, high = 0;
    };

    /// Shared with its other users. A missing or broken file is logged, and makes no particles.
    static std::shared_ptr<const ParticleRecipe> named(const std::string& file);

    std::string file;
    std::shared_ptr<Texture> picture;
    std::vector<Colour> colours;  ///< Each particle is tinted with one of them.

    int burst = 0;       ///< Particles born at the start.
    float rate = 0;      ///< Particles born each second after that,
    float duration = 0;  ///< for this long; without end if negative.
    Vec2 area;           ///< The box about the emitter in which they are born.

    Range life;
    Range direction;  ///< Degrees, clockwise from straight up.
    Range speed;
    Vec2 gravity;
    float drag = 0;  ///< The rate, per second, at which speed is lost.

    Range size;        ///< Width at birth,
    float growth = 1;  ///< and the factor on it at death.
    Range rotation;
    Range spin;  ///< Degrees per second.

    float fadeIn = 0, fadeOut = 0;  ///< Shares of the life.
};

}  // namespace engine
