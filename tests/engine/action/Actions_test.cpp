/*
 * Runs actions and timers on nodes of a test scene and compares the state after exact stretches of
 * game time. wait() moves the time on in frames of a sixtieth of a second, and wait(0) still plays
 * one. Callbacks are counted in `calls`, so a test can tell an action that ran once from one that
 * ran twice or was dropped.
 */
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct Actions : EngineTest {
    Sprite* node = scene->add(sprite("red.png"));
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(Actions, RunFromTheCallUntilTheyEndAndInstantOnesUntilTheNextFrame)
{
    node->run(hide());
    EXPECT_TRUE(node->isBusy() && node->isVisible());
    wait(0);
    EXPECT_FALSE(node->isBusy() || node->isVisible());

    node->run(delay(0.2));
    // A delay of 0.2 seconds is 12 frames: after 11 it still runs, and the single frame of wait(0)
    // ends it.
    wait(11 / 60.0);
    EXPECT_TRUE(node->isBusy());
    wait(0);
    EXPECT_FALSE(node->isBusy());
}

TEST_F(Actions, LeftOverTimeCarriesIntoTheNextStepAndRound)
{
    // One round takes 0.004 + 0.006 = 0.01 seconds, as together lasts as long as its longest part.
    // That is shorter than a frame, so 100 calls in a second need several rounds in one frame and
    // no time lost between them.
    node->run(forever(delay(0.004), together(delay(0.002), delay(0.006)), call(count)));
    wait(1);
    EXPECT_EQ(calls, 100);
}

TEST_F(Actions, EndExactlyOnTheirTargetsWhateverTheEasing)
{
    node->setPosition({0.1, 0.7});
    node->run(together(easeBackOut(moveTo(0.13, {33.3, 71.7})), easeBackIn(scaleTo(0.07, 0.3)), fadeTo(0.11, 254),
                       easeSineOut(rotateTo(0.09, -80)), easeOut(0.2, skewTo(0.05, {5, 10}))));
    wait(0.1);
    // At 0.1 of 0.11 seconds the fade stands near 254.1, which plain rounding would already show
    // as 254.
    EXPECT_EQ(node->opacity(), 255) << "a marker is not reached early";
    wait(0.1);
    EXPECT_EQ(node->position(), Vec2(33.3, 71.7));
    EXPECT_EQ(node->scale(), Scale(0.3));
    EXPECT_EQ(node->opacity(), 254);
    EXPECT_EQ(node->rotation(), -80);
    EXPECT_EQ(node->skew(), Vec2(5, 10));
}

TEST_F(Actions, ABounceASlideAndADragAddUp)
{
    node->run(jumpBy(1, {}, 30));
    node->run(moveBy(0.5, {40, 0}));
    wait(0.5);
    // Halfway the jump is at its top of 30 and the slide has ended at 40. The drag then makes it
    // (45, 35), and the jump's way down takes off 30, leaving (45, 5). An action that set absolute
    // positions would wipe out the others.
    EXPECT_LT(distance(node->position(), {40, 30}), 0.01);
    node->setPosition(node->position() + Vec2{5, 5});
    wait(0.5);
    EXPECT_LT(distance(node->position(), {45, 5}), 0.01);
}

TEST_F(Actions, FramesFollowEachOtherAndABlinkEndsAsItBegan)
{
    node->setVisible(false);
    node->run(together(animate(0.5, {"green.png", "blue.png"}), blink(1, 2)));
    wait(0.4);
    EXPECT_TRUE(node->isVisible());
    // Each picture lasts 0.5 seconds; if they shared that time, blue would show by now.
    EXPECT_EQ(node->picture(), "green.png");
    wait(0.6);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->picture(), "blue.png");
}

TEST_F(Actions, AreToldToStopHoweverTheyEnd)
{
    struct Watched : TimedAction {
        explicit Watched(int& stops) : TimedAction(1), stops(stops) {}
        void onStop() override { ++stops; }
        int& stops;
    };
    const std::vector<std::function<void(Node&)>> endings{
        [this](Node&) { wait(1); },
        &Node::stopActions,
        [](Node& runner) { runner.parent()->removeFromParent(); },
        [this](Node&) {
            // Has to stay the last ending, because each round adds its nodes to the scene that
            // this one replaces.
            stage().replace(std::make_shared<Scene>("next"));
            wait(0);
        },
    };
    for (const auto& end : endings) {
        calls = 0;
        Node* runner = scene->add(layer())->add(layer());
        // The delay after the group keeps the sequence running when Watched ends by itself, so
        // onStop must come at its own end, not at that of the whole.
        runner->run(repeat(1, together(std::make_unique<Watched>(calls), delay(1)), delay(1)));
        end(*runner);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Actions, ACallbackMayStopOrRemoveItsOwnNode)
{
    // The stop takes effect inside the running sequence: the count right behind it is never
    // reached.
    node->run(forever(call([this] { node->stopActions(); }), call(count)));
    Node* doomed = scene->add(layer());
    doomed->run(removeSelf(), call(count));
    doomed->run(call(count));
    wait(0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene->children().size(), 1u);
}

TEST_F(Actions, TimersGoByNameAndAreNoLock)
{
    node->schedule("once", 0.5, count);
    node->schedule("cancelled", 0.1, count);
    node->unschedule("cancelled");
    node->stopActions();
    EXPECT_FALSE(node->isBusy());
    wait(0.4);
    // The same name replaces the waiting timer and starts its time anew. It was due at 0.5, now at
    // 0.9, so nothing has fired at 0.8.
    node->schedule("once", 0.5, count);
    wait(0.4);
    EXPECT_EQ(calls, 0);
    wait(2);
    EXPECT_EQ(calls, 1);

    // Due at 0.1, 0.5 and 0.9 seconds. Two calls fall within the first 0.5, which with the earlier
    // one makes 3.
    node->scheduleEvery("thrice", 0.4, count, {.firstAfter = 0.1, .calls = 3});
    wait(0.5);
    EXPECT_EQ(calls, 3);
    wait(5);
    EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace engine
