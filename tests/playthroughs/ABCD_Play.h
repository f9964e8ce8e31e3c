// The alphabet game by touch alone, and the steps that it is made of.
#pragma once

#include "tests/support/Play.h"

namespace game {

/// From the game just opened, or from wherever play has come to, until its finale has begun.
void playABCD_Play(Play& game);

namespace abcd_play {

constexpr int kLetters = 26;

std::string tile(int letter);
std::string picture(int letter);

/// The overlay that dims the board, whose opacity tells whether the popup is open.
Node& overlay(const Play& game);

/// No popup, and the board takes taps.
bool isAtRest(const Play& game);
void waitForRest(Play& game);

/// From the board at rest: taps the letter and waits until its six pictures have grown and can be chosen.
void ask(Play& game, int letter);

/// The letter that the open popup asks for, 0 if none is open.
int askedLetter(const Play& game);

/// The pictures offered in the popup, in the order they are drawn.
std::vector<Node*> offered(const Play& game);

/// Taps the picture of that letter in the popup.
void choose(Play& game, int letter);

}  // namespace abcd_play
}  // namespace game
