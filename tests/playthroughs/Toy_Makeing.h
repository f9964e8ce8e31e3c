// Level 14 by touch alone, and the steps that it is made of.
#pragma once

#include "tests/support/Play.h"

namespace game {

/// From any state of the scene until the level is complete.
void playToy_Makeing(Play& game);

namespace toys {

enum Part { BodyColour = 1, Eyes, Nose, Mouth, Ribbon };

/// The button of the part, on the bar below.
Vec2 partButton(int part);

/// The place of choice 1-5 in the column on the left.
Vec2 choiceSpot(int item);

/// The thumbnail's picture and the picture that it gives the toy.
std::string thumbOf(int part, int item);
std::string pictureOf(int part, int item);

/// Taps the part's button and waits until its column has grown.
void selectPart(Play& game, int part);

/// Taps the choice of the part shown and waits until the toy has taken it and stands still again.
void choose(Play& game, int item);

}  // namespace toys
}  // namespace game
