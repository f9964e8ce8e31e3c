// The spa, played by touch.
#pragma once

#include "tests/support/Play.h"

namespace game {

namespace spa {

/// Waits until the thumb is lit and at rest, and presses it.
void take(Play& game, std::string_view thumb);

/// Moves the pressed finger so that the tool's working end, at `reach` from it, goes round the face.
void rubFace(Play& game, Vec2 reach, const std::function<bool()>& until);

void wash(Play& game);
void applyMask(Play& game, int mask);
void padEyes(Play& game);
void pluckAndPop(Play& game);

/// One slice, on the eye that has none.
void layCucumber(Play& game);
void layCucumbers(Play& game);

/// Takes the steamer and steams her face until it is fully steamed; the finger stays down.
void steamFace(Play& game);
/// Brings the steamer over her eyes, which lets the slices fall, and lets go of it.
void clearEyes(Play& game);

/// From the start, plays the steps before that one (1 to 5): washing, the two masks, and the eyes, brows and spots.
void playToStep(Play& game, int step);

/// From whatever state the spa is in, uses each tool whose turn it is until the level is complete.
void playOn(Play& game);

/// As `playOn`, and first shows each lit thumb, at rest, to `beforeUse`.
void playOnShowing(Play& game, const std::function<void(std::string_view thumb)>& beforeUse);

}  // namespace spa

void playSpa(Play& game);

}  // namespace game
