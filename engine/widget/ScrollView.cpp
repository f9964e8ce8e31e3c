/*
 * Slides one inner node along one axis behind a clipped view. `scrolled` is the distance from the
 * start, and what moves the content goes through `setScrolled`, which keeps it between 0 and
 * `range()`. Touches run through `grab`, `drag` and `letGo`, called by the view's own listeners or
 * by a child that took the touch. `update` then moves the content by itself, along the `journey`
 * set by `scrollTo` or at the `speed` the finger left behind.
 */
#include "engine/widget/ScrollView.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kTapSlack = 12;  // Small fingers wobble.
constexpr float kFriction = 4;   // The rate, per second, at which a glide loses speed.
constexpr float kSlowestGlide = 20;
}  // namespace

ScrollView::ScrollView(Axis axis, Vec2 viewSize, Vec2 contentSize) : axis(axis), inner(add(std::make_shared<Node>()))
{
    setSize(viewSize);
    resizeContent(contentSize);
    clipChildren();
    setUpdating(true);
    listenForTouches({.began = [this](const Touch& touch) { return grab(touch); },
                      .moved = [this](const Touch& touch) { drag(touch); },
                      .ended =
                          [this](const Touch& touch) {
                              if (letGo(touch) && isTouchableAt(touch.point))
                                  onTap(touch.point);
                          },
                      .cancelled = [this](const Touch& touch) { letGo(touch); }});
}

void ScrollView::resizeContent(Vec2 size)
{
    inner->setSize(size);
    // Setting the same distance again clamps it to the new range and moves vertical content, whose
    // position depends on its height.
    setScrolled(scrolled);
}

float ScrollView::range() const
{
    // Content smaller than the view gives 0 and so can't scroll.
    return std::max(0.f, axis == Axis::Vertical ? inner->height() - height() : inner->width() - width());
}

// Grows in the direction in which a finger pulls the content towards its end.
float ScrollView::along(Vec2 windowPoint) const
{
    return axis == Axis::Vertical ? windowPoint.y : -windowPoint.x;
}

void ScrollView::setScrolled(float distance)
{
    scrolled = std::clamp(distance, 0.f, range());
    // Vertical content 1000 high in a view 300 high sits at y -700 when `scrolled` is 0, the two
    // tops level, and at y 0 when it is 700.
    inner->setPosition(axis == Axis::Vertical ? Vec2{0, height() - inner->height() + scrolled} : Vec2{-scrolled, 0});
}

void ScrollView::scrollTo(float share, double seconds, bool eased)
{
    speed = 0;
    journey.reset();
    if (seconds > 0)
        journey = Journey{scrolled, share, seconds, 0, eased};
    else
        setScrolled(share * range());
}

bool ScrollView::grab(const Touch& touch)
{
    if (!enabled || !isTouchableAt(touch.point))
        return false;
    // A second finger is accepted but gets no hold, so `drag` ignores it and `letGo` calls it no
    // tap.
    if (!hold) {
        hold = Hold{touch.finger, along(touch.point), scrolled};
        journey.reset();
        speed = 0;
    }
    return true;
}

void ScrollView::drag(const Touch& touch)
{
    if (!hold || hold->finger != touch.finger)
        return;
    if (hold->dragging) {
        setScrolled(scrolled + along(touch.point) - along(touch.previous));
    } else if (const float pulled = along(touch.point) - hold->start; std::abs(pulled) > kTapSlack) {
        // The whole pull is applied, slack included, so the content catches up with the finger.
        hold->dragging = true;
        setScrolled(scrolled + pulled);
    }
}

bool ScrollView::letGo(const Touch& touch)
{
    if (!hold || hold->finger != touch.finger)
        return false;
    const bool tapped = enabled && !hold->dragging;
    hold.reset();
    return tapped;
}

void ScrollView::update(double seconds)
{
    const auto step = static_cast<float>(seconds);
    if (journey) {
        journey->elapsed += seconds;
        const auto share = static_cast<float>(std::min(1.0, journey->elapsed / journey->duration));
        // Eased, the journey starts fast and ends slowly: at half the time, 1 - 0.5³ = 0.875 of
        // the way is done.
        const float progress = journey->eased ? 1 - std::pow(1 - share, 3.f) : share;
        // The target is a share of the current range, so content that grows on the way is still
        // followed to its end.
        setScrolled(std::lerp(journey->from, journey->toShare * range(), progress));
        if (share == 1)
            journey.reset();
    } else if (hold && step > 0) {
        // Averages the newest speed with the earlier one. A resting finger halves it at each step,
        // so lifting it after a pause starts hardly any glide.
        speed = std::lerp(speed, (scrolled - hold->lastScrolled) / step, .5f);
        hold->lastScrolled = scrolled;
    } else if (std::abs(speed) > kSlowestGlide) {
        setScrolled(scrolled + speed * step);
        // Exponential decay makes the loss independent of the frame rate: after one second e^-4,
        // about 2 %, of the speed is left.
        speed *= std::exp(-kFriction * step);
    }
}

}  // namespace engine
