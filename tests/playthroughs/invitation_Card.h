#pragma once

#include "tests/support/Play.h"

namespace game {

/// From the scene just opened until the level is complete.
void playInvitation(Play& game);

namespace invitation {

enum Step { kPaper = 1, kPattern, kCorners, kTitle, kStickers, kText };

/// Taps the step's button and waits for its options.
void openStep(Play& game, Step step);

/// In the sticker step: taps a thumbnail that is in view, and returns the new sticker.
Node& placeSticker(Play& game, int number);

/// Taps the colour at that place, from 0, among those in view.
void tapColour(Play& game, size_t place);

/// The text on the card; the editor has its own.
Label& cardText(Play& game);

}  // namespace invitation
}  // namespace game
