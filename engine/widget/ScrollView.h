// A window onto larger content that follows the finger and glides on after it. It clips, shows no scroll bar, and is
// anchored bottom left. It starts at the content's top, or left.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

class ScrollView : public Node {
public:
    ScrollView(Axis axis, Vec2 viewSize, Vec2 contentSize);

    /// Add what scrolls to this.
    Node& content() const { return *inner; }

    /// In no time, it jumps at once.
    void scrollToStart(double seconds = 0, bool eased = false) { scrollTo(0, seconds, eased); }
    void scrollToEnd(double seconds = 0, bool eased = false) { scrollTo(1, seconds, eased); }

    /// While off, neither the view nor the buttons in it take touches.
    void setTouchEnabled(bool on) { enabled = on; }

    // For a child that has taken a touch to pass it on. One finger scrolls at a time.
    bool grab(const Touch& touch);
    void drag(const Touch& touch);

    /// True if the touch was a tap: it scrolled nothing.
    bool letGo(const Touch& touch);

protected:
    void resizeContent(Vec2 size);
    virtual void onTap(Vec2 /*windowPoint*/) {}

private:
    struct Hold {
        int finger;
        float start;
        float lastScrolled;
        bool dragging = false;
    };

    struct Journey {
        float from, toShare;
        double duration, elapsed;
        bool eased;
    };

    void update(double seconds) override;
    void scrollTo(float share, double seconds, bool eased);
    void setScrolled(float distance);
    float range() const;
    float along(Vec2 windowPoint) const;

    Axis axis;
    Node* inner;
    bool enabled = true;
    float scrolled = 0;
    float speed = 0;
    std::optional<Hold> hold;
    std::optional<Journey> journey;
};

inline Ref<ScrollView> scrollView(Axis axis, Vec2 viewSize, Vec2 contentSize)
{
    return std::make_shared<ScrollView>(axis, viewSize, contentSize);
}

}  // namespace engine
