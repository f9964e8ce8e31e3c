/*
 * Plays the level in which two babies wish for toys, by dragging toys from the table to their
 * laps. A wish names a baby and a toy; a matching delivery starts a timed play with a looping
 * sound, a wrong one is refused with a sound and a gesture, and a toy let go of elsewhere just
 * returns to the table. Wishes come in an order that the tests do not set, so they wait for one
 * and work out the right and wrong toys from it. Touches count only while a wish stands open, so
 * the helpers wait for a wish before they press.
 */
#include "tests/playthroughs/Toy_Play.h"

#include <gmock/gmock.h>

#include <set>

#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace toys;
using testing::AnyOf;
using testing::StartsWith;

constexpr auto kRefusal = "No_sound.mp3";
constexpr Vec2 kAboveBoth{384, 900};  // Too high for either baby.

// What a baby does with a toy it wished for: its animation, the sound that loops meanwhile, and
// how long both last.
struct ToyPlayed {
    const char* animation;
    const char* sound;
    double seconds;
};
// Indexed by the toy itself. Toys are numbered from 1, so the empty first entry only fills slot 0;
// the ball, for example, is entry 4 and is played with for 5.47 seconds.
constexpr std::array<ToyPlayed, 5> kPlays{{{},
                                           {"Drum_Apply", "Toy_Drum.mp3", 1.67},
                                           {"Rattle_Play", "rattle.mp3", 2},
                                           {"Play_With_Toy_2", "toy_xylophone2.mp3", 3},
                                           {"Play_With_Ball", "ball_0.mp3", 5.47}}};

void open(Play& game)
{
    game.openLevel(12);
}

Child otherThan(Child child)
{
    return child == kBoy ? kGirl : kBoy;
}

std::string thumbOf(Toy toy)
{
    return numbered("Toy_Play_Thumb_%d.png", int{toy});
}

// Asks the audio for the effects looping now, so unlike heard() it turns false again when the
// sound stops.
bool isLooping(const std::string& sound)
{
    return std::ranges::count(audio().loopingEffects(), sound) > 0;
}

/// Lets wishes pass until that baby wishes for a toy that `suits`.
Wish awaitWishOf(
    Play& game, Child child, const std::function<bool(Toy)>& suits = [](Toy) { return true; })
{
    // Bounded, so that a wish that does not come ends the test with an error instead of hanging
    // it.
    for (int n = 0; n < 60; ++n) {
        const Wish wanted = awaitWish(game);
        if (wanted.child == child && suits(wanted.toy))
            return wanted;
    }
    throw std::runtime_error("no such wish");
}

// Wants exactly one visible picture of the toy, standing exactly at its place. A toy in the hand
// fails this, and so would one seen both there and on the table.
bool isOnTable(const Play& game, Toy toy)
{
    const std::vector<Node*> seen = game.seen(thumbOf(toy));
    return seen.size() == 1 && Play::where(*seen[0]) == kOnTable[toy];
}

// Runs each test once for the boy and once for the girl. wisher() is truly the one who wishes only
// after awaitWishOf() has been called with the same child.
class ToyPlay : public testing::TestWithParam<Child> {
protected:
    ToyPlay() { open(game); }

    Skeleton& wisher() const { return twin(game, child); }
    Skeleton& otherTwin() const { return twin(game, otherThan(child)); }

    Play game;
    const Child child = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, ToyPlay, testing::Values(kBoy, kGirl),
                         [](const auto& test) { return test.param == kBoy ? "Boy" : "Girl"; });

