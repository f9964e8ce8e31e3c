#include "tests/playthroughs/Mom_Checkup.h"

#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace checkup;

constexpr Vec2 kWall{700, 760};

class MomCheckup : public testing::Test {
protected:
    MomCheckup() { game.openLevel(6); }

    Skeleton& mom() { return game.character("Mom.json"); }

    void start(int tool)
    {
        playUpTo(game, tool);
        game.wait(0.7);
        game.forget();
        pickUp(game, tool);
    }

    void applyUntilHeard(int tool, const char* sound)
    {
        apply(game, tool, [&] { return game.heard(sound) > 0; });
    }

    // Lifts the finger and waits for the tool's one reward.
    void expectReward(int tool, double after)
    {
        const double begun = game.time();
        game.lift();
        game.waitUntil([&] { return currentTool(game) == tool + 1; });
        EXPECT_NEAR(game.time() - begun, after, 0.06) << "tool " << tool;
        EXPECT_EQ(game.heard("Particle.mp3"), 1) << "tool " << tool;
    }

    int movesUntil(Vec2 point, const std::function<bool()>& condition)
    {
        int moves = 0;
        for (; !condition() && moves < 1000; ++moves)
            game.move(point + Vec2{moves % 2, 0});
        return moves;
    }

    Play game;
};

TEST_F(MomCheckup, TheFeverIsMeasuredCooledAndWipedAway)
{
    start(kThermometer);
    game.move({600, 700});
    game.shot("1-start");
    applyUntilHeard(kThermometer, "thermomiter.mp3");
    EXPECT_EQ(mom().animation(), "Thermametor");
    for (const char* reading : {"25F", "50F", "104F"}) {
        game.wait(0.5);
        EXPECT_TRUE(game.sees(reading)) << reading;
    }
    game.shot("2-fever");
    expectReward(kThermometer, 0.3);

    start(kIceBag);
    game.move({384, 940});
    game.wait(1.45);
    EXPECT_FLOAT_EQ(mom().slotAlpha("Red_Face"), 0.5);
    game.shot("3-ice");
    expectReward(kIceBag, 1.2);
    EXPECT_FLOAT_EQ(mom().slotAlpha("Red_Face"), 0);

    start(kTissue);
    const Node& drop = *game.all("water_drop.png").at(0);
    EXPECT_EQ(movesUntil(drop.position(), [&] { return drop.opacity() == 0; }), 73);
    EXPECT_EQ(mom().animation(), "Tissue_Apply");
    EXPECT_EQ(game.heard("towel.mp3"), 1);
    game.shot("4-tissue");
    game.move(kWall);
    EXPECT_EQ(mom().animation(), "Idle");
}

TEST_F(MomCheckup, StethoscopeMedicineAndWaterEachTakeTheirTime)
{
    start(kStethoscope);
    game.move({312, 577.6});
    EXPECT_TRUE(game.sees("Ring_Hint.plist"));
    game.move({500, 800});
    EXPECT_EQ(game.find("Mom_Stethoscope_Use.png").position(), (Vec2{500, 577.6}));
    game.move({312, 576});
    EXPECT_EQ(mom().animation(), "Stethoscope1");
    game.wait(1);
    game.shot("5-stethoscope");
    expectReward(kStethoscope, 2.95);
    EXPECT_EQ(game.heard("heart.mp3"), 2);

    start(kMedicine);
    applyUntilHeard(kMedicine, "dierguan.mp3");
    EXPECT_TRUE(mom().animation().starts_with("Sad"));
    game.tap(Play::where(thumb(game, kMedicine)), 1);
    expectReward(kMedicine, 0.8);

    start(kWater);
    applyUntilHeard(kWater, "drink.mp3");
    EXPECT_EQ(mom().animation(), "Drink_Water");
    expectReward(kWater, 1.5);
}

TEST_F(MomCheckup, TheCuffTakesNinePumpsAndNoneWhileItIsSqueezed)
{
    start(kCuff);
    game.move({608, 486});
    game.lift();
    game.wait(0.3);
    game.shot("6-cuff");
    for (int pump = 0; pump < 9; ++pump) {
        game.tap(kBulb);
        game.tap(kBulb);
        EXPECT_TRUE(game.sees(std::to_string(13 + 10 * pump))) << pump;
        game.wait(0.15);
        if (pump == 6)
            game.shot("7-pump");
        game.wait(0.3);
    }
    game.tap(kBulb);
    EXPECT_EQ(game.heard("Pressure.mp3"), 9);
    EXPECT_EQ(currentTool(game), kGel);
}

