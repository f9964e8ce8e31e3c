/*
 * Apart from the delay and the blink, the actions here are built from two nested lambdas. The
 * outer one holds the settings and is called with the node at every start; it reads the starting
 * values and returns the inner one, which is then called with the progress. Because the values are
 * read that late, an action works from wherever earlier steps left the node, and can be started
 * again. Easings are set on a finished timed action, and steps of no length are tweens of zero
 * seconds.
 */
#include "engine/action/Actions.h"

#include <algorithm>

#include "engine/scene/ProgressPicture.h"

namespace engine {

namespace {

/// Calls `begin` at each start; what that returns is then called with the progress.
template <class Begin>
class Tween final : public TimedAction {
public:
    Tween(double seconds, Begin begin) : TimedAction(seconds), begin(std::move(begin)) {}

private:
    void onStart() override
    {
        TimedAction::onStart();
        // Built in place, because a lambda with captures cannot be assigned. A restart discards
        // the old step and its starting values.
        step.emplace(begin(target()));
    }

    void onProgress(float share) override { (*step)(share); }

    // Declared before `step`, and so destroyed after it: a step may refer to what `begin` has
    // captured, as those of `instant` and `animate` do.
    Begin begin;
    std::optional<std::invoke_result_t<Begin, Node&>> step;
};

template <class Begin>
TimedActionPtr tween(double seconds, Begin begin)
{
    return std::make_unique<Tween<Begin>>(seconds, std::move(begin));
}

// With a length of zero the first `advance` goes straight to progress 1, so the effect happens
// once per start.
template <class Effect>
ActionPtr instant(Effect effect)
{
    return tween(0, [effect = std::move(effect)](Node& node) { return [&effect, &node](float) { effect(node); }; });
}

class Blink final : public TimedAction {
public:
    Blink(double seconds, int times) : TimedAction(seconds), times(times) {}

private:
    void onStart() override
    {
        TimedAction::onStart();
        wasVisible = target().isVisible();
    }

    // Hidden in the first half of each round, shown in the second. With two rounds, progress 0.25
    // shows the node and 0.5 hides it. Progress 1 hides it too, but `onStop` follows at once and
    // restores it, as it does when the action is cut short.
    void onProgress(float share) override { target().setVisible(std::fmod(share * times, 1.f) >= .5f); }
    void onStop() override { target().setVisible(wasVisible); }

    int times;
    bool wasVisible = true;
};

// std::lerp is exact at both ends.
Vec2 lerp(Vec2 from, Vec2 to, float share)
{
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// One parabola per jump, zero at both ends so that it does not shift the landing point. With two
// jumps of height 40, progress 0.25 gives 40 and 0.5 gives 0.
Vec2 hop(float share, float height, int jumps)
{
    const float phase = std::fmod(share * jumps, 1.f);
    return {0, 4 * height * phase * (1 - phase)};
}

TimedActionPtr eased(TimedActionPtr action, TimedAction::Easing easing)
{
    action->setEasing(std::move(easing));
    return action;
}

float backIn(float t)
{
    constexpr float kOvershoot = 1.70158f;  // Ten per cent.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

TimedActionPtr delay(double seconds)
{
    return std::make_unique<TimedAction>(seconds);
}

TimedActionPtr moveTo(double seconds, Vec2 point)
{
    return jumpTo(seconds, point, 0);
}

TimedActionPtr moveBy(double seconds, Vec2 offset)
{
    return jumpBy(seconds, offset, 0);
}

TimedActionPtr jumpTo(double seconds, Vec2 point, float height, int jumps)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float share) {
            node.setPosition(lerp(from, point, share) + hop(share, height, jumps));
        };
    });
}