TEST(ToyPlayLevel, IsCompleteAtTheWishAfterTheEighthDelivery)
{
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play game(seed);
        open(game);
        for (const Child child : {kBoy, kGirl}) {
            for (int smear = 1; smear <= 6; ++smear)
                EXPECT_EQ(twin(game, child).slotAlpha(numbered("Dirt_%d", smear)), 0) << "all six smears are hidden";
            EXPECT_EQ(twin(game, child).slotAlpha("Eat_dress"), 0);
        }
        game.shot("start");

        for (int delivered = 0; delivered < 8; ++delivered) {
            // Checked before each of the eight deliveries, so completing after seven or fewer
            // would stop the test here.
            ASSERT_FALSE(game.isLevelComplete());
            grantWish(game);
        }
        // The eighth delivery alone does not finish the level. That happens when the next wish
        // appears, after the play has ended.
        EXPECT_EQ(LevelNo, 12) << "not yet while the baby plays";
        awaitWish(game);
        game.expectLevelComplete(12);
        game.shot("complete");

        // A ninth delivery and the wish after it must leave the level number at 13, not advance it
        // again.
        grantWish(game);
        awaitWish(game);
        EXPECT_EQ(LevelNo, 13);
    }
}

TEST(ToyPlayLevel, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds(open, playToy_Play);
}

TEST(ToyPlayLevel, EachToyIsPlayedWithForItsTimeWhileTheOtherTwinReacts)
{
    Play game;
    open(game);
    std::set<Toy> played;
    // Wishes may repeat, so this runs until all four toys have been played with, and gives up
    // after 40 wishes.
    for (int n = 0; played.size() < 4; ++n) {
        ASSERT_LT(n, 40);
        const Wish wanted = awaitWish(game);
        const ToyPlayed& play = kPlays[wanted.toy];
        const Child watcher = otherThan(wanted.child);
        game.forget();
        game.drag(kOnTable[wanted.toy], lap(wanted.child));
        if (played.insert(wanted.toy).second)
            game.shot(numbered("plays%d", int{wanted.toy}));

        EXPECT_EQ(twin(game, wanted.child).animation(), play.animation);
        EXPECT_TRUE(isLooping(play.sound));
        EXPECT_TRUE(isOnTable(game, wanted.toy));
        const std::string reaction(twin(game, watcher).animation());
        // The watcher reacts in one of three ways, and each has its own sound; the laugh also
        // differs between the girl and the boy.
        if (reaction == "Think")
            EXPECT_EQ(game.heard("Thinking.mp3"), 1);
        else if (reaction == "Laughing")
            EXPECT_EQ(game.heard(watcher == kGirl ? "g_happy_1.mp3" : "happay.mp3"), 1);
        else
            EXPECT_EQ(game.heard("Cleap.mp3"), 1) << reaction;

        // Taps a toy other than the one being played with: the ball, or the drum if it is the
        // ball's turn.
        game.tap(kOnTable[wanted.toy == kBall ? kDrum : kBall]);
        EXPECT_EQ(game.heard("tap.mp3"), 1) << "only the pick-up: a touch while the baby plays is refused";

        // Stops just short of the end and then steps just past it. For the drum, 1.67 seconds,
        // that is about 1.60 with the sound still looping, then 1.70 with it gone.
        game.wait(play.seconds - 0.05 - 1.0 / 60);
        EXPECT_TRUE(isLooping(play.sound));
        game.wait(0.1);
        EXPECT_FALSE(isLooping(play.sound));
        EXPECT_THAT(std::string(twin(game, wanted.child).animation()), StartsWith("Idle"));
        // The watcher's reaction can outlast a short play. After the drum another 0.88 seconds
        // pass, while after the ball nothing is added, since 5.47 is already longer than 2.55.
        game.wait(std::max(0.0, 2.55 - play.seconds));
        EXPECT_THAT(std::string(twin(game, watcher).animation()), StartsWith("Idle"));
    }
}

