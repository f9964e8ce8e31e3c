// Playing dress-up.
#pragma once

#include "Classes/common/Wardrobe.h"
#include "tests/support/Play.h"

namespace game {

void playBaby_Dressup(Play& game);

namespace dressup {

constexpr Vec2 kSwitchButton{384, 950};

Skeleton& baby(const Play& game);

/// The category's button on the left.
Vec2 categoryButton(int category);

/// Item 1-5 of the open category, on the right.
Vec2 itemSpot(int item);

/// Opens the category if need be, taps the item and waits for it to be worn, or taken off.
void choose(Play& game, int category, int item);

/// Chooses each item of the outfit that is not 0, the dress first, as a child would.
void dress(Play& game, const Outfit& outfit);

/// Waits out the voice and then taps the switch button, until the other twin stands there.
void switchTwins(Play& game);

}  // namespace dressup
}  // namespace game