TimedActionPtr jumpBy(double seconds, Vec2 offset, float height, int jumps)
{
    return tween(seconds, [=](Node& node) {
        // Whatever else moves the node moves the starting point: adding up small steps would gather rounding errors.
        return [=, &node, from = node.position(), last = node.position()](float share) mutable {
            // From 100 with an offset of 50, halfway is 125. If another action then adds 10, the
            // start becomes 110 and the move ends at 160.
            from += node.position() - last;
            last = from + offset * share + hop(share, height, jumps);
            node.setPosition(last);
        };
    });
}

TimedActionPtr scaleTo(double seconds, Scale scale)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.scale()](float share) {
            node.setScale({std::lerp(from.x, scale.x, share), std::lerp(from.y, scale.y, share)});
        };
    });
}

TimedActionPtr rotateTo(double seconds, float degrees)
{
    return tween(seconds, [=](Node& node) {
        // From 350 to 10 degrees, the remainder of -340 is 20, so the turn runs from -10 up to 10
        // instead of 340 degrees back.
        const float shortWay = std::remainder(degrees - node.rotation(), 360.f);
        return [=, &node](float share) { node.setRotation(degrees - shortWay * (1 - share)); };
    });
}

TimedActionPtr rotateBy(double seconds, float degrees)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.rotation()](float share) { node.setRotation(from + degrees * share); };
    });
}

TimedActionPtr skewTo(double seconds, Vec2 degrees)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.skew()](float share) { node.setSkew(lerp(from, degrees, share)); };
    });
}

TimedActionPtr skewBy(double seconds, Vec2 degrees)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.skew()](float share) { node.setSkew(from + degrees * share); };
    });
}

TimedActionPtr fadeTo(double seconds, uint8_t opacity)
{
    return tween(seconds, [=](Node& node) {
        // Rounded towards the start, so that the target is not reached before the end.
        return [=, &node, from = node.opacity()](float share) {
            node.setOpacity(from + static_cast<int>((opacity - from) * share));
        };
    });
}

TimedActionPtr blink(double seconds, int times)
{
    return std::make_unique<Blink>(seconds, times);
}

TimedActionPtr animate(double secondsPerFrame, std::vector<std::string> pictures)
{
    // Worked out before the list is moved away below.
    const double seconds = secondsPerFrame * pictures.size();
    return tween(seconds, [frames = std::move(pictures)](Node& node) {
        return [&frames, &sprite = dynamic_cast<Sprite&>(node)](float share) {
            // Progress 1 would index one past the end: with four pictures it gives 4, held to 3.
            // The list must not be empty.
            sprite.setPicture(frames[std::min<size_t>(share * frames.size(), frames.size() - 1)]);
        };
    });
}

TimedActionPtr progressTo(double seconds, float percent)
{
    return tween(seconds, [=](Node& node) {
        auto& bar = dynamic_cast<ProgressPicture&>(node);
        return [=, &bar, from = bar.percent()](float share) { bar.setPercent(std::lerp(from, percent, share)); };
    });
}

TimedActionPtr easeBackIn(TimedActionPtr action)
{
    return eased(std::move(action), backIn);
}

TimedActionPtr easeBackOut(TimedActionPtr action)
{
    // `backIn` turned round: it passes 1 by about a tenth and then settles.
    return eased(std::move(action), [](float t) { return 1 - backIn(1 - t); });
}

TimedActionPtr easeSineOut(TimedActionPtr action)
{
    return eased(std::move(action), [](float t) { return std::sin(radians(90 * t)); });
}

TimedActionPtr easeOut(float rate, TimedActionPtr action)
{
    // With a rate of 2, a quarter of the time gives half the way.
    return eased(std::move(action), [rate](float t) { return std::pow(t, 1 / rate); });
}

ActionPtr show()
{
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide()
{
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr place(Vec2 point)
{
    return moveTo(0, point);
}

ActionPtr tint(Colour colour)
{
    return instant([colour](Node& node) { node.setTint(colour); });
}

ActionPtr removeSelf()
{
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr call(std::function<void()> function)
{
    return instant([function = std::move(function)](Node&) { function(); });
}

}  // namespace engine