TEST_F(MomCheckup, GelAndProbeCountMovesAndKeepThemWhenLetGo)
{
    constexpr Vec2 kGelOnBelly{529, 490}, kProbeOnBelly{529, 345};
    start(kGel);
    EXPECT_EQ(movesUntil(kGelOnBelly, [&] { return game.sees("Mom_gel2.png"); }), 61);
    game.shot("8-gel");
    game.lift();
    pickUp(game, kGel);
    EXPECT_EQ(movesUntil(kGelOnBelly, [&] { return game.sees("Mom_gel3.png"); }), 40);
    const Node& gel = game.find("Mom_gel3.png");
    EXPECT_EQ(movesUntil(kGelOnBelly, [&] { return gel.opacity() == 255; }), 20);
    expectReward(kGel, 0.24);

    start(kProbe);
    EXPECT_EQ(movesUntil(kProbeOnBelly, [&] { return mom().animation() == "Happy"; }), 55);
    game.wait(0.6);
    EXPECT_TRUE(game.sees("Machinebaby1.png") && game.sees("Machinebaby2.png"));
    game.shot("9-scan");
    EXPECT_EQ(movesUntil(kProbeOnBelly, [&] { return gel.opacity() == 0; }), 150);
}

TEST_F(MomCheckup, IsPlayedFromTheMapToTheBirth)
{
    playUpTo(game, kBirth);
    const double begun = game.time();
    const auto waitTill = [&](double seconds) { game.wait(begun + seconds - game.time()); };
    waitTill(4.4);
    EXPECT_EQ(game.find("born_Door_Left.png").box().right(), game.find("born_Door_Right.png").box().x);
    EXPECT_EQ(game.heard("Door_close.mp3"), 1);
    game.shot("a-doors");
    waitTill(6.3);
    EXPECT_EQ(game.heard("BabyCry.mp3"), 0);
    waitTill(8.8);
    EXPECT_EQ(game.heard("BabyCry.mp3"), 1);
    EXPECT_FALSE(game.isLevelComplete());
    game.shot("b-opening");
    game.expectLevelComplete(6);
    game.wait(1.5);
    EXPECT_EQ(mom().animation(), "Baby_Cry_2");
    game.shot("c-twins");
    game.back();
    game.wait(0);
    EXPECT_EQ(game.scene(), "LevelScreen");
}

TEST_F(MomCheckup, OnlyTheLitToolIsPickedUpAndItReturnsUnrewarded)
{
    game.wait(0.7);
    game.drag(Play::where(thumb(game, kIceBag)), {384, 940});
    EXPECT_FALSE(game.sees("Mom_ice_bag_use.png"));

    start(kThermometer);
    game.slide({300, 500});
    game.lift();
    game.wait(1);
    EXPECT_FALSE(game.sees("Mom_Thermometer_use.png") || game.sees("Inidication_hand.png"));
    EXPECT_TRUE(game.sees("Mom_Thermometer_thumb.png"));
    EXPECT_EQ(currentTool(game), kThermometer);
}

TEST_F(MomCheckup, ASecondFingerPicksNothingUp)
{
    start(kTissue);
    game.move(kWall);
    game.press(Play::where(thumb(game, kTissue)), 1);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    EXPECT_EQ(game.where("Mom_Tissue_Use.png"), kWall);
}

TEST_F(MomCheckup, ATissueTakenWhileTheLastFliesBackStaysInTheHand)
{
    start(kTissue);
    game.move(kWall);
    game.lift();
    game.wait(0.1);
    pickUp(game, kTissue);
    game.move({600, 500});
    game.wait(1);
    EXPECT_EQ(game.where("Mom_Tissue_Use.png"), (Vec2{600, 500}));
}

TEST_F(MomCheckup, TouchingTheBoxWhileTheUsedTissueReturnsKeepsTheReward)
{
    start(kTissue);
    apply(game, kTissue, [&] {
        return std::ranges::all_of(game.all("water_drop.png"), [](Node* drop) { return drop->opacity() == 0; });
    });
    game.lift();
    game.tap(Play::where(thumb(game, kTissue)));
    game.wait(1);
    EXPECT_EQ(currentTool(game), kStethoscope);
}

