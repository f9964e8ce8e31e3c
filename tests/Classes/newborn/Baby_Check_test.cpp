/*
 * Plays level 7 with scripted touches and checks the pictures, sounds and animations that follow.
 * A test takes a tool from the panel, brings it to a baby, lifts the finger and lets game time
 * pass until the reaction reaches the moment to check, so the waits are part of what is tested.
 * The babies' state is read from their skeletons, by animation name and slot opacity. The part in
 * aims runs from a table: it measures the held tool and the babies as drawn, derives points on and
 * beside the drawing, and tries the tool there.
 */
#include "tests/playthroughs/Baby_Check.h"

#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace baby_check;

// Shows while a tool is held, so its absence proves that a press took nothing or that a tool was
// let go.
constexpr const char* kHand = "Inidication_hand.png";
constexpr const char* kRing = "Ring_Hint.plist";
constexpr const char* kSyrup = "Baby_syrup_in_spoon.png";
constexpr const char* kTissueInHand = "Mom_Tissue_Use.png";
// The girl lies left of this x and the boy right of it.
constexpr float kBetweenCots = 384;

// GoogleTest builds a new fixture object for each test, so each starts in a freshly opened level
// and no test leans on another.
class NewbornCheckup : public testing::Test {
protected:
    NewbornCheckup() { game.openLevel(7); }

    std::string_view animation(Baby baby) const { return skeletonOf(game, baby).animation(); }
    // Compares the start of the name only, so any idle variant passes.
    bool isIdle(Baby baby) const { return animation(baby).starts_with("Idle"); }
    float alpha(Baby baby, const char* slot) const { return skeletonOf(game, baby).slotAlpha(slot); }

    Play game;
};

TEST_F(NewbornCheckup, IsPlayedFromTheMapToItsEnd)
{
    game.wait(0.5);
    game.shot("start");
    // Drops the sounds heard so far, so that the count of stars below covers the playthrough
    // alone.
    game.forget();
    playBaby_Check(game);
    game.shot("end");
    // Six tools for two babies make 12 tasks; without the two pills, 10 are left.
    EXPECT_EQ(game.heard("Particle.mp3"), 10) << "stars for all but the pills";
    game.back();
    game.wait(0.1);
    EXPECT_EQ(game.scene(), "LevelScreen");
}

TEST_F(NewbornCheckup, OnlyTheTwelfthDifferentTaskCompletesIt)
{
    // Five tools on both babies make 10 different tasks. The girl's second turn raises the uses to
    // 15, and the repeats must not count: her nose is then the 11th task and the boy's the 12th.
    for (const Tool* tool : {&kSpoon, &kMedicine, &kIcePack, &kThermometer, &kStethoscope})
        for (const Baby baby : {kGirl, kBoy, kGirl})
            use(game, *tool, baby);
    take(game, kTissue);
    wipeNose(game, kGirl);
    // Gives a level that was wrongly completed at the 11th task time to show it.
    game.wait(2);
    EXPECT_FALSE(game.isLevelComplete());
    wipeNose(game, kBoy);
    game.expectLevelComplete(7);
}

TEST_F(NewbornCheckup, ANoseTakesTwentyWipesAndRunsAgainLater)
{
    take(game, kTissue);
    EXPECT_EQ(game.seen(kHand).size(), 2u);
    game.move(kTissue.spots[kGirl]);
    EXPECT_EQ(animation(kGirl), "Tissue_apply_G");
    game.wait(0.3);
    game.shot("tissue");
    game.lift();
    EXPECT_TRUE(isIdle(kGirl));
    // One wipe takes a twentieth off the bubble: 1 - 0.05 = 0.95.
    EXPECT_FLOAT_EQ(alpha(kGirl, "bubble"), 0.95);

    take(game, kTissue);
    game.move(kTissue.spots[kGirl]);
    const double start = game.time();
    wipeNose(game, kGirl);
    // Two of the twenty wipes are done by now, one under each tissue, so 18 remain at a quarter of
    // a second each: 4.5 s.
    EXPECT_NEAR(game.time() - start, 18 * 0.25, 0.35);
    const double clean = game.time();
    wipeNose(game, kBoy);
    game.wait(0.4);
    // No lift comes before this check: the tissue leaves the hand by itself once both noses are
    // clean.
    EXPECT_FALSE(game.sees(kTissueInHand));

    // The boy's twenty wipes took about 5 s after the girl's nose was clean, so a limit of 35 s
    // from here still reaches the 40 s that the next line allows.
    game.waitUntil([&] { return alpha(kGirl, "bubble") == 1; }, 35);
    EXPECT_NEAR(game.time() - clean, 35, 5);
}

