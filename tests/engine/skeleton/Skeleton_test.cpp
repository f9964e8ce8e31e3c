/*
 * Plays small animations on a skeleton of two slots and tells from single pixels where the hand is
 * and what it looks like. load() writes kJson and kAtlas into files, reads them back through
 * SkeletonData and puts the skeleton at (50, 50), so the resting hand is at (80, 50), on top of
 * the pad. The same data then serves for queueing, for settings made by the game, and for requests
 * and files that must be refused.
 */
#include "engine/skeleton/Skeleton.h"

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Two 6 by 6 pieces of flag.png, counted from its top left: one from the red quarter, one from the
// blue quarter below it.
constexpr const char* kAtlas = R"(
flag.png
size: 20,20
format: RGBA8888
red
  rotate: false
  xy: 2, 2
  size: 6, 6
  orig: 6, 6
blue
  rotate: false
  xy: 2, 12
  size: 6, 6
  orig: 6, 6
)";

// A red hand, 30 units along an arm, over a blue pad that lies where the hand rests.
constexpr const char* kJson = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
  "slots": [{"name": "pad", "bone": "root", "attachment": "blue"}, {"name": "hand", "bone": "arm", "attachment": "red"}],
  "skins": [{"name": "default", "attachments": {
    "pad": {"blue": {"x": 30, "width": 6, "height": 6}},
    "hand": {"red": {"x": 30, "width": 6, "height": 6}, "blue": {"x": 30, "width": 6, "height": 6}}}}],
  "animations": {
    "raise": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 90}]}}},
    "linear": {"bones": {"arm": {"translate": [{"time": 0}, {"time": 1, "x": -60}]}}},
    "stepped": {"bones": {"arm": {"translate": [{"time": 0, "y": 20, "curve": "stepped"}, {"time": 1}]}}},
    "eased": {"bones": {"arm": {"translate": [{"curve": 0.333, "c2": 0, "c3": 0.667, "c4": 0}, {"time": 1, "y": 80}]}}},
    "grow": {"bones": {"arm": {"scale": [{"time": 0}, {"time": 1, "x": 2}]}}},
    "swap": {"slots": {"hand": {"attachment": [{"time": 0.2, "name": "blue"}, {"time": 1, "name": null}]}}},
    "darken": {"slots": {"hand": {"color": [{"time": 0, "color": "000000ff"}]}}},
    "behind": {"drawOrder": [{"time": 0.2, "offsets": [{"slot": "hand", "offset": -1}]}]}}})";

struct Skeletons : EngineTest {
    Skeleton* load(const std::string& json = kJson)
    {
        write("arm.json", json);
        write("arm.atlas", kAtlas);
        return scene->add(std::make_shared<Skeleton>(SkeletonData::load("arm.json", "arm.atlas", 1)), {.at = {50, 50}});
    }
};

TEST_F(Skeletons, EveryKindOfTimelineAndCurveShowsHalfwayThrough)
{
    struct Case {
        const char* animation;
        int x, y;
        Pixel expected;
    };
    Skeleton* arm = load();
    // Where the hand is after half a second: raise is at 45 degrees, so 50 + 30 * 0.707 = 71 both
    // ways; stepped still holds its first y of 20; eased has covered 0.5 cubed = 0.125 of 80, so
    // 10; grow has reached a scale of 1.5, so 50 + 45 = 95.
    for (const Case& c : {Case{"raise", 71, 71, kRedPixel},
                          {"linear", 50, 50, kRedPixel},
                          {"stepped", 80, 70, kRedPixel},
                          {"eased", 80, 60, kRedPixel},
                          {"grow", 95, 50, kRedPixel},
                          {"swap", 80, 50, kBluePixel},
                          {"darken", 80, 50, kBlackPixel},
                          {"behind", 80, 50, kBluePixel}}) {
        // One skeleton plays all the cases in turn, so a turn or shift left over from one
        // animation would move the hand off the next point.
        arm->play(c.animation);
        wait(0.5);
        EXPECT_EQ(pixel(c.x, c.y), c.expected) << c.animation;
    }
}

TEST_F(Skeletons, AQueuedEntryWaitsForTheCurrentRoundAndTheLastPoseIsHeld)
{
    Skeleton* arm = load();
    arm->queue("linear", Playback::Looping);
    wait(2.5);
    arm->queue("raise");
    // The third round ends at 3 seconds: at 2.9 linear still plays, and at 3.1 raise has taken
    // over.
    wait(0.4);
    EXPECT_EQ(arm->animation(), "linear");
    wait(0.2);
    EXPECT_EQ(arm->animation(), "raise");
    wait(5);
    // Raise ended after one second; its last pose, with the arm straight up, stays.
    EXPECT_EQ(pixel(50, 80), kRedPixel);

    arm->play("linear");
    wait(0.5);
    // Stopped halfway, where the hand is 30 units left of its rest; without tracks it must neither
    // go on nor spring back.
    arm->clearTracks();
    wait(1);
    EXPECT_EQ(pixel(50, 50), kRedPixel);
}

TEST_F(Skeletons, AnAlphaSetByTheGameStaysAsSet)
{
    Skeleton* arm = load();
    arm->setSlotAlpha("hand", 0);
    // The colour key of darken has alpha ff, which would bring the hand back in black; blue shows
    // that the pad beneath is still seen.
    arm->play("darken");
    wait(0.5);
    EXPECT_EQ(pixel(80, 50), kBluePixel);
}

TEST_F(Skeletons, WhatIsMissingIsLoggedOnceAndSkipped)
{
    Skeleton* arm = load();
    // Asked for twice, each missing name must give one line in all.
    for (int twice = 0; twice < 2; ++twice) {
        arm->play("dance");
        arm->setSlotAlpha("tail", 0);
    }
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("dance"), testing::HasSubstr("tail")));
}

TEST_F(Skeletons, AFileThatAsksForMoreIsRefusedByName)
{
    std::string json = kJson;
    // Goes in before the first match, the pad's attachment, and leaves the JSON well formed, so
    // the refusal is about the type alone.
    load(json.insert(json.find("\"x\": 30"), "\"type\": \"mesh\", "));
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::ContainsRegex("arm.json.*mesh")));
}

}  // namespace
}  // namespace engine
