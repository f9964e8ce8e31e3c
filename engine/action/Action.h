// Something that happens to a node over time. Actions.h has the ones to use; this is what they are made of.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Node;

class Action {
public:
    virtual ~Action() = default;

    /// Starts it, or starts it afresh.
    void start(Node& node);

    /// Lets time pass. If that ends the action, the answer is the time left over.
    std::optional<double> advance(double seconds);

    /// Does nothing unless it is running.
    void stop();

    bool isRunning() const { return running; }

protected:
    Node& target() const { return *node; }

    virtual void onStart() {}
    virtual std::optional<double> onAdvance(double seconds) = 0;

    /// Called once per start, however the action ends.
    virtual void onStop() {}

private:
    Node* node = nullptr;
    bool running = false;
};

/// An action of a fixed length.
class TimedAction : public Action {
public:
    using Easing = std::function<float(float)>;

    explicit TimedAction(double seconds) : length(seconds) {}

    double duration() const { return length; }
    void setEasing(Easing curve) { easing = std::move(curve); }

protected:
    void onStart() override { elapsed = 0; }

    /// `share` runs from 0 to exactly 1; an easing may overshoot on the way.
    virtual void onProgress(float /*share*/) {}

private:
    std::optional<double> onAdvance(double seconds) final;

    double length;
    double elapsed = 0;
    Easing easing;
};

using ActionPtr = std::unique_ptr<Action>;
using TimedActionPtr = std::unique_ptr<TimedAction>;

}  // namespace engine
