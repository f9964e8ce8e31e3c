// Level 16 by touch alone, and the steps that it is made of.
#pragma once

#include "tests/support/Play.h"

namespace game {

/// From the scene just opened, or from wherever small hands left it, until the level is complete.
void playSleep_View(Play& game);

namespace bedtime {

constexpr Vec2 kLamp{214.5, 861.5}, kMusicBox{592, 951};

/// The blanket of the baby who shivers, or null once both are covered.
Node* shiveringBabysBlanket(const Play& game);

/// Taps the part of the blanket that shows above the bed's front.
void tapBlanket(Play& game, const Node& blanket);

void coverTwins(Play& game);

/// Counted from 1, in the order in which they were made.
Skeleton& mosquito(const Play& game, int number);
bool hasArrived(const Skeleton& mosquito);

/// Waits for the mosquito to arrive and taps it where it is.
void swat(Play& game, int number);

/// Until the table with the toys is up.
void swatMosquitoes(Play& game);

void chooseToy(Play& game, int toy);

}  // namespace bedtime
}  // namespace game
