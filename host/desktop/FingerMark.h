// A small ring over the game where the mouse's second finger rests while Ctrl is held, so that whoever holds the mouse
// sees the point that a pinch turns about.
#pragma once

#include <optional>

#include "engine/scene/Sprite.h"

namespace host {

class FingerMark {
public:
    FingerMark();
    ~FingerMark();
    FingerMark(const FingerMark&) = delete;
    FingerMark& operator=(const FingerMark&) = delete;

    /// Once a frame: there, in design units, or nowhere.
    void show(std::optional<engine::Vec2> at);

private:
    engine::Ref<engine::Sprite> ring;
};

}  // namespace host