TEST_F(NewbornCheckup, ATissueTakenWhileTheLastOneFallsStaysInTheHand)
{
    take(game, kTissue);
    wipeNose(game, kBoy);
    wipeNose(game, kGirl);
    game.lift();
    game.press(game.where(kTissue.thumb));
    // The used tissue is gone within 0.4 s, so by now its fall has ended, and that end must not
    // remove the new one.
    game.wait(0.5);
    EXPECT_TRUE(game.sees(kTissueInHand));
}

TEST_F(NewbornCheckup, TheStethoscopeShowsAHeartbeatAndRefusesTouchesMeanwhile)
{
    use(game, kStethoscope, kGirl);
    game.wait(1);
    game.shot("stethoscope");
    EXPECT_EQ(game.find("Stethoscope.json").position(), Vec2(84.5, 786.5));
    // Tapped one second into the reaction. The thumb seen below proves both that the page did not
    // turn and that the tool came back.
    game.tap(kNext);
    game.wait(2.5);
    EXPECT_EQ(game.heard("heart.mp3"), 2);
    EXPECT_TRUE(game.sees(kStethoscope.thumb));
    EXPECT_FALSE(game.sees("Stethoscope.json") || game.sees(kRing));
}

TEST_F(NewbornCheckup, TheStethoscopeLiesOnTheBabyAndOffThePanel)
{
    const Rect panel = game.ink(game.find("spa_panel.png")).box;
    for (const Baby baby : {kBoy, kGirl}) {
        use(game, kStethoscope, baby);
        game.wait(1);
        game.shot(baby == kBoy ? "stethoscope-boy" : "stethoscope-girl");
        const Rect stethoscope = game.ink(game.find("Baby_Stethoscope-Use.png")).box;
        // Heights grow upwards, so y is the lower edge of the stethoscope and must clear the
        // panel's upper edge.
        EXPECT_GT(stethoscope.y, panel.top());
        EXPECT_TRUE(baby == kBoy ? stethoscope.x > kBetweenCots : stethoscope.right() < kBetweenCots);
    }
}

// The tool comes back to the panel as its last reaction ends, and a quick finger takes it to the other baby at once.
TEST_F(NewbornCheckup, AToolUsedAgainAtOnceKeepsItsPictureOnScreen)
{
    for (const auto& [tool, picture] :
         {std::pair{&kStethoscope, "Stethoscope.json"}, {&kIcePack, "checkup_clock.png"}}) {
        use(game, *tool, kBoy);
        // Catches the very moment the thumb returns; any later and the first reaction's ending
        // could no longer collide with the second use.
        game.waitUntil([&] { return game.sees(tool->thumb); });
        game.press(game.where(tool->thumb));
        game.move(tool->spots[kGirl]);
        game.lift();
        game.wait(0.5);
        EXPECT_TRUE(game.sees(picture));
        // Lets the stethoscope's second reaction run out before the ice pack's turn; in the test
        // above it is over 3.5 s after the use.
        game.wait(6);
    }
}

