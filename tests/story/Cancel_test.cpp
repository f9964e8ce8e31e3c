// A touch that is cancelled (the window hidden, a dialog of the host, the scene changing) is a gesture given up, in
// every scene of the game: what the finger held goes back, no sound it started goes on, nothing is credited, and the
// next touch picks the same thing up again as if nothing had happened.
//
// Each scene is searched for what a finger can hold: a picture, pressed on its middle, that follows the finger as it
// moves. Where nothing follows, pressing and cancelling on each of its buttons and thumbnails must still leave no
// sound looping and the level unfinished.
#include "host/headless/NodeInfo.h"
#include "tests/playthroughs/Mom_Food.h"
#include "tests/playthroughs/Play_Main.h"

namespace game {
namespace {

struct Screen {
    std::string name;
    std::function<void(Play&)> open;
};

std::vector<Screen> screens()
{
    std::vector<Screen> all;
    for (int level = 1; level <= kLevelCount; ++level)
        all.push_back({"Level" + std::to_string(level), [level](Play& game) { game.openLevel(level); }});
    all.push_back({"JuiceMaker", [](Play& game) {
                       game.openLevel(3);
                       game.wait(0.8);
                       meal::openMenu(game, meal::kJuices);
                       meal::pick(game, "Mom_Glass_Thumb02.png");
                   }});
    for (int which = 1; which <= 4; ++which)
        all.push_back({"HubGame" + std::to_string(which), [which](Play& game) {
                           game.openLevel(15);
                           game.wait(1);
                           game.tap(hub::gameButton(which));
                           game.waitUntil([&] { return game.scene() != "Play_Main"; });
                       }});
    return all;
}

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

// The corner where the ways out are: the settings panel, and the games' back buttons.
constexpr Rect kWaysOut{0, 925, 190, 99};
constexpr float kReach = 40;  // How far the finger moves before it is cancelled.

struct Seen {
    std::weak_ptr<Node> node;
    Vec2 at;
};

/// The pictures that a finger could press, lit thumbnails pulsing too: neither the background nor a ring around a whole
/// table.
std::vector<Seen> atRest(const Play& game)
{
    std::vector<Seen> found;
    for (Node* node : host::sceneNodes()) {
        if (host::kindOf(*node) != "sprite" || !node->isShown() || node->opacity() == 0)
            continue;
        const Rect box = host::boxInWindow(*node);
        if (!box.hasArea() || box.width > 400 || box.height > 400 || !Rect::of(windowSize()).contains(box.centre()) ||
            kWaysOut.contains(box.centre()) || game.seen(host::nameOf(*node)).empty())
            continue;
        found.push_back({node->weak_from_this(), Play::where(*node)});
    }
    std::ranges::reverse(found);  // The topmost first.
    return found;
}

bool canBeSeen(const Node& node)
{
    return node.isShown() && node.opacity() > 0 && host::boxInWindow(node).overlap(Rect::of(windowSize())).hasArea();
}

class Cancelled : public testing::TestWithParam<Screen> {
protected:
    /// Presses at the point, moves the finger `kReach` units across, and says what followed it there.
    std::shared_ptr<Node> pressAndMove(Vec2 point)
    {
        const Vec2 across{point.x < windowSize().x / 2 ? kReach : -kReach, 0};
        game.press(point);
        game.wait(0);
        const std::vector<Seen> pressed = positions();
        game.slide(point + across);
        return follower(pressed, across);
    }

    /// The one of them that moved with the finger, by about as far as it did, and shows: hit boxes hidden under the
    /// background move with every finger.
    std::shared_ptr<Node> follower(const std::vector<Seen>& before, Vec2 moved) const
    {
        for (const Seen& seen : before)
            if (const std::shared_ptr<Node> node = seen.node.lock();
                node && canBeSeen(*node) && distance(Play::where(*node) - seen.at, moved) < 6 &&
                game.ink(*node).box.hasArea())
                return node;
        return nullptr;
    }

