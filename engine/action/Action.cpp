#include "engine/action/Action.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Twelve frames of 1/60 s must end an action of 0.2 s, however the sum is rounded.
constexpr double kRounding = 1e-6;
}  // namespace

void Action::start(Node& target)
{
    node = &target;
    running = true;
    onStart();
}

std::optional<double> Action::advance(double seconds)
{
    const std::optional<double> leftOver = onAdvance(seconds);
    if (leftOver)
        stop();
    return leftOver;
}

void Action::stop()
{
    if (std::exchange(running, false))
        onStop();
}

std::optional<double> TimedAction::onAdvance(double seconds)
{
    elapsed += seconds;
    if (elapsed >= length - kRounding) {
        onProgress(1);
        return std::max(0.0, elapsed - length);
    }
    const auto share = static_cast<float>(elapsed / length);
    onProgress(easing ? easing(share) : share);
    return std::nullopt;
}

}  // namespace engine
