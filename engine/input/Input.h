// Where a host delivers touches, keys and typing. They go to the stage's overlay if it has one, else to the running
// scene; during a fade, or while the stage is paused, to nobody.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/input/Touch.h"

namespace engine {

class Node;
class TextBox;

class Input {
public:
    void touchDown(int finger, Vec2 point);
    void touchMove(int finger, Vec2 point);
    void touchUp(int finger, Vec2 point);
    void touchCancel(int finger);
    void cancelAllTouches();

    void releaseKey(Key key);

    /// For the open text box, if there is one.
    void typeText(std::string_view text);
    void eraseCharacter();

    /// Gives typing to the box and asks for the keyboard; null takes both away.
    void focus(TextBox* box);
    const TextBox* focused() const { return textBox; }

private:
    struct Grip {
        std::weak_ptr<Node> owner;
        Touch touch;
    };

    using Handler = std::function<void(const Touch&)> TouchListener::*;
    static void deliver(Grip grip, Handler handler);
    bool canType() const;

    std::map<int, Grip> grips;
    TextBox* textBox = nullptr;
};

Input& input();

}  // namespace engine
