#pragma once

#include "tests/support/Play.h"

namespace game {

/// From the scene just opened until the level is complete.
void playInvitation(Play& game);

namespace invitation {

enum Step { kPaper = 1, kPattern, kCorners, kTitle, kStickers, kText };

/// The steps of the playthrough but the text.
void decorate(Play& game);
void addStickers(Play& game);

/// Moves to the middle of the card the stickers that lie over the step buttons.
void clearStepButtons(Play& game);

/// Once no finger is down: one step is current and only its options are at full size, at most one close badge shows,
/// at its size on the screen, no sticker off the card is kept, and the editor is open or shut as a whole.
void expectShownAsItIs(const Play& game);

/// Taps the step's button and waits for its options.
void openStep(Play& game, Step step);

/// In the sticker step: scrolls the strip back to its start if need be, taps the thumbnail, and returns the new
/// sticker.
Node& placeSticker(Play& game, int number);

/// Taps the colour at that place, from 0, among those in view.
void tapColour(Play& game, size_t place);

/// The text on the card; the editor has its own.
Label& cardText(Play& game);

}  // namespace invitation
}  // namespace game
