// Turns a touch screen's and the mouse's events into the game's fingers, always inside its frame.
//
// The mouse is one finger. Holding Ctrl while dragging rests a second one beside it, so that moving the mouse away from
// that spot or around it pinches and turns.
#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/input/MovePacer.h"

namespace host {

/// The largest 3:4 box in the middle of a window of that size, in whole units.
engine::Rect largestFrame(engine::Vec2 windowSize);

class Pointers {
public:
    void setWindowSize(engine::Vec2 size) { windowSize = size; }
    void handle(const SDL_Event& event);

    /// Once a frame.
    void deliver() { pacer.deliver(); }

    /// Where the mouse's second finger rests, in design units, while it does.
    std::optional<engine::Vec2> secondFingerAt() const { return secondFinger; }

private:
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void updateSecondFinger();

    /// From the window's top left corner to design units.
    engine::Vec2 toGame(engine::Vec2 point) const;

    engine::Vec2 windowSize;
    engine::MovePacer pacer;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
    int lastFinger = 1;                               ///< The mouse has 0 and 1.
    std::optional<engine::Vec2> mouse, secondFinger;  ///< While down.
    bool ctrlHeld = false;
};

}  // namespace host