TEST_P(ToyPlay, OnlyTheWantedToyCountsAndOnlyForTheBabyWhoWantsIt)
{
    const Wish wanted = awaitWishOf(game, child);
    const Toy wrong = wanted.toy == kRattle ? kXylophone : kRattle;
    game.forget();

    // Pressed, moved and lifted in separate steps, to look at the toy while it is held over the
    // wrong baby.
    game.press(kOnTable[wanted.toy]);
    game.slide(lap(otherThan(child)));
    EXPECT_EQ(game.seen(thumbOf(wanted.toy)).size(), 1u) << "only in the hand";
    game.lift();
    EXPECT_EQ(otherTwin().animation(), "Head_Touch");
    EXPECT_EQ(game.heard(kRefusal), 1);
    EXPECT_TRUE(isOnTable(game, wanted.toy));

    game.drag(kOnTable[wrong], lap(child));
    EXPECT_EQ(wisher().animation(), "Head_Touch");
    // The second refusal in a row: the counts have not been cleared since the first.
    EXPECT_EQ(game.heard(kRefusal), 2);
    EXPECT_TRUE(isOnTable(game, wrong));

    game.forget();
    // Let go where no baby is, the toy goes home without a refusal, and the wish still stands.
    game.drag(kOnTable[wanted.toy], kAboveBoth);
    EXPECT_TRUE(isOnTable(game, wanted.toy));
    EXPECT_EQ(game.heard(kRefusal), 0);
    EXPECT_EQ(wish(game), wanted) << "nothing was delivered";

    // Long enough for both babies to finish the refusing gesture.
    game.wait(1.9);
    EXPECT_THAT(std::string(wisher().animation()), StartsWith("Idle"));
    EXPECT_THAT(std::string(otherTwin().animation()), StartsWith("Idle"));
}

// The boy is asked first: the girl's toy may pass him, refused, on its way to her; then he reacts to her play.
TEST_P(ToyPlay, AToyOnBothLapsIsOfferedToTheBoyFirst)
{
    const Wish wanted = awaitWishOf(game, child, [](Toy toy) { return toy != kRattle; });  // The rattle is too narrow.
    game.forget();
    // A point between the babies at which a wide enough toy lies on both laps.
    game.drag(kOnTable[wanted.toy], {386, 425.5});
    EXPECT_EQ(wisher().animation(), kPlays[wanted.toy].animation);
    // For the girl's wish the boy refuses once before she takes the toy. For his own wish he takes
    // it at once, so nothing is refused.
    EXPECT_EQ(game.heard(kRefusal), child == kGirl ? 1 : 0);
    EXPECT_THAT(std::string(otherTwin().animation()), AnyOf("Think", "Laughing", "Clapping"));
}

TEST(ToyPlayLevel, TouchesWaitForABubbleToOpenAndToClose)
{
    Play game;
    open(game);
    // Returns as soon as the bubble is first seen, when it is still opening; 0.4 seconds later it
    // is open and the same touch is taken.
    game.waitUntil([&] { return game.sees("Toy_Play_popup.png"); });
    game.forget();
    game.tap(kOnTable[kBall]);
    EXPECT_EQ(game.heard("tap.mp3"), 0);
    game.wait(0.4);
    game.tap(kOnTable[kBall]);
    EXPECT_EQ(game.heard("tap.mp3"), 1);

    game.wait(3.2);
    game.tap(kOnTable[kBall]);
    EXPECT_EQ(game.heard("tap.mp3"), 1) << "while the bubble closes";
}

// The toy in hand follows the finger that took it: another finger neither takes a second toy, nor moves or drops it.
TEST(ToyPlayLevel, ASecondFingerNeitherTakesNorDropsTheToyInHand)
{
    Play game;
    open(game);
    const Wish wanted = awaitWish(game);
    const Toy other = wanted.toy == kBall ? kDrum : kBall;
    game.forget();
    game.press(kOnTable[wanted.toy]);
    game.slide(kAboveBoth);
    game.press(kOnTable[other], 1);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    EXPECT_TRUE(isOnTable(game, other));
    // Were the toy following the second finger, this would carry it to the wrong baby and lifting
    // would bring a refusal.
    game.slide(lap(otherThan(wanted.child)), 1);
    game.lift(1);
    EXPECT_FALSE(isOnTable(game, wanted.toy)) << "still in the first hand";
    EXPECT_EQ(game.heard(kRefusal), 0);

    game.slide(lap(wanted.child));
    game.lift();
    EXPECT_EQ(twin(game, wanted.child).animation(), kPlays[wanted.toy].animation);
}

