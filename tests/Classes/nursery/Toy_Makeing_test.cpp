/*
 * Plays the toy making level by touch: a part is selected by its button, a choice from that part's
 * column sends a trail to the toy, and the toy changes its picture and moves in answer. Since this
 * takes time, the tests wait between touches and check both the state on the way and the one at
 * rest. Quick, doubled and cancelled touches are tried, then every button and choice is tapped
 * across its drawing and beside it. Completion depends on all parts having been chosen, not on the
 * number of choices.
 */
#include "tests/playthroughs/Toy_Makeing.h"

#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace toys;

// Each test starts in a newly opened level, where the body colour is the selected part and shows
// its first picture.
struct ToyMaking : testing::Test {
    ToyMaking() { game.openLevel(14); }

    // The body is looked up by the picture of its first colour, so this is used in tests that
    // leave the colour alone.
    Node& body() const { return game.find(pictureOf(BodyColour, 1)); }
    // Gives 5 when the part's column is up and 0 when it is hidden; a number between means that a
    // column is only partly shown.
    size_t seenChoices(int part) const
    {
        size_t count = 0;
        for (int item = 1; item <= 5; ++item)
            count += game.seen(thumbOf(part, item)).size();
        return count;
    }

    Play game;
};

TEST_F(ToyMaking, IsMadeByTouch)
{
    playToy_Makeing(game);
    game.back();
    EXPECT_EQ(game.scene(), "LevelScreen");
}

TEST_F(ToyMaking, TheSelectedPartsButtonDoesNothing)
{
    game.forget();
    selectPart(game, BodyColour);
    EXPECT_EQ(game.heard("button_pressed.mp3"), 0);
    EXPECT_EQ(seenChoices(BodyColour), 5u);
    // A column that was opened again would be growing now, even if all five choices were in view.
    EXPECT_FALSE(game.find(thumbOf(BodyColour, 1)).isBusy());
}

TEST_F(ToyMaking, OnlyEveryPartChosenOpensThePanelAndOnlyOnce)
{
    game.forget();
    // Five choices for one part count as one part chosen. The loop after it adds the eyes, nose
    // and mouth, so just the ribbon is missing at the check.
    for (int item = 1; item <= 5; ++item)
        choose(game, item);
    for (int part = Eyes; part <= Mouth; ++part) {
        selectPart(game, part);
        choose(game, 1);
    }
    EXPECT_FALSE(game.isLevelComplete());
    EXPECT_EQ(LevelNo, 14);

    selectPart(game, Ribbon);
    choose(game, 2);
    game.expectLevelComplete(14);
    selectPart(game, BodyColour);
    choose(game, 4);
    EXPECT_TRUE(game.sees(pictureOf(BodyColour, 4))) << "the toy can still be changed";
    // The choice made after completion must not advance the level a second time.
    EXPECT_EQ(LevelNo, 15);

    // Choices: 5 colours, 3 for eyes to mouth, 1 ribbon and 1 more colour make 10. Switches: 3,
    // then the ribbon, then back to the colour make 5. A choice plays both sounds and a switch
    // only the button's, hence 10 and 15.
    constexpr int kChoices = 10, kSwitches = 5;
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), kChoices);
    EXPECT_EQ(game.heard("button_pressed.mp3"), kChoices + kSwitches);
}

TEST_F(ToyMaking, QuickChoicesArriveInTurnAndTheToyFinishesOneReactionAtATime)
{
    selectPart(game, Eyes);
    game.tap(choiceSpot(1));
    game.wait(0.1);
    game.tap(choiceSpot(2));
    // About 0.35 seconds after the first tap and 0.25 after the second: the first trail has landed
    // and the second is still flying. The next 0.12 seconds let the second one land too.
    game.wait(0.25);
    EXPECT_TRUE(game.sees(pictureOf(Eyes, 1)));
    EXPECT_TRUE(body().isBusy());
    game.wait(0.12);
    EXPECT_TRUE(game.sees(pictureOf(Eyes, 2))) << "the picture changes while the toy moves";

    game.wait(0.3);  // Past the end of the first reaction, before the end of one started by the second choice.
    EXPECT_FALSE(body().isBusy());
    // The toy must come to rest upright and at full height, with nothing left over from a reaction
    // that overlapped the second choice.
    EXPECT_EQ(body().skew(), (Vec2{0, 0}));
    EXPECT_EQ(body().scale().y, 1);
}