// The first spoonful's happy face ends 2 s after it shows; a second spoonful given meanwhile is eaten all the same.
TEST_F(NewbornCheckup, ASecondSpoonfulAtOnceIsEatenToTheEnd)
{
    use(game, kSpoon, kBoy);
    // The second pour starts only when the syrup is fully opaque again and the spoon's thumb has
    // finished its own actions.
    game.waitUntil([&] { return game.find("syrup_thumb.png").opacity() == 255 && !game.find(kSpoon.thumb).isBusy(); });
    game.tap(kBottle);
    // An empty spoon cannot be taken, so the press has to wait until the syrup on it has faded in
    // completely.
    game.waitUntil([&] { return game.all(kSyrup).front()->opacity() == 255; });
    game.press(game.where(kSpoon.thumb));
    game.slide(kSpoon.spots[kBoy]);
    game.lift();
    game.wait(1.2);
    // The first spoonful's ending must not replace this animation with another.
    EXPECT_EQ(animation(kBoy), "Eat_Idle");
}

TEST_F(NewbornCheckup, TheMeterClimbsAfreshForEachBaby)
{
    for (const Baby baby : {kBoy, kGirl}) {
        use(game, kThermometer, baby);
        EXPECT_EQ(animation(baby), "Thermametor");
        // Each reading has 0.6 s to follow the one before. On the girl's round the meter must show
        // 00F again, though the boy's ended at 104F.
        for (const char* reading : {"00F", "25F", "50F", "104F"})
            game.waitUntil([&] { return game.sees(reading); }, 0.6);
        game.wait(0.2);
        EXPECT_NEAR(game.find("Baby_line.png").x(), 55, 0.01);
        game.shot("thermometer");
    }
}

TEST_F(NewbornCheckup, TheIcePackTakesTheFeverFromItsOwnBaby)
{
    use(game, kIcePack, kBoy);
    game.wait(1.2);
    game.shot("ice_pack");
    EXPECT_NEAR(alpha(kBoy, "ice_red"), 0.7, 0.01);
    game.wait(1.5);
    // After 1.2 s the red stood at 0.7; at 2.7 s it is gone, while the girl's is untouched at 1.
    EXPECT_EQ(alpha(kBoy, "ice_red"), 0);
    EXPECT_EQ(alpha(kGirl, "ice_red"), 1);
    game.wait(3.6);
    // The waits add up to 6.3 s, so 21 sounds mean one every 0.3 s on average.
    EXPECT_EQ(game.heard("put_icebag.mp3"), 21);
    EXPECT_EQ(animation(kBoy), "Happy_Eb");
    EXPECT_TRUE(isIdle(kGirl));
    EXPECT_FALSE(game.sees("checkup_clock.png"));
}

TEST_F(NewbornCheckup, BothMouthsOpenForAPillAndCloseAgain)
{
    take(game, kMedicine);
    // The mouths must stay open for as long as the pill is held, not just when it is picked up.
    game.wait(3);
    EXPECT_TRUE(animation(kBoy) == "Eat_Idle" && animation(kGirl) == "Eat_Idle");
    game.lift();
    EXPECT_TRUE(isIdle(kBoy) && isIdle(kGirl));

    use(game, kMedicine, kGirl);
    EXPECT_EQ(animation(kGirl), "Sad_Eb_G");
    EXPECT_TRUE(isIdle(kBoy));
    game.wait(0.2);
    game.shot("medicine");
    game.wait(1.9);
    EXPECT_TRUE(isIdle(kGirl));
    // The sad face is over by 2.1 s and must give the eyebrows back at full opacity.
    EXPECT_EQ(alpha(kGirl, "Eyebrow_Girl"), 1);
}

TEST_F(NewbornCheckup, EverySpoonfulIsPouredFirstAndLooksFull)
{
    for (const Baby baby : {kBoy, kGirl}) {
        turnTo(game, 3);
        game.press(game.where(kSpoon.thumb));
        // On the girl's round this also shows that feeding the boy emptied the spoon.
        EXPECT_FALSE(game.sees(kHand)) << "an empty spoon stays on the panel";
        game.lift();

        take(game, kSpoon);
        game.slide({500, 400});
        EXPECT_EQ(game.find(kSyrup).opacity(), 255);
        game.move(kSpoon.spots[baby]);
        game.lift();
        game.wait(0.4);
        game.shot("spoon");
    }
    EXPECT_EQ(game.heard("Sip.mp3"), 2);
}

