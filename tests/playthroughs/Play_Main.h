// Playing the learning hub.
#pragma once

#include "tests/support/Play.h"

namespace game {

void playPlay_Main(Play& game);

namespace hub {

constexpr Vec2 kSwitchButton{384, 950}, kBall{90, 380};

Skeleton& baby(const Play& game);

/// Game 1-4's picture.
Vec2 gameButton(int game);

/// Taps the game's picture and comes back to the hub, by the game's back key if it opened.
void visit(Play& game, int which);

/// From a game that the hub opened, by its back key.
void comeBack(Play& game);

void switchTwins(Play& game);

}  // namespace hub
}  // namespace game
