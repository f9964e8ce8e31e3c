// Aiming as a child does: the drawn middle, or the drawn working end, of what is held goes onto what is drawn there,
// and a drop clearly beside the drawing is refused.
#pragma once

#include <array>

#include "tests/support/Play.h"

namespace game {

/// How far off the aim `bringIn` starts.
inline constexpr float kRunUp = 160;

/// The aim of that number, counted round and round the ink's aims, so that a test's parameter can walk them. Fails the
/// test, and gives the middle of the box, when nothing of the ink lies on any of them.
Vec2 aimAt(const Ink& ink, size_t aim);

/// The ink's aims. Fails the test when there are none, so that a target drawn out of sight is not passed over.
std::vector<Vec2> aimsOn(const Ink& ink);

/// Just inside what is drawn: on the line from the middle of each side of its box inwards, the first point of the ink
/// from `inset` units in to a fifth of the way across. A target whose accepted area has moved off its drawing refuses
/// one of them.
std::vector<Vec2> rimOf(const Ink& drawn, float inset = 6);

/// Where a child aims at what is drawn: `Ink::aims()` and then `rimOf`. Fails the test when none is on the ink.
std::vector<Vec2> aimsAndRimOn(const Ink& drawn);

/// The aim of that number, counted round and round `aimsAndRimOn`, so that a test's parameter can walk them; nine of
/// them reach each once when all lie on the ink.
Vec2 aimOn(const Ink& drawn, size_t aim);

/// For a button or a thumb that is pressed: the aims of `aimAt` for 0 to 4, then, for 5 to 8, the middles of its drawn
/// edges `depth` units deep, to the left, the right, below and above, where a child's finger lands as often.
Vec2 aimOrEdgeAt(const Ink& ink, size_t aim, float depth = 8);

/// The middle of the drawn box and the corners of its middle third, on the ink or not: a ring is hollow, and its
/// middle is where a child aims all the same. Fails the test when nothing shows.
std::vector<Vec2> aimsWithin(const Ink& drawn);

/// Just inside the drawn box: `inset` units in from its left, right, bottom and top edges, level with its middle, on
/// the ink or not. Where a finger lands near the rim of what is drawn, as a child's often does.
std::array<Vec2, 4> nearEdgesOf(const Ink& drawn, float inset = 8);

/// The aims, and the points just inside the edges of the drawing.
std::vector<Vec2> withEdges(std::vector<Vec2> aims, const Ink& drawn, float inset = 15);

/// Clearly beside the drawing: `gap` units past its box to the left, the right, below and above, level with its
/// middle. A drop there misses what is drawn.
std::array<Vec2, 4> besideOf(const Ink& drawn, float gap = 25);

/// Clearly beside the drawing's outermost ink: `gap` units past its furthest pixel to the left, the right, below and
/// above. Beside a drawing of irregular outline, such as a band with a bulb hanging from it, where `besideOf` can miss.
std::array<Vec2, 4> besideOutlineOf(const Ink& drawn, float gap = 25);

/// Those of `besideOf` that a finger can reach: a target at the window's edge has nothing beside it there.
std::vector<Vec2> besideInWindow(const Ink& drawn, float gap = 25);

/// Where `bringIn` comes to a point beside the drawing from: straight out from the drawing, so that the run-up misses
/// it too, or from below where that run-up would start outside the window.
Vec2 awayFrom(const Ink& drawn, Vec2 beside, Vec2 grip);

/// Those points of `besideOf` that lie in the window and as clearly beside each of the others, where a child might
/// mean something else. Fails the test when none is left.
std::vector<Vec2> besideOfAlone(const Ink& drawn, const std::vector<Ink>& others, float gap = 25);

/// The part of the ink that lies furthest along `direction`, to `depth` units from its far end.
Ink partOf(const Ink& ink, Vec2 direction, float depth);

/// The middle of the part of the ink that lies furthest along `direction`, to `depth` units from its far end: the
/// working end of a tool whose picture points that way.
Vec2 endOf(const Ink& ink, Vec2 direction, float depth);

/// Where a part of what the finger holds lies, from the finger.
struct Grip {
    Vec2 direction;   ///< Towards the working end; none for the middle of the picture.
    float depth = 0;  ///< How far the working end reaches into the picture.

    Vec2 from(const Ink& held, Vec2 finger) const;
};

/// Brings what the pressed finger holds onto `aim` the way a tool that works while it moves must be tested: from
/// `kRunUp` units off to `side` (below, as a hand comes from the panel, unless told) straight onto the aim in one move,
/// then rubbed there in small circles. So the tool meets the target's accepted area only at the aim. True as soon as
/// `taken` holds there; fails the test if it held already at the run-up.
bool bringIn(Play& game, Vec2 aim, Vec2 grip, const std::function<bool()>& taken, Vec2 side = {0, -1});

}  // namespace game
