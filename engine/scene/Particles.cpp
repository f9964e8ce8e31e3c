/*
 * Ages, moves, bears and draws the particles of one emitter. Each update first moves the living
 * and drops the dead, then emits new ones, and once the recipe's duration is over and none are
 * left it asks for no more updates. Particles remember where they were born, and `draw` uses that
 * to keep them there while the emitter moves on.
 */
#include "engine/scene/Particles.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/system/Chance.h"

namespace engine {

// A system draws once from the game's chance, so that its look has no say in how a seeded game goes.
Particles::Particles(const std::string& file, Drift drift)
    : recipe(ParticleRecipe::named(file)), drift(drift), dice(chance().next()), owed(recipe->burst)
{
    setUpdating(true);
}

void Particles::update(double seconds)
{
    if (!isShown())
        return;
    const auto step = static_cast<float>(seconds);
    // An exponential, so that drag alone slows by the same factor whether a tenth of a second
    // comes as one step or two.
    const float slowing = std::exp(-recipe->drag * step);
    for (Particle& particle : alive) {
        particle.age += step;
        particle.velocity = (particle.velocity + recipe->gravity * step) * slowing;
        particle.offset += particle.velocity * step;
        particle.rotation += particle.spin * step;
    }
    std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.life; });

    // The age is still 0 at the first update, so a recipe with a duration of 0 gets its burst out.
    if (recipe->duration < 0 || age <= recipe->duration) {
        emit(step);
    } else if (alive.empty()) {
        alive.shrink_to_fit();
        setUpdating(false);
    }
    age += step;
}

// Births are spread over the way that the emitter has come, so that a fast one leaves an unbroken trail.
void Particles::emit(float seconds)
{
    const Vec2 here = drift == Drift::InWindow ? toWindow()(Vec2{}) : position();
    const Vec2 way = lastPlace.value_or(here) - here;
    // What is left below 1 carries over. At 50 a second and 60 frames a second, 0.83 is owed after
    // the first frame and none is born; the second makes it 1.67, and one is.
    for (owed += recipe->rate * seconds; owed >= 1; --owed)
        alive.push_back(spawn(here + way * pick({0, 1})));
    lastPlace = here;
}

float Particles::pick(ParticleRecipe::Range range)
{
    return std::lerp(range.low, range.high, std::generate_canonical<float, 24>(dice));
}

Particles::Particle Particles::spawn(Vec2 birthplace)
{
    // Sine goes to x and cosine to y because the angle is clockwise from up: 90 degrees flies to
    // the right.
    const float heading = radians(pick(recipe->direction));
    return {.birthplace = birthplace,
            .offset = {recipe->area.x * pick({-.5, .5}), recipe->area.y * pick({-.5, .5})},
            .velocity = Vec2{std::sin(heading), std::cos(heading)} * pick(recipe->speed),
            .age = 0,
            .life = pick(recipe->life),
            .size = pick(recipe->size),
            .rotation = pick(recipe->rotation),
            .spin = pick(recipe->spin),
            .colour = recipe->colours[dice() % recipe->colours.size()]};
}

void Particles::draw(Renderer& renderer, const Transform& toTarget)
{
    if (alive.empty())
        return;
    const Vec2 picture = recipe->picture->size();
    const Transform birthSpace = drift == Drift::InWindow ? Transform{} : parent()->toWindow();
    const Vec2 here = toWindow()(Vec2{});
    for (const Particle& particle : alive) {
        const float lived = particle.age / particle.life;
        // The size is a width, so it is divided by the picture's. Size 20 with growth 2 is 30 wide
        // at half its life, a scale of 0.5 for a picture 60 wide.
        const float scale = particle.size * std::lerp(1.f, recipe->growth, lived) / picture.x;
        // A share of 0 never divides: the comparison fails first.
        const float fadedIn = lived < recipe->fadeIn ? lived / recipe->fadeIn : 1;
        const float fadedOut = 1 - lived < recipe->fadeOut ? (1 - lived) / recipe->fadeOut : 1;
        // The leftmost shift comes last and undoes the emitter's travel: born at x 100 with the
        // emitter now at 130, the particle is drawn 30 further left.
        const Transform placed = Transform::shift(birthSpace(particle.birthplace) - here) * toTarget *
                                 Transform::placing(particle.offset, particle.rotation, scale) *
                                 Transform::shift(-picture / 2);
        renderer.draw(recipe->picture, Rect::of(picture), placed, {particle.colour, fadedIn * fadedOut});
    }
}

}  // namespace engine
