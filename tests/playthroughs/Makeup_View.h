// Level 2, played by touch.
#pragma once

#include "tests/support/Play.h"

namespace game {

namespace makeup {

/// Each of these waits until the bar and the list have come to rest.
void turnPage(Play& game, const char* arrow = "Panel_next.png");
/// Turns the bar to the page that holds the category's button.
void showCategory(Play& game, const char* button);
void openCategory(Play& game, const char* button);

/// Puts on the first `count` of the playthrough's looks, one from each category.
void applyLooks(Play& game, size_t count);

/// Scrolls the open list to the item, and taps it.
void pick(Play& game, const std::string& thumb);

}  // namespace makeup

void playMakeup(Play& game);

}  // namespace game
