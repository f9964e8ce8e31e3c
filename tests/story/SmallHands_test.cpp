// Small hands all over the game: three quick fingers, cancelled touches, the back key, and trips to the background,
// also in the middle of fades. Nothing may crash, go missing or keep sounding after its scene; and after a romp that
// stays in a level, the level can still be played to its end.
//
// MONKEYS=N asks for N monkeys in each level instead of a few, MONKEY_EVENTS=N for a longer romp through the game.
#include <cstdlib>

#include "host/headless/NodeInfo.h"
#include "tests/playthroughs/Cardle_Decoration.h"
#include "tests/playthroughs/Makeup_View.h"
#include "tests/playthroughs/Mom_Food.h"
#include "tests/playthroughs/Spa_View.h"
#include "tests/playthroughs/invitation_Card.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

struct Level {
    int number;
    void (*playToEnd)(Play&);
    /// Small hands alone seldom get far in a level of steps, so each round may start further on.
    void (*warmUp)(Play&, int round) = nullptr;
};

void playSpaSteps(Play& game, int round)
{
    constexpr std::array kFirstSteps{1, 2, 4, 5};
    spa::playToStep(game, kFirstSteps[round % kFirstSteps.size()]);
}

// Every other round, into the juice maker.
void chooseJuiceOrNot(Play& game, int round)
{
    if (round % 2 == 0)
        return;
    game.wait(0.8);
    meal::openMenu(game, meal::kJuices);
    meal::pick(game, "Mom_Glass_Thumb02.png");
}

// The levels whose own tests don't let a monkey loose in them already.
const Level kLevels[]{{1, spa::playOn, playSpaSteps},
                      {2, playMakeup},
                      {3, playMom_Food, chooseJuiceOrNot},
                      {4, playInvitation},
                      {8, playCardle_Decoration}};

void PrintTo(const Level& level, std::ostream* out)
{
    *out << "level " << level.number;
}

class SmallHands : public testing::TestWithParam<Level> {};

TEST_P(SmallHands, LeaveNoDeadEnd)
{
    const Level level = GetParam();
    int round = 0;
    expectNoDeadEnds(
        [&](Play& game) {
            game.openLevel(level.number);
            if (level.warmUp)
                level.warmUp(game, round++);
        },
        level.playToEnd);
}

INSTANTIATE_TEST_SUITE_P(Levels, SmallHands, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.number); });

// Completion comes only from play. In these levels every task is done by carrying something onto its target, so quick
// taps alone, however many and with however many fingers, lift nothing anywhere and must never finish the level.
class QuickTaps : public testing::TestWithParam<int> {};

TEST_P(QuickTaps, NeverFinishALevelOfThingsToCarry)
{
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play game(seed);
        game.openLevel(GetParam());
        std::mt19937 dice(seed);
        const auto roll = [&](int sides) { return static_cast<int>(dice() % sides); };
        std::array<std::optional<Vec2>, 3> down;
        constexpr Rect kWaysOut{0, 925, 190, 99};
        for (int event = 0; event < 1500 && !game.isLevelComplete(); ++event) {
            const int finger = roll(3);
            if (down[finger]) {
                game.lift(finger);
                down[finger].reset();
            } else {
                const std::vector<Node*> nodes = host::sceneNodes();
                Vec2 aim =
                    Play::where(*nodes[roll(static_cast<int>(nodes.size()))]) + Vec2(roll(21) - 10, roll(21) - 10);
                aim = {std::clamp(aim.x, 0.f, 767.f), std::clamp(aim.y, 0.f, 1023.f)};
                if (kWaysOut.contains(aim))
                    continue;
                game.press(aim, finger);
                down[finger] = aim;
            }
            game.wait(std::array{0.0, 1 / 60.0, 0.1, 0.3, 0.8}[roll(5)]);
        }
        for (int finger = 0; finger < 3; ++finger)
            if (down[finger])
                game.lift(finger);
        game.wait(5);
        EXPECT_FALSE(game.isLevelComplete()) << "finished by taps alone";
        EXPECT_EQ(LevelNo, GetParam()) << "the map moved on";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, QuickTaps, testing::Values(1, 3, 5, 6, 7, 9, 10, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

int eventsAsked(int usual)
{
    const char* asked = std::getenv("MONKEY_EVENTS");
    return asked ? std::atoi(asked) : usual;
}

TEST(SmallHandsEverywhere, BreakNothingAndLeaveNoLoopSounding)
{
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play game(seed);
        Monkey monkey(game, seed, Monkey::Range::WholeGame);
        std::string scene = game.scene();
        std::set<std::string> scenes{scene};
        for (int event = 0; event < eventsAsked(20000); ++event) {
            game.forget();
            monkey.act();
            if (game.scene() == scene)
                continue;
            // A loop that the scene left behind was not started in this last moment.
            for (const std::string& loop : audio().loopingEffects())
                EXPECT_GT(game.heard(loop), 0) << loop << " sounds on from " << scene << " in " << game.scene();
            scene = game.scene();
            scenes.insert(scene);
        }
        EXPECT_GT(scenes.size(), 3u) << "the monkey saw too little of the game";
    }
}

}  // namespace
}  // namespace game