// Two fingers on one choice are one press, however far apart they lift; one finger tapping twice sends two trails.
TEST_F(ToyMaking, TwoFingersOnAChoiceSendOneTrail)
{
    game.forget();
    game.press(choiceSpot(3));
    game.press(choiceSpot(3), 1);
    game.lift();
    // The lifts are half a second apart, so a second trail could not be hidden by the first one
    // still being on its way.
    game.wait(0.5);
    game.lift(1);
    game.wait(0.5);
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), 1);
    EXPECT_EQ(game.heard("button_pressed.mp3"), 1);

    // The counts are not cleared, so the one trail from the two fingers and the two from these
    // taps add up to 3.
    game.tap(choiceSpot(3));
    game.wait(0.5);
    game.tap(choiceSpot(3));
    game.wait(0.5);
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), 3);
}

// A cancelled touch is an abandoned tap: no trail flies, and the next tap plays as usual.
TEST_F(ToyMaking, ACancelledTouchSendsNoTrail)
{
    game.forget();
    game.press(choiceSpot(3));
    game.cancel();
    game.wait(0.5);
    EXPECT_EQ(game.heard("button_pressed.mp3"), 0);
    EXPECT_TRUE(game.sees(pictureOf(BodyColour, 1)));
    choose(game, 3);
    EXPECT_TRUE(game.sees(pictureOf(BodyColour, 3)));
}

TEST(ToyMakingParts, EachChoiceLandsOnItsSpotAndTheToyAnswersInItsOwnWay)
{
    enum Answer { kSquash, kTilt, kHop };
    // For one part: where its trail must land, which way the toy answers, and how far it is skewed
    // 0.2 seconds after the landing. An empty tilt means no skew.
    struct Case {
        int part;
        Vec2 spot;
        Answer answer;
        Vec2 tilt;
    };
    const Case cases[]{{BodyColour, {457, 511}, kSquash, {}},
                       {Eyes, {451, 648}, kTilt, {-5, 10}},
                       {Nose, {447, 551}, kTilt, {8, 10}},
                       {Mouth, {447, 485}, kHop, {}},
                       {Ribbon, {447, 410}, kHop, {}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.part);
        Play game;
        game.openLevel(14);
        // The body colour is selected from the start, and its button does nothing then.
        if (each.part != BodyColour)
            selectPart(game, each.part);
        game.tap(choiceSpot(1));
        // The star appears when the trail lands, so the waits below are timed from the landing and
        // not from the tap.
        game.waitUntil([&] { return game.sees("comp_star.plist"); });
        EXPECT_EQ(game.find("comp_star.plist").position(), each.spot);
        EXPECT_EQ(game.find("star_tails.plist").position(), each.spot);

        game.wait(0.1);
        const Node& body = game.find(pictureOf(BodyColour, 1));
        // Both a squash and a tilt press the toy flat for a moment, while a hop keeps its height
        // and lifts it above its resting place at 394. For the mouth, a hop, the first check
        // therefore wants false and the second true.
        EXPECT_EQ(body.scale().y < 1, each.answer != kHop) << "squashed";
        EXPECT_EQ(body.y() > 394, each.answer == kHop) << "hopping";
        game.wait(0.1);
        EXPECT_NEAR(body.skew().x, each.tilt.x, 1);
        EXPECT_NEAR(body.skew().y, each.tilt.y, 1);
    }
}

TEST_F(ToyMaking, AChoiceTakesNoTapUntilItsColumnHasGrown)
{
    game.forget();
    game.tap(partButton(Nose));
    game.tap(choiceSpot(1));
    game.wait(1);
    // The one sound is that of the part's button. The choice tapped straight after it changed
    // neither the nose, still at its starting picture 4, nor the body.
    EXPECT_EQ(game.heard("button_pressed.mp3"), 1);
    EXPECT_TRUE(game.sees(pictureOf(Nose, 4)));
    EXPECT_TRUE(game.sees(pictureOf(BodyColour, 1)));
}