// A cancelled touch is a tool let go away from the mother: it flies home unrewarded, her wiping and its sound stop, the
// hint and the ring go, and the next touch picks it up as usual.
TEST_F(MomCheckup, ACancelledToolGoesHomeAndStopsWhatItStarted)
{
    start(kTissue);
    apply(game, kTissue, [&] { return mom().animation() == "Tissue_Apply"; });
    ASSERT_FALSE(audio().loopingEffects().empty());
    game.cancel();
    EXPECT_NE(mom().animation(), "Tissue_Apply");
    EXPECT_TRUE(audio().loopingEffects().empty());
    EXPECT_FALSE(game.sees("Inidication_hand.png"));
    game.wait(1);
    EXPECT_FALSE(game.sees("Mom_Tissue_Use.png"));
    EXPECT_EQ(currentTool(game), kTissue);
    game.forget();
    pickUp(game, kTissue);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    game.move(kWall);
    EXPECT_EQ(game.where("Mom_Tissue_Use.png"), kWall);
    game.lift();

    playUpTo(game, kStethoscope);
    game.wait(0.7);
    pickUp(game, kStethoscope);
    game.move(kWall);
    ASSERT_TRUE(game.sees("Ring_Hint.plist"));
    game.cancel();
    EXPECT_FALSE(game.sees("Ring_Hint.plist"));
    game.wait(1);
    EXPECT_TRUE(game.sees("Mom_Stethoscope_Thumb.png"));
    EXPECT_FALSE(game.sees("Mom_Stethoscope_Use.png"));
    EXPECT_EQ(currentTool(game), kStethoscope);
}

// Aiming at what is drawn.

// The ink that lies above a line, with its box.
Ink above(Ink ink, float y)
{
    const float unit = windowSize().x / static_cast<float>(ink.width);
    Rect box;
    for (int row = 0; row < ink.height; ++row)
        for (int column = 0; column < ink.width; ++column) {
            const size_t pixel = static_cast<size_t>(row) * ink.width + column;
            if ((row + 0.5f) * unit < y)
                ink.pixels[pixel] = false;
            else if (ink.pixels[pixel])
                box = box.cover({column * unit, row * unit, unit, unit});
        }
    ink.box = box;
    return ink;
}

enum class Target { Mouth, Forehead, Face, Ring, Puddle, Gel };

struct ToolAim {
    int tool;
    const char* picture;
    Target target;
    Vec2 tipWay;  ///< Towards the working end of the drawing, or none: the tool is aimed with its middle.
    float tipDepth = 0;
    Vec2 from{0, -1};  ///< The side from which it comes in: one where the run-up lies clear of the target.

    Grip grip() const { return {tipWay / std::hypot(tipWay.x, tipWay.y), tipDepth}; }
};

// The mother's forehead: her skin above her brows.
Ink targetInk(Play& game, Skeleton& mom, Target target)
{
    switch (target) {
    case Target::Mouth: return game.ink(mom, "Mouth");
    case Target::Forehead: return above(game.ink(mom, "Face"), game.ink(mom, "Brows").box.top());
    case Target::Face: return game.ink(mom, "Face");
    case Target::Ring: game.wait(0.5); return game.ink(game.find("Ring_Hint.plist"));  // Until it has spread out.
    case Target::Gel: return game.ink(game.find("Mom_gel3.png"));
    case Target::Puddle: {  // Where the gel will lie once it is spread.
        Sprite& gel = dynamic_cast<Sprite&>(*game.all("Mom_gel1.png").at(0));
        gel.setPicture("Mom_gel3.png");
        gel.setOpacity(255);
        const Ink puddle = game.ink(gel);
        gel.setPicture("Mom_gel1.png");
        gel.setOpacity(0);
        return puddle;
    }
    }
    return {};
}

const ToolAim kToolAims[]{
    {kThermometer, "Mom_Thermometer_use.png", Target::Mouth, {-3, -1}, 15},
    {kIceBag, "Mom_ice_bag_use.png", Target::Forehead, {}},
    {kTissue, "Mom_Tissue_Use.png", Target::Face, {}, 0, {1, 0}},
    {kStethoscope, "Mom_Stethoscope_Use.png", Target::Ring, {0, 1}, 66},  // The chest piece is 66 across.
    {kMedicine, nullptr, Target::Mouth, {}},
    {kWater, "Mom_Water_Glass_Use.png", Target::Mouth, {}},
    {kCuff, "Mom_blood_pressure_use1.png", Target::Ring, {-1, 0}, 85},  // The band, some 100 across.
    {kGel, "Mom_Gel_Use.png", Target::Puddle, {-3, -2}, 10},
    {kProbe, "Mom_Ultrasound-Machineuse.png", Target::Gel, {-3, 1}, 25},
};

