// Level 8 by touch alone, and the steps that it is made of.
#pragma once

#include "tests/support/Play.h"

namespace game {

/// From wherever the scene stands until the level is complete; a fresh scene is also looked at on the way.
void playCardle_Decoration(Play& game);

namespace cradles {

constexpr Vec2 kCradleA{189, 532}, kCradleB{569, 532};
constexpr Numbered<Vec2, 4> kSnapSpots{{{{173, 512}, {595, 512}, {385, 441}, {385, 551}}}};

enum Category { Paint = 1, Pattern, Pictures, Texts, Reset };

/// Taps what shows that picture, and waits for whatever opens, closes or pulses.
void choose(Play& game, const std::string& picture);

void openCradle(Play& game, Vec2 cradle);
void fitPart(Play& game, int part);
void buildCradle(Play& game, Vec2 cradle);

/// Taps a picture in the list of that category, which must not be the current one.
void chooseFrom(Play& game, Category category, const std::string& picture);

/// The sticker on the preview that shows this picture, as opposed to its item in the list. Null if none can be seen.
Node* placedSticker(Play& game, const std::string& picture);

}  // namespace cradles
}  // namespace game
