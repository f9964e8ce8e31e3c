#include "tests/playthroughs/Mom_Checkup.h"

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
