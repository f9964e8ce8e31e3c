// Stands between a real pointing device and Input. Rubbing is counted in moves, so a fast mouse or screen must not make
// it faster: each finger's latest move is held back, and the host lets them through once a frame.
#pragma once

#include <map>

#include "engine/input/Touch.h"

namespace engine {

class MovePacer {
public:
    void down(int finger, Vec2 point);
    void move(int finger, Vec2 point) { waiting[finger] = point; }

    /// A lift follows the finger's last move, so it is held back with it.
    void up(int finger, Vec2 point);

    /// Delivers what was held back. Call it once a frame, and at most 60 times a second.
    void deliver();

private:
    void deliver(int finger);

    std::map<int, Vec2> waiting;
    std::map<int, Vec2> lifted;
};

}  // namespace engine