// A cancelled touch puts the toy back on the table at once, and the next touch plays as usual.
TEST(ToyPlayLevel, ACancelledTouchPutsTheToyBackAtOnce)
{
    Play game;
    open(game);
    const Wish wanted = awaitWish(game);
    game.forget();
    game.press(kOnTable[wanted.toy]);
    game.slide(lap(wanted.child) + Vec2{0, 150});
    game.cancel();
    for (const Toy toy : {kDrum, kRattle, kXylophone, kBall})
        EXPECT_TRUE(isOnTable(game, toy));
    EXPECT_EQ(game.heard(kRefusal), 0);
    EXPECT_EQ(wish(game), wanted) << "nothing was delivered";
    game.drag(kOnTable[wanted.toy], lap(wanted.child));
    EXPECT_EQ(twin(game, wanted.child).animation(), kPlays[wanted.toy].animation);
}

// A toy held before its wish can be given while the bubble still opens; the bubble must close all the same.
TEST(ToyPlayLevel, ABubbleStillOpeningClosesWhenItsToyArrives)
{
    Play game;
    open(game);
    awaitWish(game);
    game.press(kOnTable[kDrum]);
    for (int n = 0;; ++n) {
        ASSERT_LT(n, 30);
        game.waitUntil([&] { return !game.sees("Toy_Play_popup.png"); });
        // Waits for the bubble to go and the next one to show, and stops at first sight of it so
        // that the delivery falls within its opening. The drum stays in the hand through all these
        // wishes.
        game.waitUntil([&] { return game.sees("Toy_Play_popup.png"); });
        if (game.all(thumbOf(kDrum)).at(0)->opacity() == 254)
            break;
    }
    const std::vector<Node*> bubbles = game.all("Toy_Play_popup.png");
    // There is one bubble for each baby, and the one that has begun to grow shows whose wish this
    // is.
    game.move(lap(bubbles.at(kBoy)->scale().x > 0 ? kBoy : kGirl));
    game.lift();
    game.wait(0.5);
    EXPECT_FALSE(game.sees("Toy_Play_popup.png"));
}

// Where a child aims: a toy is picked up wherever it is drawn on the table, and a toy laid with its drawn middle
// anywhere on the middle third of a baby is answered by that baby.
TEST(ToyPlayTargets, ToysArePickedUpAndABabyAnswersAToyLaidAnywhereOnTheMiddleOfItsBody)
{
    Play game;
    open(game);
    game.waitUntil([&] { return !game.sees("Toy_Play_popup.png"); });
    // Both babies are measured once, with no bubble in view, and the aims taken from that are used
    // for the rest of the test.
    const std::array<Ink, 2> babies{game.ink(twin(game, kBoy)), game.ink(twin(game, kGirl))};
    const std::array<std::vector<Vec2>, 2> aims{withEdges(aimsOn(babies[kBoy]), babies[kBoy]),
                                                withEdges(aimsOn(babies[kGirl]), babies[kGirl])};

    awaitWish(game);
    for (const Toy toy : {kDrum, kRattle, kXylophone, kBall})
        for (const Ink drawn = game.ink(game.find(thumbOf(toy))); const Vec2 aim : withEdges(aimsOn(drawn), drawn)) {
            SCOPED_TRACE(thumbOf(toy) + " at " + testing::PrintToString(aim));
            game.press(aim);
            EXPECT_FALSE(game.all(thumbOf(toy)).at(0)->isShown()) << "picked up from the table";
            game.lift();
        }

    // For each toy, how far its drawn middle lies from the finger holding it. Only the drum and
    // the ball are filled in, since the toys laid on the babies below are always one of these two.
    std::array<Vec2, 5> heldMiddles{};
    for (const Toy toy : {kDrum, kBall}) {
        awaitWish(game);
        const Vec2 finger{384, 900};  // Above both babies.
        game.press(kOnTable[toy]);
        game.slide(finger);
        game.wait(0.25);
        heldMiddles[toy] = Grip{}.from(game.ink(game.find(thumbOf(toy))), finger);
        game.lift();
    }

    for (const Child child : {kBoy, kGirl}) {
        // Guards against a pass with hardly any aims, which would prove little.
        EXPECT_GE(aims[child].size(), 8u);
        for (const Vec2 aim : aims[child]) {
            SCOPED_TRACE(testing::PrintToString(aim));
            // An unwanted toy is used on purpose: a refusal shows that the baby was reached, yet
            // it delivers nothing and so does not move the level on.
            const Toy unwanted = awaitWish(game).toy == kDrum ? kBall : kDrum;
            game.forget();
            // The finger goes where it brings the toy's middle onto the aim. With a middle 40
            // above the finger, an aim at height 400 needs the finger at 360.
            game.drag(kOnTable[unwanted], aim - heldMiddles[unwanted]);
            EXPECT_EQ(game.heard(kRefusal), 1);
            EXPECT_EQ(twin(game, child).animation(), "Head_Touch");
        }
    }
}

