// The actions that nodes run. Times are in seconds and come first.
//
//     thumb->run(delay(0.2), easeBackOut(moveTo(0.4, home)), call([this] { Complete(); }));
//     hand->run(forever(scaleTo(0.2, {1, 1.1}), scaleTo(0.2, 1)));
//
// An action reads its starting values when its turn comes and ends exactly on its target. Time left over in a frame
// carries into the next step. An action of no length takes effect in the next frame, and counts as running until then.
#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/render/Geometry.h"

namespace engine {

TimedActionPtr delay(double seconds);

/// "To" ends on that very point. "By" adds its steps to wherever the node is, so that several add up.
TimedActionPtr moveTo(double seconds, Vec2 point);
TimedActionPtr moveBy(double seconds, Vec2 offset);
TimedActionPtr jumpTo(double seconds, Vec2 point, float height, int jumps = 1);
TimedActionPtr jumpBy(double seconds, Vec2 offset, float height, int jumps = 1);

TimedActionPtr scaleTo(double seconds, Scale scale);
TimedActionPtr rotateTo(double seconds, float degrees);
TimedActionPtr rotateBy(double seconds, float degrees);
TimedActionPtr skewTo(double seconds, Vec2 degrees);
TimedActionPtr skewBy(double seconds, Vec2 degrees);
TimedActionPtr fadeTo(double seconds, uint8_t opacity);

/// Off and on again `times` times; afterwards the node is as visible as it was before.
TimedActionPtr blink(double seconds, int times);

/// For a sprite: shows each picture in turn, and leaves the last.
TimedActionPtr animate(double secondsPerFrame, std::vector<std::string> pictures);

/// For a progress picture.
TimedActionPtr progressTo(double seconds, float percent);

TimedActionPtr easeBackIn(TimedActionPtr action);
TimedActionPtr easeBackOut(TimedActionPtr action);
TimedActionPtr easeSineOut(TimedActionPtr action);

/// Progress is time to the power of 1 / rate.
TimedActionPtr easeOut(float rate, TimedActionPtr action);

// Steps of no length.
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 point);
ActionPtr tint(Colour colour);
ActionPtr removeSelf();

/// The function may stop its own node's actions, remove the node or change the scene.
ActionPtr call(std::function<void()> function);

// Actions made of actions.
ActionPtr sequenceOf(std::vector<ActionPtr> steps);
ActionPtr togetherOf(std::vector<ActionPtr> parts);
ActionPtr repeatOf(std::optional<int> rounds, ActionPtr round);

template <class... Actions>
std::vector<ActionPtr> listOf(Actions... actions)
{
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Steps>
ActionPtr sequence(Steps... steps)
{
    return sequenceOf(listOf(std::move(steps)...));
}

/// All at once, until the longest has ended.
template <class... Parts>
ActionPtr together(Parts... parts)
{
    return togetherOf(listOf(std::move(parts)...));
}

template <class... Steps>
ActionPtr repeat(int rounds, Steps... steps)
{
    return repeatOf(rounds, sequence(std::move(steps)...));
}

template <class... Steps>
ActionPtr forever(Steps... steps)
{
    return repeatOf(std::nullopt, sequence(std::move(steps)...));
}

}  // namespace engine
