// A node as large as the window: a plain container, or the base of a screen of the game.
//
// Its position is that of its bottom left corner, yet it scales about its centre, so popups grow from the middle.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();

    /// The build step of a screen.
    virtual bool init() { return true; }

    // For a screen to bind its listeners to.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onKeyReleased(Key) {}
};

inline Ref<Layer> layer()
{
    return std::make_shared<Layer>();
}

}  // namespace engine
