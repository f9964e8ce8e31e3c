// Level 2, played by touch.
#pragma once

#include "tests/support/Play.h"

namespace game {

namespace makeup {

/// Each of these waits until the bar and the list have come to rest.
void turnPage(Play& game, const char* arrow = "Panel_next.png");
void openCategory(Play& game, const char* button);

/// Scrolls the open list down to the item, and taps it.
void pick(Play& game, const std::string& thumb);

}  // namespace makeup

void playMakeup(Play& game);

}  // namespace game
