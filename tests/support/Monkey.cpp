/*
 * Plays at random from a seeded generator, sending touches straight to the input and using `Play`
 * for time, the back key and trips to the background. `act` rolls what happens next and hands it
 * to `press`, `move` or `lift`, which keep each finger's state for the following events. The two
 * functions at the end let such monkeys loose on a fresh game for each seed and then check what is
 * left. The order of the rolls is part of a run: one roll more or less changes all that follows
 * for that seed.
 */
#include "tests/support/Monkey.h"

#include "host/headless/NodeInfo.h"

namespace game {

namespace {
constexpr Rect kWaysOut{0, 925, 190, 99};
}

void Monkey::romp(int events)
{
    for (int n = 0; n < events; ++n)
        act();
    for (int finger = 0; finger < std::ssize(fingers); ++finger)
        lift(finger);
    game.wait(10);
}

void Monkey::act()
{
    // One finger does most of the work, or little would ever get done.
    const int finger = roll(8) == 0 ? 1 + roll(2) : 0;
    // One roll of 1000 decides. Rolls 0 and 1 are the back key, but in `ThisScene` they fall
    // through to the background branch. Up to 29 it is a wait; after that a raised finger presses.
    // A finger that is down lifts below 130 if it is the first, below 600 if it is another, and
    // moves otherwise.
    const int luck = roll(1000);
    if (luck < 2 && range == Range::WholeGame) {
        game.back();
    } else if (luck < 4) {
        game.application().onBackground();
        game.wait(0);
        game.application().onForeground();
    } else if (luck < 30) {
        game.wait(roll(4) == 0 ? roll(300) / 100.0 : roll(40) / 100.0);
    } else if (!fingers[finger].down) {
        press(finger);
    } else if (luck < 130 || (finger != 0 && luck < 600)) {
        lift(finger);
    } else {
        move(finger);
    }
}

void Monkey::press(int finger)
{
    fingers[finger] = {true, aim(), aim()};
    input().touchDown(finger, fingers[finger].point);
    // Half of the presses are lifted at once, which makes them taps.
    if (roll(2) == 0)
        lift(finger);
}

void Monkey::move(int finger)
{
    auto& [down, point, goal] = fingers[finger];
    // One time in three the finger rubs within 8 units of its goal; otherwise it goes 30 % of the
    // way that is left. From 100 towards 200 it gets to 130, then to 151.
    point = reachable(roll(3) == 0 ? goal + wobble(8) : point + (goal - point) * 0.3f);
    if (roll(5) == 0)
        goal = aim();
    input().touchMove(finger, point);
    // Without a wait, the next event can arrive before the game has moved on.
    if (roll(2) == 0)
        game.wait(0);
}

void Monkey::lift(int finger)
{
    fingers[finger].down = false;
    if (roll(10) == 0)
        input().touchCancel(finger);
    else
        input().touchUp(finger, fingers[finger].point);
}

// Hidden nodes count too: many are targets. Some tools work at a distance from the finger, hence the wide misses.
Vec2 Monkey::aim()
{
    const std::vector<Node*> nodes = host::sceneNodes();
    for (int tries = 0; tries < 4; ++tries) {
        const Node& node = *nodes[roll(std::ssize(nodes))];
        const Vec2 point = Play::where(node) + wobble(roll(4) == 0 ? 150 : 10);
        if (Rect::of(windowSize()).contains(point) && !node.toWindow().isFlat())
            return reachable(point);
    }
    // After four misses any point will do, so the search always ends.
    return reachable({roll(768), roll(1024)});
}

Vec2 Monkey::reachable(Vec2 point) const
{
    point = {std::clamp(point.x, 0.f, windowSize().x), std::clamp(point.y, 0.f, windowSize().y)};
    // A point in the corner is moved just below it: (50, 1000) becomes (50, 924).
    if (range == Range::ThisScene && kWaysOut.contains(point))
        point.y = kWaysOut.y - 1;
    return point;
}

// The environment variable MONKEYS asks for a longer hunt.
void expectAgreesAfterRomps(Romps romps, const std::function<void(Play&, uint32_t seed)>& open,
                            const std::function<void(Play&)>& check)
{
    for (uint32_t seed = 1; seed <= romps.seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play game(seed);
        open(game, seed);
        Monkey monkey(game, seed);
        for (int romp = 0; romp < romps.romps; ++romp) {
            // The same monkey goes on from romp to romp, so its dice continue and a later romp
            // doesn't repeat the first.
            monkey.romp(romps.events);
            check(game);
        }
    }
}

void expectNoDeadEnds(const std::function<void(Play&)>& open, const std::function<void(Play&)>& playToEnd)
{
    const char* asked = std::getenv("MONKEYS");
    const int monkeys = asked ? std::atoi(asked) : 4;
    for (int seed = 1; seed <= monkeys && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play game(seed);
        open(game);
        // The remainder is taken before the shift: seeds 1 to 4 give 400, 800, 1600 and 3200
        // events, seed 5 gives 6400, and seed 6 starts again at 200.
        Monkey(game, seed).romp(200 << seed % 6);
        // `Play` throws when it waits or looks in vain. Caught here, that becomes a failure with a
        // picture of the scene where play got stuck.
        try {
            playToEnd(game);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            game.shot("dead_end");
        }
    }
}

}  // namespace game
