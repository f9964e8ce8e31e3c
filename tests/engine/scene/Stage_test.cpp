/*
 * Checks which scene runs, which one listens and how long a picture stays in memory. Requests to
 * the stage do not take effect at once, so a wait, a step or settle() has to come between a
 * request and what is checked. Scenes from make() carry their own evidence: the picture fills the
 * stage, the marker counts the frames run, and the shared inputs counts touches and keys.
 */
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct Scenes : EngineTest {
    /// Filled with one picture, and sliding its marker one unit a frame.
    Ref<Scene> make(const std::string& picture)
    {
        auto made = std::make_shared<Scene>(picture);
        made->add(sprite(picture), {.at = {50, 50}, .scale = 5});
        // 600 units in 10 seconds is 60 a second, so x grows by one for each frame of a sixtieth.
        made->add(layer(), {.tag = 1})->run(moveBy(10, {600, 0}));
        made->listenForTouches({.began = [this](const Touch&) { return ++inputs; }});
        made->listenForKeys([this](Key) { ++inputs; });
        return made;
    }

    // Rounded, as many small steps may add up to slightly more or less than the whole number.
    static int framesRun(const Ref<Scene>& of) { return std::lround(of->childByTag(1)->x()); }

    int inputs = 0;
};

TEST_F(Scenes, OnlyTheRunningOneMovesAndReplacingDiscardsThoseBeneath)
{
    const auto red = make("red.png"), blue = make("blue.png");
    stage().replace(red);
    EXPECT_EQ(stage().runningScene(), scene) << "not before the frame is over";
    wait(0.5);
    stage().push(blue);
    wait(1);
    stage().pop();
    wait(0.5);
    // Red has 30 frames before the push and 30 after the pop, and stands still during blue's 60.
    EXPECT_EQ(framesRun(red), 60);
    EXPECT_EQ(framesRun(blue), 60);

    stage().push(blue);
    wait(0);
    stage().replace(make("green.png"));
    wait(0);
    EXPECT_EQ(stage().sceneCount(), 1u);
}

TEST_F(Scenes, AFadeGoesThroughWhiteWithBothRunningAndNeitherListening)
{
    const auto red = make("red.png"), blue = make("blue.png");
    stage().replace(red);
    wait(0);
    stage().replace(blue, 1);
    wait(0.25);
    EXPECT_EQ(pixel(50, 50).red, 255);
    // A quarter of the way through, red is half faded to white, so its blue channel is at about
    // 128.
    EXPECT_NEAR(pixel(50, 50).blue, 128, 2);
    wait(0.25);
    EXPECT_EQ(pixel(50, 50), kWhitePixel);
    tap({50, 50});
    input().releaseKey(Key::Back);
    EXPECT_EQ(inputs, 0);

    wait(0.5);
    EXPECT_EQ(pixel(50, 50), kBluePixel);
    // Red ran one frame alone in the wait(0) before the fade; the 60 frames of the fade count for
    // both.
    EXPECT_EQ(framesRun(red), 61);
    EXPECT_EQ(framesRun(blue), 60);
    tap({50, 50});
    EXPECT_EQ(inputs, 1);
}

TEST_F(Scenes, TheLatestRequestWinsAlsoInMidFade)
{
    stage().replace(make("red.png"), 1);
    wait(0.7);
    stage().replace(make("blue.png"));
    stage().replace(make("green.png"));
    wait(0);
    EXPECT_EQ(pixel(50, 50), kGreenPixel);
}

TEST_F(Scenes, AStallSlowsTheGameDownAndAPauseStopsIt)
{
    const auto red = make("red.png");
    stage().replace(red);
    stage().step(5);
    // Five seconds in one step move the game by three frames only, 0.05 seconds.
    EXPECT_EQ(framesRun(red), 3);
    stage().setPaused(true);
    wait(1);
    EXPECT_EQ(framesRun(red), 3);
}

TEST_F(Scenes, APictureIsLoadedOnceAndFreedWithItsLastScene)
{
    stage().replace(make("red.png"));
    // Weak, so that the test itself does not keep the picture alive.
    const std::weak_ptr<Texture> red = Texture::named("red.png");
    stage().settle();
    stage().replace(make("red.png"));
    stage().settle();
    // Had the picture been freed between the scenes and loaded again, lock() would give null.
    EXPECT_EQ(red.lock(), Texture::named("red.png"));
    stage().replace(make("blue.png"));
    stage().settle();
    EXPECT_TRUE(red.expired());
}

}  // namespace
}  // namespace engine
