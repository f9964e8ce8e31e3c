/*
 * Sends finger events straight into input(), or through a MovePacer that holds them until
 * deliver(), and compares the exact order of what the listeners heard. A listener is chosen when a
 * finger goes down and keeps that finger until it is lifted or cancelled.
 */
#include "engine/input/MovePacer.h"
#include "engine/system/Text.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Touches : EngineTest {
    /// Accepts the touches that begin left of `edge`.
    Node* listen(const std::string& name, float edge, int z)
    {
        // Writes the previous and the new x of a touch, as in "top moved 10>70". The prefix is
        // copied into the callback, which outlives this call.
        const auto note = [this, name](const char* what) {
            return [this, prefix = name + ' ' + what](const Touch& touch) {
                heard.push_back(
                    prefix + numbered(" %d>%d", static_cast<int>(touch.previous.x), static_cast<int>(touch.point.x)));
            };
        };
        Node* node = scene->add(layer(), {.z = z});
        node->listenForTouches({[edge](const Touch& touch) { return touch.point.x < edge; }, note("moved"),
                                note("ended"), note("cancelled")});
        return node;
    }

    std::vector<std::string> heard;
};

TEST_F(Touches, EachFingerBelongsToTheTopmostListenerThatAcceptsIt)
{
    listen("top", 50, 1);
    listen("bottom", 100, 0);
    input().touchDown(0, {10, 0});
    input().touchDown(1, {60, 0});
    // 70 lies beyond the top listener's edge, yet the move is still its own: acceptance is asked
    // only at the start.
    input().touchMove(0, {70, 0});
    input().touchUp(1, {20, 0});
    input().touchCancel(0);
    // Leaves no entry, since the cancel has already ended this finger's touch.
    input().touchUp(0, {70, 0});
    EXPECT_THAT(heard, ElementsAre("top moved 10>70", "bottom ended 60>20", "top cancelled 10>70"));
}

TEST_F(Touches, AFingerOutlivesItsListenerSafely)
{
    Node* node = listen("gone", 100, 0);
    input().touchDown(0, {10, 0});
    node->removeFromParent();
    input().touchMove(0, {20, 0});
    input().touchUp(0, {20, 0});
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Touches, AFastDeviceGivesOneMoveAFrameAndLosesNoTap)
{
    listen("it", 100, 0);
    MovePacer pacer;
    pacer.down(0, {0, 0});
    for (int x = 1; x <= 9; ++x)
        pacer.move(0, {x, 0});
    pacer.up(0, {9, 0});
    pacer.deliver();
    // Nine moves become one from 0 to 9, and the lift starts from there. The exchange empties the
    // list for the second half.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("it moved 0>9", "it ended 9>9"));

    // Both taps wait for the same deliver() and must come out whole and in order.
    for (int x : {1, 2}) {
        pacer.down(0, {x, 0});
        pacer.up(0, {x, 0});
    }
    pacer.deliver();
    EXPECT_THAT(heard, ElementsAre("it ended 1>1", "it ended 2>2"));
}

}  // namespace
}  // namespace engine