TEST_F(NewbornCheckup, ThePageStaysWhileTheSyrupIsPoured)
{
    turnTo(game, 3);
    game.tap(kBottle);
    game.wait(0.3);
    game.tap(kPrevious);
    game.wait(0.6);
    game.shot("pouring");
    game.wait(1);
    // The syrup standing in its place 1.9 s after the tap means that the arrow did not turn the
    // page and that the bottle is back from pouring.
    EXPECT_LT(distance(game.where("syrup_thumb.png"), kBottle), 0.1);
    game.tap(kBottle);
    game.wait(0.1);
    EXPECT_EQ(game.heard("syrup_Flow.mp3"), 1) << "the spoon is full";
}

TEST_F(NewbornCheckup, ASecondFingerTakesNothingWhileAToolIsHeld)
{
    take(game, kThermometer);
    game.slide({600, 450});
    // The second argument is the finger: finger 1 reaches for the stethoscope while finger 0 still
    // holds the thermometer.
    game.press(game.where(kStethoscope.thumb), 1);
    EXPECT_TRUE(game.sees(kStethoscope.thumb));
    game.lift(1);
    game.lift();
    game.wait(0.5);
    EXPECT_TRUE(game.sees(kThermometer.thumb));
    EXPECT_FALSE(game.sees("Thermometer_use.png") || game.sees(kHand));
}

// Tells the page by which tool's thumb is in view, and gives 0 when none of the three is, so a
// comparison with a real page then fails.
int pageOf(const Play& game)
{
    return game.sees(kTissue.thumb) ? 1 : game.sees(kMedicine.thumb) ? 2 : game.sees(kSpoon.thumb) ? 3 : 0;
}

TEST_F(NewbornCheckup, OnePressOnAnArrowTurnsOnePage)
{
    turnTo(game, 1);
    // Both fingers press before either lifts. If each lift turned a page, the result would be page
    // 3 instead of 2.
    game.press(kNext, 0);
    game.press(kNext, 1);
    game.lift(0);
    game.wait(0.2);
    game.lift(1);
    game.wait(0.7);
    EXPECT_EQ(pageOf(game), 2) << "two fingers on the arrow";

    // A finger that rests on the arrow while another gives the pill: its lift comes during the baby's sad face.
    game.press(kPrevious, 1);
    use(game, kMedicine, kBoy);
    game.wait(0.5);
    game.lift(1);
    // Makes 3 s since the pill, past the sad face's 2.1 s, so a page turn merely put off until its
    // end would show too.
    game.wait(2.5);
    EXPECT_EQ(pageOf(game), 2) << "lifted during a reaction";

    // A press that began elsewhere is no press of the arrow.
    game.press({600, 400});
    game.slide(kPrevious);
    game.lift();
    game.wait(0.7);
    EXPECT_EQ(pageOf(game), 2);
    // A plain tap still works, so the refusals above did not leave the arrow dead.
    game.tap(kPrevious);
    game.wait(0.7);
    EXPECT_EQ(pageOf(game), 1);
}

bool isLooping(const char* sound)
{
    return std::ranges::count(audio().loopingEffects(), sound) > 0;
}

// A cancelled touch lets go of the tool as a drop beside both babies does, and the next one takes a tool as usual.
TEST_F(NewbornCheckup, ACancelledTouchLeavesNothingOfItsTool)
{
    take(game, kTissue);
    game.slide(kTissue.spots[kGirl]);
    game.wait(0.3);
    // Without the loop and the hand showing first, the checks after the cancel would pass without
    // proving anything.
    ASSERT_TRUE(isLooping("sc3_vata_stick.mp3") && game.sees(kHand));
    game.cancel();
    game.wait(0.5);
    EXPECT_FALSE(game.sees(kHand) || game.sees(kTissueInHand) || isLooping("sc3_vata_stick.mp3"));
    EXPECT_TRUE(isIdle(kGirl));

    take(game, kMedicine);
    // Midway between the babies, so the cancel comes while the pill is given to neither.
    game.slide({384, 500});
    game.cancel();
    game.wait(0.2);
    EXPECT_TRUE(isIdle(kBoy) && isIdle(kGirl)) << "both mouths close";
    EXPECT_FALSE(game.sees(kHand));

    use(game, kIcePack, kGirl);
    game.wait(0.5);
    EXPECT_TRUE(game.sees("checkup_clock.png"));
}