// The other side: a toy held so that all of it lies clearly beside a baby, where the other baby is not, is not taken,
// and a toy is not picked up by a press clearly beside it on the table.
TEST(ToyPlayTargets, NothingClearlyBesideABabyOrAToyIsTaken)
{
    Play game;
    open(game);
    game.waitUntil([&] { return !game.sees("Toy_Play_popup.png"); });
    const std::array<Ink, 2> babies{game.ink(twin(game, kBoy)), game.ink(twin(game, kGirl))};
    std::vector<Ink> toysOnTable;
    for (const Toy toy : {kDrum, kRattle, kXylophone, kBall})
        toysOnTable.push_back(game.ink(game.find(thumbOf(toy))));

    awaitWish(game);
    for (size_t toy = 0; toy < toysOnTable.size(); ++toy) {
        std::vector<Ink> others = toysOnTable;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(toy));
        for (const Vec2 beside : besideOfAlone(toysOnTable[toy], others)) {
            SCOPED_TRACE("toy " + std::to_string(toy + 1) + " beside at " + testing::PrintToString(beside));
            game.forget();
            game.press(beside);
            EXPECT_EQ(game.heard("tap.mp3"), 0);
            game.lift();
        }
    }

    // Each held toy's drawn box, from the finger that holds it.
    const Vec2 finger{384, 900};
    // Boxes relative to the finger, so adding a finger position gives the place of the drawn toy.
    std::array<Rect, 5> inHand{};
    for (const Toy toy : {kDrum, kRattle, kXylophone, kBall}) {
        awaitWish(game);
        game.press(kOnTable[toy]);
        game.slide(finger);
        game.wait(0.25);
        const Rect box = game.ink(game.find(thumbOf(toy))).box;
        inHand[toy] = {box.x - finger.x, box.y - finger.y, box.width, box.height};
        game.lift();
    }

    size_t tried = 0;
    for (const Child child : {kBoy, kGirl})
        for (int side = 0; side < 2; ++side) {
            // The wanted toy makes a mistake by either baby show: the right one would take it and
            // end the wish, the other would refuse it aloud.
            const Wish wanted = awaitWish(game);
            const Rect baby = babies[child].box, toy = inHand[wanted.toy];
            // The toy's box 25 units past the baby's, to its outer side and above it. Below a baby lies the table,
            // drawn over its lap, where the baby takes a toy as it does on its lap.
            const std::array<Vec2, 2> fingers{
                Vec2{child == kBoy ? baby.x - 25 - toy.right() : baby.right() + 25 - toy.x,
                     baby.centre().y - toy.centre().y},
                {baby.centre().x - toy.centre().x, baby.top() + 25 - toy.y}};
            const Vec2 at = fingers[side];
            // A place outside the window cannot be touched, so it is passed over.
            if (!Rect::of(windowSize()).contains(at))
                continue;
            ++tried;
            SCOPED_TRACE(std::string(child == kBoy ? "boy" : "girl") + ", held at " + testing::PrintToString(at));
            game.forget();
            game.press(kOnTable[wanted.toy]);
            game.slide(at);
            game.lift();
            EXPECT_EQ(game.heard(kRefusal), 0);
            EXPECT_EQ(wish(game), wanted) << "nothing was delivered";
        }
    // At least two of the four places must have been inside the window, or the test would have
    // checked next to nothing.
    EXPECT_GE(tried, 2u);
}

}  // namespace
}  // namespace game
