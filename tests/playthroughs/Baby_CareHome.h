// Playing care at home.
#pragma once

#include "tests/support/Play.h"

namespace game {

void playBaby_CareHome(Play& game);

namespace care {

enum Category { kPacifiers = 1, kDiapers, kToys, kLotion, kPowder, kMilk };

constexpr Vec2 kBarNext{735, 55}, kBarPrev{36, 55}, kItemsNext{690, 220};
constexpr Vec2 kBoyMouth{558, 619}, kGirlMouth{195, 619}, kBoyHips{560, 500}, kGirlHips{200, 500};

Skeleton& boy(const Play& game);
Skeleton& girl(const Play& game);

/// Flips the bar if need be, and says where the category's thumbnail is.
Vec2 turnTo(Play& game, Category category);

/// Until its items are at rest.
void open(Play& game, Category category);

/// Until the baby starts to drink.
void giveMilk(Play& game, Vec2 mouth);

/// With the bottle in the hand: drops lotion on the first `count` of the sixteen spots, the boy's first.
void dropLotion(Play& game, size_t count = 16);

/// From the bar until the hand has come for the rubbing.
void giveLotionButTheRubbing(Play& game);

/// From the bar to the hand's leaving.
void giveLotion(Play& game);

}  // namespace care
}  // namespace game
