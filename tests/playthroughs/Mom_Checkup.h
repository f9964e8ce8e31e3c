// Playing the mother's check-up.
#pragma once

#include "tests/support/Play.h"

namespace game {

void playMom_Checkup(Play& game);

namespace checkup {

enum Tool { kThermometer = 1, kIceBag, kTissue, kStethoscope, kMedicine, kWater, kCuff, kGel, kProbe, kBirth };

/// On the cuff, once it lies on her arm.
constexpr Vec2 kBulb{690, 420};

Node& thumb(const Play& game, int tool);

/// The tool whose turn it is.
int currentTool(const Play& game);

/// Waits for its thumb to be in reach, and presses it.
void pickUp(Play& game, int tool);

/// Brings the held tool to its target, and rubs there until the condition holds.
void apply(Play& game, int tool, const std::function<bool()>& until);

/// Once no tool is held or at work: only the thumb whose turn it is is lit, its group of thumbs is on the table, no
/// tool nor ring shows but the cuff on her arm with the hand pointing at it, and the monitor is in for the probe.
void expectShownAsItIs(const Play& game);

/// Uses whichever tools come before that one.
void playUpTo(Play& game, int tool);

}  // namespace checkup
}  // namespace game
