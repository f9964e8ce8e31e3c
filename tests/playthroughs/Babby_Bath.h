// Playing the twins' bath.
#pragma once

#include "tests/support/Play.h"

namespace game {

void playBabby_Bath(Play& game);

namespace bath {

constexpr Vec2 kNextArrow{735, 179}, kPrevArrow{36, 179};

/// Until the germ popup is open for a twin whose hands are still dusty.
void inspect(Play& game);

/// Until the popup has closed.
void tapGerms(Play& game);

/// Whatever is left of both inspections, until the washing tools are at rest.
void clearGerms(Play& game);

/// Until the toys are at rest.
void openToyPage(Play& game);

/// The toy in the thought bubble that shows, or 0.
int wishedToy(const Play& game);

Vec2 placeOfToy(int toy);

/// Carries the wished toy to a ring and lets go. No time passes afterwards.
void grantWish(Play& game);

}  // namespace bath
}  // namespace game
