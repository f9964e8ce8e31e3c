// The shape board by touch alone, and the steps that it is made of.
#pragma once

#include "tests/support/Play.h"

namespace game {

/// From the game just opened, or from any turn, until its finale has begun. Returns the shapes it was asked for.
std::vector<int> playShape_Learn(Play& game);

namespace shape_learn {

constexpr int kShapes = 9;

/// Where each shape goes on the board: square, octagon, pentagon, heart, round, rhombus, triangle, star, hexagon.
constexpr Numbered<Vec2, kShapes> kPlaces{{{{199, 810},
                                            {379.5, 810},
                                            {558.5, 812},
                                            {200.5, 638.5},
                                            {380, 640},
                                            {560.5, 638.5},
                                            {202, 465},
                                            {379.5, 464},
                                            {558, 468.5}}}};
constexpr Vec2 kDoily{284, 210}, kNamePanel{564, 210};

std::string thumb(int shape);

/// The shape on the doily once it can be taken.
int waitForShape(Play& game);

/// Takes the waiting shape there and lets go.
void dropAt(Play& game, Vec2 point);

/// The big shapes that have popped up in their places.
int placedCount(const Play& game);

}  // namespace shape_learn
}  // namespace game
