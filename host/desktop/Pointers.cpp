/*
 * Turns SDL events into numbered fingers for the pacer, with every point converted to design units
 * by `toGame`. Touches take numbers from 2 up, while the mouse is finger 0 and its Ctrl companion
 * finger 1. `setWindowSize` must come before the events, since the conversion rests on it.
 */
#include "host/desktop/Pointers.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace host {

using namespace engine;

namespace {
constexpr int kMouseFinger = 0, kSecondFinger = 1;
constexpr float kFingerSpread = 160;
}  // namespace

Rect largestFrame(Vec2 windowSize)
{
    // A whole unit keeps both sides whole and the shape exactly 3:4. A window of 1000 by 900 gives
    // min(333.3, 225) = 225, so a frame of 675 by 900 whose left margin of 162.5 becomes 162. The
    // minimum of 1 keeps the sides above zero, as `toGame` divides by them.
    const float unit = std::max(1.f, std::floor(std::min(windowSize.x / 3, windowSize.y / 4)));
    const Vec2 size = Vec2{3, 4} * unit, margin = (windowSize - size) / 2;
    return {std::floor(margin.x), std::floor(margin.y), size.x, size.y};
}

Vec2 Pointers::toGame(Vec2 point) const
{
    const Rect frame = largestFrame(windowSize);
    const Vec2 design = stage().designSize();
    // Window points count down from the top and design points up from the bottom, hence the
    // flipped y. Clamping puts a point in the margins on the frame's nearest edge.
    return {std::clamp((point.x - frame.x) / frame.width, 0.f, 1.f) * design.x,
            std::clamp((windowSize.y - point.y - frame.y) / frame.height, 0.f, 1.f) * design.y};
}

void Pointers::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
    case SDL_MOUSEMOTION:
        if (mouse) {
            mouse = toGame({event.motion.x, event.motion.y});
            pacer.move(kMouseFinger, *mouse);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        ctrlHeld = event.key.keysym.mod & KMOD_CTRL;
        updateSecondFinger();
        break;
    }
}

void Pointers::handleFinger(const SDL_TouchFingerEvent& event)
{
    const std::pair id{event.touchId, event.fingerId};
    const Vec2 point = toGame({event.x * windowSize.x, event.y * windowSize.y});
    if (event.type == SDL_FINGERDOWN)
        return pacer.down(fingers.try_emplace(id, ++lastFinger).first->second, point);
    if (!fingers.contains(id))
        return;
    // Motion keeps the entry; lifting takes it out, so later events with that id are ignored until
    // it goes down again.
    if (event.type == SDL_FINGERMOTION)
        pacer.move(fingers[id], point);
    else
        pacer.up(fingers.extract(id).mapped(), point);
}

void Pointers::handleButton(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 point = toGame({event.x, event.y});
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouse = point;
        pacer.down(kMouseFinger, point);
    } else {
        mouse.reset();
        pacer.up(kMouseFinger, point);
    }
    updateSecondFinger();
}

void Pointers::updateSecondFinger()
{
    const bool wanted = mouse && ctrlHeld;
    if (wanted && !secondFinger) {
        // The second finger goes towards the middle: a mouse at x 100 in the left half puts it at
        // 260. It then stays there while the mouse moves, which makes the pinch.
        secondFinger = *mouse + Vec2{mouse->x < windowCentre().x ? kFingerSpread : -kFingerSpread, 0};
        pacer.down(kSecondFinger, *secondFinger);
    } else if (!wanted && secondFinger) {
        pacer.up(kSecondFinger, *secondFinger);
        secondFinger.reset();
    }
}

}  // namespace host
