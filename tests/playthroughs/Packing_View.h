// Packing the toys.
#pragma once

#include "tests/support/Play.h"

namespace game {

void playPacking_View(Play& game);

namespace packing {

/// The middle of the suitcase's open mouth.
constexpr Vec2 kMouth{598.5, 241};

Node& toy(const Play& game, int number);

/// The toys whose thumbnails show on the strip, from left to right.
std::vector<int> listedToys(const Play& game);

/// Once nothing is held or moving: each toy lies where it was, full size with its shadow, or packed; the strip lists
/// five loose toys, or all that are left, at full size.
void expectShownAsItIs(const Play& game);

/// Waits until the toy is still, then carries it by the middle of what shows of it to the point and lets go.
void carry(Play& game, int number, Vec2 to = kMouth);

}  // namespace packing
}  // namespace game