TEST(NewbornCheckupAtRandom, CanBeFinishedAfterSmallHands)
{
    // The first function opens the level and the second must be able to finish it from whatever
    // state the random touches left.
    expectNoDeadEnds([](Play& game) { game.openLevel(7); },
                     [](Play& game) {
                         EXPECT_FALSE(game.sees("checkup_clock.png") || game.sees("Stethoscope.json"))
                             << "no reaction shows once all is quiet";
                         playBaby_Check(game);
                     });
}

namespace aims {

// Low over the panel, where the held tool covers nothing of the babies.
constexpr Vec2 kHeldAside{384, 300};

// True when the point is in the baby's own half. At x = 500 it is true for the boy and false for
// the girl; exactly 384 counts as hers.
bool onSideOf(Vec2 point, Baby baby)
{
    return (point.x > 384) == (baby == kBoy);
}

/// A tool, what it is aimed at, and how to tell that it did its work there.
struct Target {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    const Tool* tool;
    // The picture of the tool while held; empty for the pill, which held() looks up by number.
    const char* inHand;
    // The end of the picture that does the work: {0, 1} stands for its top.
    Grip grip;
    std::function<Ink(Play&, Baby)> drawn;
    // Asked while the tool is being brought in. Where the sign could belong to either baby, it
    // also checks the side.
    std::function<bool(Play&, Baby)> taken;
    float gap = 25;  ///< Past the drawing, where a drop is clearly beside it.
};

Ink slot(Play& game, Baby baby, const char* name)
{
    return game.ink(skeletonOf(game, baby), name);
}

Ink mouth(Play& game, Baby baby)
{
    return slot(game, baby, "Mouth");
}

// Pills have numbered pictures, so they are tried from 1 until one is in view. The search has no
// upper limit: call it only with the tool in the hand.
Node& held(Play& game, const Target& target)
{
    if (target.tool != &kMedicine)
        return game.find(target.inHand);
    for (int pill = 1;; ++pill)
        if (game.sees("Mom_Medicone_use" + std::to_string(pill) + ".png"))
            return game.find("Mom_Medicone_use" + std::to_string(pill) + ".png");
}

// The values are given by position, so their order must follow the fields of Target. Rows without
// a last number keep the gap of 25.
const Target kTargets[]{
    // The tissue wipes wherever its picture meets the mark between the nose and the mouth, 60 across.
    {"Tissue",
     &kTissue,
     kTissueInHand,
     {},
     [](Play& game, Baby baby) { return slot(game, baby, "bubble"); },
     [](Play& game, Baby baby) { return skeletonOf(game, baby).animation().starts_with("Tissue_apply"); },
     90},
    {"Stethoscope",
     &kStethoscope,
     "Baby_Stethoscope-Use.png",
     {{0, 1}, 66},
     [](Play& game, Baby baby) { return slot(game, baby, baby == kBoy ? "Face" : "Face_Girl"); },
     [](Play& game, Baby baby) {
         return game.sees("Stethoscope.json") && onSideOf(game.find("Stethoscope.json").position(), baby);
     }},
    {"Thermometer",
     &kThermometer,
     "Thermometer_use.png",
     {{-1, 1}, 20},
     mouth,
     [](Play& game, Baby baby) { return skeletonOf(game, baby).animation() == "Thermametor"; }},
    // The forehead is what shows of the head under the hair, down to the eyebrows.
    {"IcePack",
     &kIcePack,
     "icepack_use.png",
     {},
     [](Play& game, Baby baby) {
         return partOf(slot(game, baby, "Head"), {0, 1}, 30);
     },
     [](Play& game, Baby baby) {
         return game.sees("checkup_clock.png") && onSideOf(game.find("icepack_use.png").position(), baby);
     }},
    // The pill, and the spoon's hit box, count wherever their box meets the face's mark, 60 across.
    {"Medicine",
     &kMedicine,
     "",
     {},
     mouth,
     [](Play& game, Baby baby) { return skeletonOf(game, baby).animation().starts_with("Sad"); },
     65},
    {"Spoon",
     &kSpoon,
     "Baby_spoon.png",
     {{-1, 0}, 70},
     mouth,
     [](Play& game, Baby baby) {
         // The sip does not tell who was fed, so the spoon's position decides. A sip left from an
         // earlier aim would count as well, hence the forget() before each approach.
         return game.heard("Sip.mp3") > 0 && onSideOf(game.find("Baby_spoon.png").position(), baby);
     },
     75},
};

// GoogleTest finds this by its name and prints the tool's name in failures instead of the raw
// bytes of the struct.
void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

class NewbornCheckupAims : public testing::TestWithParam<Target> {
protected:
    NewbornCheckupAims() { game.openLevel(7); }

