// Playing the colour jars, and the steps that it is made of.
#pragma once

#include "tests/support/Play.h"

namespace game {

/// From any turn until the finale: every drop into the jar of its colour.
void playColor_Learn(Play& game);

namespace colour_jars {

constexpr std::array<const char*, 9> kNames{"Red", "Green", "Pink", "Blue", "Yellow", "Cyan", "Grey", "Black", "White"};
constexpr Vec2 kDrop{234.71, 223.47}, kNamePanel{529.81, 217.48}, kBackButton{46.55, 974.24};

/// The middle of the jar that holds colour n, 1-9.
Vec2 jar(int n);

/// Where a finger lets go for the drop to fall into the jar: it is judged 30 below the finger.
Vec2 aboveJar(int n);

/// The colour whose name the panel shows, or 0 if none is shown.
int askedColour(const Play& game);

/// The drop rests on the doily, grown or flown back, and can be taken.
bool dropIsReady(const Play& game);

/// Waits for that, and takes the drop there.
void carryDrop(Play& game, Vec2 to);

/// How many jars are full.
int fullJars(const Play& game);

}  // namespace colour_jars
}  // namespace game