// A column that was still growing or pulsing when the part changed used to come back over the new one.
TEST_F(ToyMaking, OnlyTheSelectedPartsColumnShowsAfterQuickSwitches)
{
    game.tap(partButton(Eyes));
    game.tap(partButton(Nose));
    game.wait(0.5);
    EXPECT_EQ(seenChoices(Eyes), 0u);
    EXPECT_EQ(seenChoices(Nose), 5u);
    choose(game, 1);
    EXPECT_TRUE(game.sees(pictureOf(Nose, 1)));

    // The choice is still pulsing when the part changes, which is the second way for an old column
    // to come back.
    game.tap(choiceSpot(2));
    game.tap(partButton(Mouth));
    game.wait(0.5);
    EXPECT_EQ(seenChoices(Nose), 0u);
    EXPECT_EQ(seenChoices(Mouth), 5u);
}

TEST(ToyMakingAtRandom, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds([](Play& game) { game.openLevel(14); }, playToy_Makeing);
}

// Where a child aims: each part's button, and each choice of every part, takes a tap anywhere on its middle third.
TEST_F(ToyMaking, EachButtonAndChoiceTakesATapAnywhereOnTheMiddleThirdOfIt)
{
    // Counting down leaves the body colour to the end. It is selected when the level opens, and by
    // its turn another part is.
    for (int part = Ribbon; part >= BodyColour; --part) {
        Node& icon = game.find(numbered("Toy_Makeing_Icone_%d.png", part));
        for (const Ink drawn = game.ink(*icon.parent()); const Vec2 aim : withEdges(aimsOn(drawn), drawn)) {
            SCOPED_TRACE("button " + std::to_string(part) + " at " + testing::PrintToString(aim));
            // Another part is selected first, since the button of the selected part does nothing:
            // the mouth before the ribbon, and the ribbon before any other.
            selectPart(game, part == Ribbon ? Mouth : Ribbon);
            game.tap(aim);
            game.wait(0.25);
            EXPECT_TRUE(game.sees(numbered("Toy_Mk_select_%d.png", part)));
        }
        // The last tap on the button has left this part selected, so its own column is the one
        // measured here.
        for (int item = 1; item <= 5; ++item)
            for (const Ink drawn = game.ink(game.find(thumbOf(part, item)));
                 const Vec2 aim : withEdges(aimsOn(drawn), drawn)) {
                SCOPED_TRACE(thumbOf(part, item) + " at " + testing::PrintToString(aim));
                // A different choice is applied first, so the picture seen after the tap must come
                // from that tap.
                choose(game, item == 1 ? 2 : 1);
                game.tap(aim);
                game.wait(0.8);
                EXPECT_TRUE(game.sees(pictureOf(part, item)));
            }
    }
}

// The other side: a tap clearly beside a part's button or a choice, where nothing else is drawn, does nothing.
TEST_F(ToyMaking, NothingClearlyBesideAButtonOrAChoiceActs)
{
    std::vector<Ink> drawn;
    for (int part = BodyColour; part <= Ribbon; ++part)
        drawn.push_back(game.ink(
            *game.find(numbered(part == BodyColour ? "Toy_Mk_select_%d.png" : "Toy_Makeing_Icone_%d.png", part))
                 .parent()));
    for (int item = 1; item <= 5; ++item)
        drawn.push_back(game.ink(game.find(thumbOf(BodyColour, item))));
    for (size_t target = 0; target < drawn.size(); ++target) {
        std::vector<Ink> others = drawn;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(target));
        for (const Vec2 beside : besideOfAlone(drawn[target], others)) {
            SCOPED_TRACE("target " + std::to_string(target) + " beside at " + testing::PrintToString(beside));
            game.forget();
            game.tap(beside);
            // Time enough for a wrongly started switch or trail to show in the pictures checked
            // below.
            game.wait(0.5);
            EXPECT_EQ(game.heard("button_pressed.mp3"), 0);
            EXPECT_TRUE(game.sees("Toy_Mk_select_1.png"));
            EXPECT_TRUE(game.sees(pictureOf(BodyColour, 1)));
        }
    }
}

}  // namespace
}  // namespace game