    static std::vector<Seen> positions()
    {
        std::vector<Seen> all;
        for (Node* node : host::sceneNodes())
            all.push_back({node->weak_from_this(), Play::where(*node)});
        return all;
    }

    static std::set<std::string> loops()
    {
        const std::vector<std::string> playing = audio().loopingEffects();
        return {playing.begin(), playing.end()};
    }

    bool stillHere(const Seen& candidate) const
    {
        const std::shared_ptr<Node> node = candidate.node.lock();
        return node && game.scene() == scene && !game.isLevelComplete() && node->isShown() &&
               distance(Play::where(*node), candidate.at) < 1;
    }

    /// Presses on each picture at rest, moves and cancels, until something follows the finger. Then checks that it
    /// went back, and that the next touch takes it up again. True if something followed.
    bool pressAndCancelEach()
    {
        for (const Seen& candidate : atRest(game)) {
            if (!stillHere(candidate))
                continue;
            const std::string what =
                std::string(host::nameOf(*candidate.node.lock())) + " at " + testing::PrintToString(candidate.at);
            const std::set<std::string> before = loops();
            const std::vector<Seen> placed = positions();

            const std::shared_ptr<Node> following = pressAndMove(candidate.at);
            std::set<std::string> started;
            std::ranges::set_difference(loops(), before, std::inserter(started, started.end()));
            game.cancel();
            ++pressed;
            game.wait(following ? 3 : 0.5);
            if (game.scene() != scene)
                return false;  // A button that acts as it is pressed.
            expectNothingLeft(started, what);
            if (!following)
                continue;

            SCOPED_TRACE(std::string(host::nameOf(*following)) + " held by a press on " + what);
            const auto was =
                std::ranges::find_if(placed, [&](const Seen& seen) { return seen.node.lock() == following; });
            EXPECT_TRUE(!canBeSeen(*following) || distance(Play::where(*following), was->at) < 1)
                << "left at " << testing::PrintToString(Play::where(*following)) << ", from "
                << testing::PrintToString(was->at);
            EXPECT_FALSE(canBeSeen(*following) && following->isBusy()) << "still on its way back";

            EXPECT_EQ(pressAndMove(candidate.at), following) << "the next touch does not take it up again";
            started.clear();
            std::ranges::set_difference(loops(), before, std::inserter(started, started.end()));
            game.cancel();
            game.wait(3);
            expectNothingLeft(started, what + ", the second time");
            return true;
        }
        return false;
    }

    void expectNothingLeft(const std::set<std::string>& started, const std::string& what)
    {
        const std::set<std::string> now = loops();
        for (const std::string& loop : started)
            EXPECT_FALSE(now.contains(loop)) << loop << " sounds on after a cancelled press on " << what;
        EXPECT_FALSE(game.isLevelComplete()) << "a cancelled press on " << what << " finished the level";
    }

    Play game{7};
    std::string scene;
    int pressed = 0;
};

// Where nothing can be held at first, each button or thumbnail is tapped in turn, which may bring out a tool or a list,
// and the search starts again.
TEST_P(Cancelled, TouchesLeaveNothingHeldOrSoundingAndTheNextTouchActsAsUsual)
{
    const Screen& screen = GetParam();
    screen.open(game);
    game.wait(4);
    scene = game.scene();
    bool held = pressAndCancelEach();
    for (const Seen& button : atRest(game)) {
        if (held || game.scene() != scene)
            break;
        if (!stillHere(button))
            continue;
        game.tap(button.at);
        game.wait(3);
        if (game.scene() == scene && !game.isLevelComplete())
            held = pressAndCancelEach();
    }
    EXPECT_GT(pressed, 0) << "nothing to press in " << scene;
    if (!held)
        std::cout << "Nothing in " << scene << " follows a finger\n";
    else
        std::cout << "Held and cancelled in " << scene << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Cancelled, testing::ValuesIn(screens()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
