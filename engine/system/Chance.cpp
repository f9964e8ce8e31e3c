/*
 * Yields 32-bit numbers: a repeatable sequence if seeded, otherwise whatever arc4random gives.
 */
#include "engine/system/Chance.h"

#include <cstdlib>

namespace engine {

Chance::Chance(std::optional<uint32_t> seed)
{
    if (seed)
        seeded.emplace(*seed);
}

uint32_t Chance::next()
{
    return seeded ? static_cast<uint32_t>((*seeded)()) : arc4random();
}

}  // namespace engine
