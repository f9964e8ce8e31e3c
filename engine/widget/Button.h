// A picture that takes taps. Inside a scroll view it lets the finger scroll, and a drag that scrolls is no tap.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class ScrollView;

class Button : public Sprite {
public:
    using Handler = std::function<void(Button&)>;

    Button(const std::string& file, Handler onTap);

    /// A disabled button lets touches through.
    void setEnabled(bool on) { enabled = on; }

private:
    bool press(const Touch& touch);
    void release(const Touch& touch);
    ScrollView* scroller() const;

    Handler onTap;
    bool enabled = true;
};

inline Ref<Button> button(const std::string& file, Button::Handler onTap)
{
    return std::make_shared<Button>(file, std::move(onTap));
}

/// A holder for buttons that sits at the window centre; their positions are relative to that.
Ref<Node> menu();

}  // namespace engine
