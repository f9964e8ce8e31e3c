// A particle system. It has no size: its box is the point at its position.
//
// It stands still while hidden. Once spent it stays in the tree, where an action may still run on it, but takes no time
// and holds no buffers.
#pragma once

#include <random>

#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

/// What particles in flight hold on to when their emitter moves.
enum class Drift { InWindow, WithParent };

class Particles : public Node {
public:
    Particles(const std::string& file, Drift drift);

    const std::string& file() const { return recipe->file; }
    size_t count() const { return alive.size(); }

private:
    struct Particle {
        Vec2 birthplace;  ///< Where the emitter was, in the space that `drift` names.
        Vec2 offset, velocity;
        float age, life, size, rotation, spin;
        Colour colour;
    };

    void update(double seconds) override;
    void draw(Renderer& renderer, const Transform& toTarget) override;
    bool drawsNothing() const override { return alive.empty(); }
    void emit(float seconds);
    Particle spawn(Vec2 birthplace);
    float pick(ParticleRecipe::Range range);

    Ref<const ParticleRecipe> recipe;
    Drift drift;
    std::minstd_rand dice;
    std::vector<Particle> alive;
    float age = 0;
    float owed;  ///< Particles due to be born.
    std::optional<Vec2> lastPlace;
};

inline Ref<Particles> particles(const std::string& file, Drift drift = Drift::InWindow)
{
    return std::make_shared<Particles>(file, drift);
}

}  // namespace engine
