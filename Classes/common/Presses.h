// One press by two fingers acts once. Fingers that go down together on a button and lift one after the other are one
// press of it, however far apart the lifts: a thing answers a lift only from a finger that went down after it last
// answered one.
#pragma once

#include <map>

#include "Classes/common/Toolkit.h"

namespace game {

class Presses {
public:
    /// Every finger that goes down, from the touch-began handler.
    void began(const Touch& touch) { startedAt[touch.finger] = ++latest; }

    /// Whether the lifting finger makes a press of its own on the thing whose last answer `answeredAt` holds; if it
    /// does, that answer is now.
    bool isNew(const Touch& touch, int& answeredAt)
    {
        if (startedAt[touch.finger] <= answeredAt)
            return false;
        answeredAt = latest;
        return true;
    }

private:
    std::map<int, int> startedAt;
    int latest = 0;
};

}  // namespace game
