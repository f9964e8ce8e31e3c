/*
 * Turns a press and release on a picture into a tap, sharing the finger with the nearest scroll
 * view above it, if there is one. The view hears of the touch through `grab`, `drag` and `letGo`,
 * and its answers help decide whether the button takes the touch and whether the release is a tap.
 */
#include "engine/widget/Button.h"

#include "engine/scene/Stage.h"
#include "engine/widget/ScrollView.h"

namespace engine {

Button::Button(const std::string& file, Handler onTap) : Sprite(file), onTap(std::move(onTap))
{
    listenForTouches({.began = [this](const Touch& touch) { return press(touch); },
                      .moved =
                          [this](const Touch& touch) {
                              if (ScrollView* view = scroller())
                                  view->drag(touch);
                          },
                      .ended = [this](const Touch& touch) { release(touch); },
                      .cancelled =
                          [this](const Touch& touch) {
                              if (ScrollView* view = scroller())
                                  view->letGo(touch);
                          }});
}

// Walks up the parents at each call and stores nothing, so a button may join a view after it is
// made.
ScrollView* Button::scroller() const
{
    for (Node* above = parent(); above; above = above->parent())
        if (auto* view = dynamic_cast<ScrollView*>(above))
            return view;
    return nullptr;
}

bool Button::press(const Touch& touch)
{
    ScrollView* view = scroller();
    // `grab` comes last because it can start a hold in the view, which a touch that the button
    // refuses must not leave behind.
    return enabled && isTouchableAt(touch.point) && (!view || view->grab(touch));
}

void Button::release(const Touch& touch)
{
    ScrollView* view = scroller();
    // Called before the other tests, so the view's hold ends even if the button was disabled or
    // the finger slid off it.
    const bool tapped = !view || view->letGo(touch);
    if (tapped && enabled && isTouchableAt(touch.point))
        onTap(*this);
}

Ref<Node> menu()
{
    auto holder = std::make_shared<Node>();
    holder->setPosition(windowCentre());
    return holder;
}

}  // namespace engine
