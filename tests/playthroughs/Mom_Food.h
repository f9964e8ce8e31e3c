// Playing the meal, and the juice maker that it opens.
#pragma once

#include "tests/support/Play.h"

namespace game {

void playMom_Food(Play& game);

namespace meal {

constexpr Vec2 kMouth{379, 707}, kPlate{683.5, 370}, kJar{673, 410.5};

enum Menu { kFruits = 1, kJuices, kCoconuts, kDishes };

/// Until its list is at rest.
void openMenu(Play& game, Menu menu);

/// Scrolls the open list until the thumbnail is in reach, and says where it is.
Vec2 scrollTo(Play& game, const std::string& thumbnail);

/// Until the item has landed on the plate, or the juice maker is open.
void pick(Play& game, const std::string& thumbnail);

/// Carries it from the plate to the mother's mouth.
void feed(Play& game, const std::string& item);

/// In the juice maker: the vegetables that the board shows, from left to right.
std::vector<int> recipe(const Play& game);

Vec2 shelfOf(const Play& game, int veg);

/// In the juice maker: all that has to be done before the button can be pressed.
void fillAndCloseJar(Play& game);

/// If the juice maker is open: makes what is left of its juice, and waits for the meal to come back.
void finishJuice(Play& game);

}  // namespace meal
}  // namespace game