    /// Takes the tool up from the panel, brings its working end onto the point and lets go.
    bool isTakenAt(Vec2 point, Baby baby, Vec2 side = {0, -1})
    {
        const Target& target = GetParam();
        take(game, *target.tool);
        game.forget();
        // Round the babies to the run-up: along the panel, then up the side of the window to above them if need be.
        const Vec2 runUp = point - grip + side * kRunUp;
        constexpr float kPanel = 200;
        // Coming from above, the finger goes to the nearer edge first: a run-up at x = 500 goes by
        // way of 760, one at 300 by way of 8.
        if (side.y > 0) {
            const float edge = runUp.x > 384 ? 760 : 8;
            game.slide({edge, kPanel});
            game.slide({edge, runUp.y});
        } else {
            game.slide({runUp.x, kPanel});
        }
        const bool taken = bringIn(
            game, point, grip, [&] { return target.taken(game, baby); }, side);
        game.lift();
        return taken;
    }

    Play game;
    // From the finger to the tool's working end, set by the test before isTakenAt() is called.
    // With the end 60 above the finger, reaching (200, 600) takes the finger to (200, 540).
    Vec2 grip;
};

// The tool's drawn working end on what is drawn on the baby does its work; clearly beside the drawing it does nothing.
TEST_P(NewbornCheckupAims, AToolActsWhereItsDrawnEndMeetsTheBabyAndNotBeside)
{
    const Target& target = GetParam();
    take(game, *target.tool);
    game.slide(kHeldAside);
    game.wait(0.5);
    grip = target.grip.from(game.ink(held(game, target)), kHeldAside);
    // Measured with the tool in the hand, as the babies look when it comes: both mouths open for a
    // pill, for one. The array is indexed by Baby, so the boy must come first.
    const std::array drawn{target.drawn(game, kBoy), target.drawn(game, kGirl)};
    game.lift();
    for (const Baby baby : {kBoy, kGirl}) {
        const char* name = baby == kBoy ? "boy" : "girl";
        for (const Vec2 aim : aimsWithin(drawn[baby])) {
            SCOPED_TRACE(testing::Message() << name << " at " << aim.x << ", " << aim.y << " with the end at " << grip.x
                                            << ", " << grip.y);
            EXPECT_TRUE(isTakenAt(aim, baby));
        }
        for (const Vec2 beside : besideOf(drawn[baby], target.gap)) {
            if (!Rect::of(windowSize()).contains(beside - grip))
                continue;  // The finger would be off the screen: the spoon's handle reaches past its right edge.
            SCOPED_TRACE(testing::Message() << name << " beside, at " << beside.x << ", " << beside.y);
            // Comes in from the far side of the drawing; a path across it would set the tool to
            // work on the way.
            EXPECT_FALSE(isTakenAt(beside, baby, awayFrom(drawn[baby], beside, grip)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, NewbornCheckupAims, testing::ValuesIn(kTargets),
                         [](const auto& info) { return info.param.name; });

}  // namespace aims

}  // namespace
}  // namespace game
