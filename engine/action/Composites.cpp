// Actions made of other actions. Any step may stop the whole from inside, so each looks before it goes on.
#include <algorithm>

#include "engine/action/Actions.h"

namespace engine {

namespace {

// Plays its steps one after another and hands the time a step leaves over to the next within the
// same call. If a 0.3 second step is advanced by 0.4, the next one starts at once and gets the
// remaining 0.1. There must be at least one step.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps(std::move(steps)) {}

private:
    void onStart() override
    {
        current = 0;
        steps.front()->start(target());
    }

    std::optional<double> onAdvance(double seconds) override
    {
        for (;;) {
            const auto leftOver = steps[current]->advance(seconds);
            // Leaves if the step still runs, if it stopped the whole sequence from inside, when
            // starting the next would be wrong, or if it was the last.
            if (!leftOver || !isRunning() || current + 1 == steps.size())
                return leftOver;
            seconds = *leftOver;
            steps[++current]->start(target());
        }
    }

    void onStop() override { steps[current]->stop(); }

    std::vector<ActionPtr> steps;
    size_t current = 0;
};

class Together final : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : parts(std::move(parts)) {}

private:
    void onStart() override
    {
        for (const ActionPtr& part : parts)
            part->start(target());
    }

    std::optional<double> onAdvance(double seconds) override
    {
        double leftOver = seconds;
        // The longest part decides what is left: parts that leave 0.4 and 0.1 give 0.1, and an
        // unfinished one counts as 0. Parts that have ended are skipped.
        for (const ActionPtr& part : parts)
            if (part->isRunning())
                leftOver = std::min(leftOver, part->advance(seconds).value_or(0));
        return std::ranges::any_of(parts, &Action::isRunning) ? std::nullopt : std::optional(leftOver);
    }

    void onStop() override { std::ranges::for_each(parts, &Action::stop); }

    std::vector<ActionPtr> parts;
};

class Repeat final : public Action {
public:
    Repeat(std::optional<int> rounds, ActionPtr round) : rounds(rounds), round(std::move(round)) {}

private:
    void onStart() override
    {
        done = 0;
        // With 0 rounds nothing starts, and the first advance gives all its time back.
        if (rounds != 0)
            round->start(target());
    }

    std::optional<double> onAdvance(double seconds) override
    {
        // Without a number of rounds this comparison is always true.
        while (rounds != done) {
            const auto leftOver = round->advance(seconds);
            // A round is counted only once it has ended with the whole still running.
            if (!leftOver || !isRunning() || (rounds && rounds == ++done))
                return leftOver;
            round->start(target());
            // Otherwise this loop would never end, since such rounds use up no time.
            if (!rounds && *leftOver == seconds)
                return std::nullopt;  // Endless rounds of no length: one to a frame.
            seconds = *leftOver;
        }
        return seconds;
    }

    void onStop() override { round->stop(); }

    std::optional<int> rounds;
    ActionPtr round;
    int done = 0;
};

}  // namespace

ActionPtr sequenceOf(std::vector<ActionPtr> steps)
{
    if (steps.size() == 1)
        return std::move(steps.front());
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr togetherOf(std::vector<ActionPtr> parts)
{
    return std::make_unique<Together>(std::move(parts));
}

ActionPtr repeatOf(std::optional<int> rounds, ActionPtr round)
{
    return std::make_unique<Repeat>(rounds, std::move(round));
}

}  // namespace engine
