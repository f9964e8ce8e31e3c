// Aiming as a child does: the drawn middle, or the drawn working end, of what is held goes onto what is drawn there.
#pragma once

#include "tests/support/Play.h"

namespace game {

/// The part of the ink that lies furthest along `direction`, to `depth` units from its far end.
Ink partOf(const Ink& ink, Vec2 direction, float depth);

/// The middle of the part of the ink that lies furthest along `direction`, to `depth` units from its far end: the
/// working end of a tool whose picture points that way.
Vec2 endOf(const Ink& ink, Vec2 direction, float depth);

/// The middle of the drawn box and the corners of its middle third, on the ink or not: a ring is hollow, and its
/// middle is where a child aims all the same.
std::vector<Vec2> aimsWithin(const Ink& drawn);

/// Where a part of what the finger holds lies, from the finger.
struct Grip {
    Vec2 direction;   ///< Towards the working end; none for the middle of the picture.
    float depth = 0;  ///< How far the working end reaches into the picture.

    Vec2 from(const Ink& held, Vec2 finger) const;
};

/// Slides the pressed finger in from `side` of the aim (below it, as a hand comes from the panel, unless told), until
/// what it holds has its working end on the aim. True as soon as `taken` holds on the way.
bool bringIn(Play& game, Vec2 aim, Vec2 grip, const std::function<bool()>& taken, Vec2 side = {0, -1});

}  // namespace game