// Clear of the mother and of every spot, where a held tool is looked at.
constexpr Vec2 kInTheOpen{600, 700};

class MomCheckupAims : public MomCheckup, public testing::WithParamInterface<size_t> {
protected:
    // The round's point of the drawing: its middle or a corner of its middle third, on the ink, then in later rounds
    // one near each edge of it, where that is on the ink too.
    Vec2 roundAim(const Ink& drawn, bool nearEdges = true)
    {
        std::vector<Vec2> aims = drawn.aims();
        for (Vec2 nearEdge : nearEdgesOf(drawn))
            if (nearEdges && drawn.covers(nearEdge))
                aims.push_back(nearEdge);
        if (aims.empty()) {
            ADD_FAILURE() << "nothing of the target shows on its middle third";
            return drawn.box.centre();
        }
        return aims[GetParam() % aims.size()];
    }

    // The medicine comes as one of six pills.
    Node& picture(const ToolAim& row)
    {
        for (int pill = 1; row.tool == kMedicine && pill <= 6; ++pill)
            if (const auto pills = game.all(numbered("Mom_Medicone_use%d.png", pill)); !pills.empty())
                return *pills.at(0);
        return *game.all(row.picture).at(0);
    }

    // Where the tool is aimed with, from the finger.
    Vec2 aimFromFinger(const ToolAim& row)
    {
        game.move(kInTheOpen);
        const Ink drawn = game.ink(picture(row));
        return row.tipDepth > 0 ? row.grip().from(drawn, kInTheOpen) : drawn.box.centre() - kInTheOpen;
    }

    bool isWorking(const ToolAim& row, int gelBefore)
    {
        const Node& tool = picture(row);
        switch (row.tool) {
        case kThermometer: return game.heard("thermomiter.mp3") > 0;
        case kIceBag: return tool.position() == Vec2{385.5, 940.5};
        case kTissue: return mom().animation() == "Tissue_Apply";
        case kStethoscope: return mom().animation() == "Stethoscope1";
        case kMedicine: return game.heard("dierguan.mp3") > 0;
        case kWater: return game.heard("drink.mp3") > 0;
        case kCuff: return tool.opacity() == 254;
        case kGel: return gelNow() > gelBefore;
        case kProbe: return gelNow() < gelBefore;
        }
        return false;
    }

    // Where the working end is clearly beside the target: a tip 25 units past its drawing, and a tool held by its
    // middle with its whole drawing 25 units clear of it. The ice bag above the forehead is left out: it is taken on a
    // square in her hair, above the drawn forehead, that its drawing still meets there.
    std::vector<Vec2> clearOf(const ToolAim& row, const Ink& target)
    {
        if (row.tipDepth > 0) {
            const auto sides = besideOf(target);
            return {sides.begin(), sides.end()};
        }
        const Rect held = game.ink(picture(row)).box, box = target.box;
        const Vec2 middle = box.centre();
        std::vector<Vec2> sides{{box.x - 25 - held.width / 2, middle.y},
                                {box.right() + 25 + held.width / 2, middle.y},
                                {middle.x, box.y - 25 - held.height / 2}};
        if (row.tool != kIceBag)
            sides.push_back({middle.x, box.top() + 25 + held.height / 2});
        return sides;
    }

    // The tool's side, or else the first side from which its working end comes in from clear of the drawn target, with
    // the finger in the window.
    static Vec2 sideClearOf(const Ink& target, Vec2 aim, Vec2 end, Vec2 side)
    {
        const Rect near{target.box.x - 40, target.box.y - 40, target.box.width + 80, target.box.height + 80};
        for (Vec2 each : {side, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, -1}, Vec2{0, 1}})
            if (!near.contains(aim + each * kRunUp) && Rect::of(windowSize()).contains(aim - end + each * kRunUp))
                return each;
        return side;
    }

    int gelNow()
    {
        for (const char* picture : {"Mom_gel1.png", "Mom_gel2.png", "Mom_gel3.png"})
            if (!game.all(picture).empty())
                return game.all(picture).at(0)->opacity();
        return -1;
    }

    // With the tissue in the hand: its middle onto each sweat drop wipes that drop.
    void wipeEachDrop(size_t round)
    {
        const Vec2 middle = aimFromFinger(kToolAims[kTissue - 1]);
        for (Node* drop : game.all("water_drop.png")) {
            game.waitUntil([&] { return drop->scale() == Scale(1); });
            const int before = drop->opacity();
            game.move(aimAt(game.ink(*drop), round) - middle);
            EXPECT_LT(drop->opacity(), before) << "drop at " << testing::PrintToString(drop->position());
            game.move(kInTheOpen);
        }
    }
};

