// Small hands: three fingers that tap, drag, rub and are cancelled at random, mostly on and towards the scene's things.
#pragma once

#include <random>

#include "tests/support/Play.h"

namespace game {

class Monkey {
public:
    enum class Range {
        ThisScene,  ///< Keeps off the back key and the top left corner, where the ways out are.
        WholeGame,
    };

    Monkey(Play& game, uint32_t seed, Range range = Range::ThisScene) : game(game), dice(seed), range(range) {}

    /// Does that many things. Then the fingers leave the screen and the scene is given time to calm down.
    void romp(int events);

    /// One thing: a finger's event, a key, a visit to the background, or a wait.
    void act();

private:
    struct Finger {
        bool down = false;
        Vec2 point, goal;
    };

    void press(int finger);
    void move(int finger);
    void lift(int finger);
    Vec2 aim();
    Vec2 reachable(Vec2 point) const;
    int roll(int sides) { return static_cast<int>(dice() % sides); }
    Vec2 wobble(int most) { return {roll(2 * most + 1) - most, roll(2 * most + 1) - most}; }

    Play& game;
    std::mt19937 dice;
    Range range;
    std::array<Finger, 3> fingers;
};

/// How long monkeys are let loose: for each seed from 1, that many romps of that many events.
struct Romps {
    uint32_t seeds;
    int romps;
    int events;
};

/// For each seed: `open` brings the game to the scene; then, after each romp of a monkey in it, `check` looks that what
/// is on screen agrees with the scene's state.
void expectAgreesAfterRomps(Romps romps, const std::function<void(Play&, uint32_t seed)>& open,
                            const std::function<void(Play&)>& check);

/// For each seed: opens the scene, lets a monkey loose in it, and expects `playToEnd` to finish it all the same.
void expectNoDeadEnds(const std::function<void(Play&)>& open, const std::function<void(Play&)>& playToEnd);

}  // namespace game