// In each round every tool is taken from its thumb at one point of the drawn thumb, near its middle or near an edge,
// and not by a tap clearly beside it; then brought with its working end
// to one point of what is drawn for it, near its middle or its edge: her mouth, forehead or face, the ring, or the gel;
// it comes in straight from below, and works only there. Before that it is held with its working end 25 units clear of
// the drawn target on each side, and does nothing there. Then the cuff on her arm is pumped at one point of it, and
// not by taps beside it.
TEST_P(MomCheckupAims, EveryToolWorksWhereItsDrawnEndMeetsItsDrawnTargetAndNotBesideIt)
{
    const size_t round = GetParam();
    for (const ToolAim& row : kToolAims) {
        SCOPED_TRACE("tool " + std::to_string(row.tool));
        playUpTo(game, row.tool);
        Node& wanted = thumb(game, row.tool);
        game.waitUntil([&] { return wanted.opacity() == 255 && wanted.isVisible() && wanted.x() > 150; });
        const Ink drawnThumb = game.ink(wanted);
        // The pictures of the slim thermometer, gel and probe take a finger up to 36 units to either side of them.
        for (Vec2 beside : besideOf(drawnThumb, 40)) {
            game.forget();
            game.tap(beside);
            EXPECT_EQ(game.heard("tap.mp3"), 0)
                << "the thumb was taken beside it, at " << testing::PrintToString(beside);
        }
        game.forget();
        game.press(roundAim(drawnThumb));
        ASSERT_EQ(game.heard("tap.mp3"), 1) << "the thumb was not taken";

        const Vec2 end = aimFromFinger(row);
        const Ink target = targetInk(game, mom(), row.target);
        int gelBefore = gelNow();
        for (Vec2 beside : clearOf(row, target)) {
            if (!Rect::of(windowSize()).contains(beside - end))
                continue;
            game.move(beside - end);
            EXPECT_FALSE(isWorking(row, gelBefore)) << "working beside, at " << testing::PrintToString(beside);
            game.move(kInTheOpen);
            gelBefore = gelNow();
        }
        const Vec2 aim = roundAim(target, row.target != Target::Ring);  // A ring takes only its middle.
        const Vec2 from = sideClearOf(target, aim, end, row.from);
        game.move(aim - end + from * kRunUp);  // Not over the target on the way.
        EXPECT_TRUE(bringIn(
            game, aim, end, [&] { return isWorking(row, gelBefore); }, from))
            << "aimed at " << testing::PrintToString(aim);
        if (row.tool == kTissue)
            wipeEachDrop(round);
        game.lift();
        if (row.tool == kCuff) {
            game.wait(0.3);
            const Ink cuff = game.ink(picture(row));
            for (const auto& sides : {besideOf(cuff), besideOutlineOf(cuff)})
                for (Vec2 beside : sides)
                    if (Rect::of(windowSize()).contains(beside))
                        game.tap(beside);
            EXPECT_EQ(game.heard("Pressure.mp3"), 0) << "pumped by a tap beside the cuff";
            game.tap(roundAim(cuff));
            EXPECT_EQ(game.heard("Pressure.mp3"), 1);
        }
        if (row.tool != kTissue && row.tool != kGel && row.tool != kProbe)
            game.waitUntil([&] { return currentTool(game) > row.tool || row.tool == kCuff; });
    }
}

INSTANTIATE_TEST_SUITE_P(OnePointOfEachTargetARound, MomCheckupAims, testing::Range<size_t>(0, 9));

TEST(MomCheckupLevel, CanBeFinishedAfterSmallHands)
{
    // Small hands alone seldom get past the first tools, so each round starts at another.
    int round = 0;
    expectNoDeadEnds(
        [&](Play& game) {
            game.openLevel(6);
            playUpTo(game, kThermometer + (2 + 4 * round++) % kProbe);
        },
        playMom_Checkup);
}

}  // namespace
}  // namespace game
