/*
 * Plays the bedtime level by simulated touch and checks what is then seen, heard and animated. The
 * night runs in a fixed order: two blankets, four mosquitoes, a toy, the lamp, the music box, and
 * most tests stop at one step to try touches that come too early, twice or beside the mark. Sounds
 * are counted since the last forget(), so a test clears the counts just before the touch it wants
 * to judge. The later tests drive a table of moments, each of which brings a new game to one step
 * and tells whether a tap was taken. Blanket and mosquito steps go through the shared playthrough
 * helpers, so the tests and the full playthrough touch the level in the same way.
 */
#include "tests/playthroughs/Sleep_View.h"

#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace bedtime;

// Heights of a blanket before and after it is laid: a tap that counts raises it by 70, from 294 to
// 364, and a refused one leaves it at exactly 294.
constexpr float kFolded = 294, kCovering = 364;
constexpr const char* kHand = "Inidication_hand.png";
// The spots where the pointing hand is expected, given as offsets from the tap points: 5 to the
// right of the lamp's, and 50 below the music box's.
constexpr Vec2 kOnTheLamp = kLamp + Vec2{5, 0}, kOnTheMusicBox = kMusicBox - Vec2{0, 50};

// Both twins come from the same skeleton file and are told apart by index alone, 0 for the boy and
// 1 for the girl.
Skeleton& boy(const Play& game)
{
    return game.character("Food_View.json", 0);
}

Skeleton& girl(const Play& game)
{
    return game.character("Food_View.json", 1);
}

/// The girl's lashes are hidden while her eyes are shut.
float lashes(const Play& game)
{
    return girl(game).slotAlpha("Eyeliner_Girl_Left");
}

// Sums the nodes over all six note pictures, so two notes with the same picture count as two.
int notesReleased(const Play& game)
{
    int count = 0;
    for (int note = 1; note <= 6; ++note)
        count += static_cast<int>(game.all(numbered("Sleep_Music_Node_%d.png", note)).size());
    return count;
}

TEST(SleepViewLevel, IsPlayedFromTheMapToItsEnd)
{
    // Holds the horizontal position of the first shivering baby's blanket for each seed. The two
    // blankets lie at different places, so two distinct values after six seeds mean that each twin
    // began at least once.
    std::set<float> firstShiverers;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Play game(seed);
        game.openLevel(16);
        // This has to be read before the playthrough, which lays both blankets and so ends the
        // shivering.
        firstShiverers.insert(shiveringBabysBlanket(game)->x());
        playSleep_View(game);
        game.shot("bedtime_finished");
        EXPECT_EQ(game.heard("jums.mp3"), 4);
        EXPECT_EQ(audio().music(), "MusicBox.mp3");
        EXPECT_EQ(boy(game).animation(), "Sleep");
        EXPECT_EQ(girl(game).animation(), "Sleep_G");
    }
    EXPECT_EQ(firstShiverers.size(), 2u) << "the seeds let each twin shiver first";
}

TEST(SleepViewLevel, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds([](Play& game) { game.openLevel(16); }, playSleep_View);
}

// The level leaves isBg_Change set once the lullaby has replaced the game music, and the map
// clears it when it starts that music again. The flag outlives the level, so both a visit with the
// lullaby and one without are tried in the same game.
TEST(SleepViewLevel, TheMapBringsBackTheGameMusicAfterTheLullabyOnce)
{
    Play game;
    game.openLevel(16);
    playSleep_View(game);
    EXPECT_TRUE(isBg_Change);
    // Cleared here so that the count of 1 below belongs to the return to the map and not to
    // anything played earlier.
    game.forget();
    game.back();
    game.wait(0.1);
    EXPECT_EQ(game.scene(), "LevelScreen");
    EXPECT_EQ(audio().music(), "Science_Bg_Music.mp3");
    EXPECT_EQ(game.heard("Science_Bg_Music.mp3"), 1);
    EXPECT_FALSE(isBg_Change);

    // The counts are not cleared before this second visit, so a total still at 1 means that
    // leaving without the lullaby did not start the music over.
    game.openLevel(16);
    game.back();
    game.wait(0.1);
    EXPECT_EQ(game.heard("Science_Bg_Music.mp3"), 1) << "without the lullaby the music plays on";
}

TEST(SleepViewBlankets, OnlyTheShiveringBabyIsCoveredAndThenTheOtherShivers)
{
    Play game;
    game.openLevel(16);
    game.forget();
    Node* first = shiveringBabysBlanket(game);
    // There are two blankets, and the second is whichever of the pair is not the first.
    Node* second = game.all("Sleep_blanket.png").at(first == game.all("Sleep_blanket.png").at(0) ? 1 : 0);
    // The girl lies in the left half of the 768 wide screen, so a blanket left of 384 is hers.
    Skeleton& shiverer = first->x() < 384 ? girl(game) : boy(game);
    Skeleton& other = &shiverer == &girl(game) ? boy(game) : girl(game);
    EXPECT_TRUE(shiverer.animation().starts_with("Idle_Wave"));
    EXPECT_TRUE(other.animation().starts_with("Idle_Main"));
    // A shivering girl has her eyes shut, which hides her lashes. While the boy shivers they show
    // in full.
    EXPECT_EQ(lashes(game), &shiverer == &girl(game) ? 0 : 1);

    // The calm baby's blanket is tapped first: it must neither sound nor move, even after the 0.3
    // seconds in which a laid one reaches its place.
    tapBlanket(game, *second);
    game.wait(0.3);
    EXPECT_EQ(game.heard("Button.mp3"), 0);
    EXPECT_EQ(second->y(), kFolded);

    tapBlanket(game, *first);
    game.wait(0.3);
    EXPECT_EQ(first->y(), kCovering);
    // Laying the first blanket passes the shivering on, so the same question now answers with the
    // other blanket, and the hand has moved there too.
    EXPECT_EQ(shiveringBabysBlanket(game), second);
    EXPECT_EQ(game.find(kHand).position(), second->position());
    EXPECT_EQ(game.heard("Baby Shivring.mp3"), 1);
    EXPECT_TRUE(shiverer.animation().starts_with("Idle_Main"));
    EXPECT_TRUE(other.animation().starts_with("Idle_Wave"));
    EXPECT_EQ(lashes(game), &other == &girl(game) ? 0 : 1);

    // The count was already 1 from laying this blanket, so a second tap that was taken would make
    // it 2.
    tapBlanket(game, *first);
    EXPECT_EQ(game.heard("Button.mp3"), 1) << "a laid blanket is laid once";
    tapBlanket(game, *second);
    game.wait(0.3);
    EXPECT_EQ(second->y(), kCovering);
    EXPECT_EQ(lashes(game), 1);
    EXPECT_EQ(game.heard("Bee_2.mp3"), 1) << "the mosquitoes are coming";
}

// A cancelled touch is an abandoned tap: the blanket is not laid, and the next tap lays it.
TEST(SleepViewBlankets, ACancelledTouchLaysNoBlanket)
{
    Play game;
    game.openLevel(16);
    const Node* blanket = shiveringBabysBlanket(game);
    game.forget();
    game.press(blanket->position() + Vec2{0, 100});
    game.cancel();
    game.wait(0.3);
    EXPECT_EQ(shiveringBabysBlanket(game), blanket);
    EXPECT_EQ(game.heard("Button.mp3"), 0);
    tapBlanket(game, *blanket);
    game.wait(0.3);
    // Once laid, this blanket no longer belongs to the shivering baby, so a different one must be
    // returned.
    EXPECT_NE(shiveringBabysBlanket(game), blanket);
}

TEST(SleepViewMosquitoes, ComeWhenBothAreCoveredAndAreSwattedOnceEachAfterArriving)
{
    Play game;
    game.openLevel(16);
    // Tapped before any blanket is laid, when there is no mosquito to hit. The same spot is tapped
    // again after the second mosquito has been swatted there.
    game.tap({680, 662});
    EXPECT_FALSE(mosquito(game, 2).isShown());
    // The blanket is asked for anew on each pass, because covering one twin makes the other
    // shiver.
    for (int twin = 1; twin <= 2; ++twin)
        tapBlanket(game, *shiveringBabysBlanket(game));
    game.forget();
    game.wait(0);
    EXPECT_NEAR(mosquito(game, 1).y(), 862, 12) << "the first flies in at the height of the third";
    EXPECT_GT(mosquito(game, 1).x(), 600);

    game.wait(0.7);
    // Asserted, not just expected: the tap below means something only if the mosquito has already
    // come inside the 768 wide screen.
    ASSERT_LT(mosquito(game, 2).x(), 768);
    game.tap(mosquito(game, 2).position());
    EXPECT_EQ(game.heard("jums.mp3"), 0) << "still on its way";
    swat(game, 2);
    EXPECT_EQ(game.heard("jums.mp3"), 1);
    game.wait(0.8);
    // A swatted mosquito shrinks to nothing within 0.8 seconds.
    EXPECT_EQ(mosquito(game, 2).scale(), Scale(0));
    game.tap({680, 662});
    EXPECT_EQ(game.heard("jums.mp3"), 1) << "its hit box stays, but is spent";

    // The order 2, 1, 3, 4 shows that they need not be swatted by number. The toys stay away after
    // three of them, even with a second to spare, and come after the fourth.
    swat(game, 1);
    swat(game, 3);
    game.wait(1);
    EXPECT_FALSE(game.sees("Sleep_Toy_Thumb1.png"));
    swat(game, 4);
    game.wait(0.6);
    EXPECT_TRUE(game.sees("Sleep_Toy_Thumb1.png"));
    // Cleared after the last swat, so a single repeat of the buzz in the next three seconds would
    // fail the test.
    game.forget();
    game.wait(3);
    EXPECT_EQ(game.heard("Bee_2.mp3"), 0) << "the buzzing has stopped";
}

// A night that has reached the choice of a toy: both twins are covered, the mosquitoes are gone,
// and the sound counts start from zero. Each test gets a game of its own.
class SleepView : public testing::Test {
protected:
    SleepView()
    {
        game.openLevel(16);
        coverTwins(game);
        swatMosquitoes(game);
        game.forget();
    }

    // Judged by the sound of the switch since the last forget(). After a forget() it answers false
    // even when the lamp is off, and the test of a second tap on the lamp relies on that.
    bool isLampOff() { return game.heard("nightlight_switch.mp3") > 0; }

    Play game;
};

TEST_F(SleepView, TheLampGoesOffOnlyAfterAToyAndTheToyMayBeChanged)
{
    // No toy lies on the bed yet, so the lamp must not answer.
    game.tap(kLamp);
    EXPECT_FALSE(isLampOff());

    chooseToy(game, 3);
    EXPECT_TRUE(game.sees("Sleep_Toy_3.png"));
    chooseToy(game, 5);
    EXPECT_TRUE(game.sees("Sleep_Toy_5.png"));
    EXPECT_FALSE(game.sees("Sleep_Toy_3.png"));
    EXPECT_EQ(game.find(kHand).position(), kOnTheLamp);

    game.tap(kLamp);
    EXPECT_TRUE(isLampOff());
    game.wait(0.5);
    EXPECT_EQ(game.find("Sleep_dark_screen.png").opacity(), 255);
    EXPECT_EQ(game.all("Sleep_lamp_light.png").at(0)->opacity(), 0);
    EXPECT_EQ(lashes(game), 0);
    EXPECT_TRUE(boy(game).animation().starts_with("Sleep"));

    // The toy can still be changed in the dark, but the hand must stay at the music box and not go
    // back to the lamp.
    chooseToy(game, 1);
    EXPECT_TRUE(game.sees("Sleep_Toy_1.png"));
    EXPECT_EQ(game.find(kHand).position(), kOnTheMusicBox) << "the hand stays on what is to be tapped next";
    game.forget();
    game.tap(kLamp);
    EXPECT_FALSE(isLampOff()) << "it is off already";
}

TEST_F(SleepView, AToyChosenJustAfterTheLampIsOffLeavesTheHandOnTheMusicBox)
{
    chooseToy(game, 3);
    game.tap(kLamp);
    // Tapped with no wait after the lamp, inside the half second before the music box can be
    // opened. The hand is hidden then and must come up at the music box, not at the lamp.
    game.tap(game.where("Sleep_Toy_Thumb5.png"));
    EXPECT_FALSE(game.sees(kHand));
    game.wait(0.6);
    EXPECT_EQ(game.find(kHand).position(), kOnTheMusicBox);
    EXPECT_TRUE(game.sees("Sleep_Toy_5.png"));
}

TEST_F(SleepView, AThumbChosenAgainWhileItStillPulsesStandsAtItsSizeAfterwards)
{
    // The taps are 0.1 seconds apart, so toy 3 is chosen again about 0.2 seconds after its first
    // tap, while its thumb is still changing size. If the second pulse took that size as its
    // starting point, the thumb would not end at 0.85.
    for (int toy : {3, 5, 3}) {
        game.tap(game.where(numbered("Sleep_Toy_Thumb%d.png", toy)));
        game.wait(0.1);
    }
    game.wait(0.5);
    for (int toy = 1; toy <= 5; ++toy)
        EXPECT_EQ(game.find(numbered("Sleep_Toy_Thumb%d.png", toy)).scale(), Scale(0.85)) << toy;
    EXPECT_TRUE(game.sees("Sleep_Toy_3.png"));
}

// A second finger lifted from a toy just after the music box opened: the table is leaving, and the night is done.
TEST_F(SleepView, AToyTappedAsTheTableLeavesChangesNothing)
{
    chooseToy(game, 2);
    game.tap(kLamp);
    game.wait(0.6);
    // The second finger goes down while the table still stands and lifts only after the first has
    // opened the music box, so the toy's tap is completed too late to count.
    game.press(game.where("Sleep_Toy_Thumb4.png"), 1);
    game.tap(kMusicBox);
    game.lift(1);
    game.wait(1);
    EXPECT_FALSE(game.sees(kHand));
    EXPECT_TRUE(game.sees("Sleep_Toy_2.png"));
    EXPECT_FALSE(game.sees("Sleep_Toy_4.png"));
}

TEST_F(SleepView, TheMusicBoxOpensHalfASecondAfterTheLampAndCompletesTheLevel)
{
    chooseToy(game, 2);
    // Three taps on the box, of which one counts: before the lamp nothing happens, 0.3 seconds
    // after it is still too soon, and at 0.6 the half second has passed.
    game.tap(kMusicBox);
    game.tap(kLamp);
    game.wait(0.3);
    game.tap(kMusicBox);
    EXPECT_FALSE(game.sees("Sleep_musical_box_open.png"));

    game.wait(0.3);
    game.tap(kMusicBox);
    EXPECT_TRUE(game.sees("Sleep_musical_box_open.png"));
    EXPECT_EQ(audio().music(), "MusicBox.mp3");
    // The first note leaves with the tap itself, and two more follow within the next 1.45 seconds.
    EXPECT_EQ(notesReleased(game), 1);
    game.tap(kMusicBox);
    EXPECT_EQ(game.heard("MusicBox.mp3"), 1) << "a second tap does nothing";

    game.wait(1.45);
    EXPECT_EQ(notesReleased(game), 3);
    // The lullaby plays for a while before the level is complete, and the table of toys goes away
    // in that time.
    EXPECT_FALSE(game.isLevelComplete());
    EXPECT_FALSE(game.sees("Sleep_Toy_Thumb2.png")) << "the table has gone";
    game.shot("bedtime_lullaby");
    game.expectLevelComplete(16);
    game.shot("bedtime_complete");
}

// Where a child aims

/// A night brought to a moment by touch; and what there is to tap then, with the answer that tells it was taken.
struct Moment {
    // More than a label for traces: the tests below compare it with "lamp", "music box", "blanket"
    // and "mosquito" to choose how to aim, so a renamed entry loses its special handling.
    const char* what;
    std::function<void(Play&)> reach;
    // Looked up on each call, because the answer can change: for the blanket it is that of
    // whichever baby shivers now.
    std::function<Node&(Play&)> thing;
    // Most entries count a sound and want exactly one, so forget() must be called just before the
    // tap.
    std::function<bool(Play&)> isTaken;
};

void untilArrived(Play& game, int number)
{
    coverTwins(game);
    game.waitUntil([&] { return hasArrived(mosquito(game, number)); });
    game.wait(number > 2 ? 1 : 0);  // On its round about the bed.
}

// The entries capture nothing and get the game as an argument, so one table, built on first use,
// serves every new game.
const std::vector<Moment>& moments()
{
    static const std::vector<Moment> all{
        {"blanket", [](Play&) {}, [](Play& game) -> Node& { return *shiveringBabysBlanket(game); },
         [](Play& game) { return game.heard("Button.mp3") == 1; }},
        {"mosquito 1", [](Play& game) { untilArrived(game, 1); }, [](Play& game) -> Node& { return mosquito(game, 1); },
         [](Play& game) { return game.heard("jums.mp3") == 1; }},
        {"mosquito 2", [](Play& game) { untilArrived(game, 2); }, [](Play& game) -> Node& { return mosquito(game, 2); },
         [](Play& game) { return game.heard("jums.mp3") == 1; }},
        {"mosquito 3", [](Play& game) { untilArrived(game, 3); }, [](Play& game) -> Node& { return mosquito(game, 3); },
         [](Play& game) { return game.heard("jums.mp3") == 1; }},
        {"mosquito 4", [](Play& game) { untilArrived(game, 4); }, [](Play& game) -> Node& { return mosquito(game, 4); },
         [](Play& game) { return game.heard("jums.mp3") == 1; }},
        {"lamp",
         [](Play& game) {
             coverTwins(game);
             swatMosquitoes(game);
             // The lamp answers only once a toy has been chosen.
             chooseToy(game, 1);
         },
         [](Play& game) -> Node& { return game.find("Sleep_lamp.png"); },
         [](Play& game) { return game.heard("nightlight_switch.mp3") == 1; }},
        {"music box",
         [](Play& game) {
             coverTwins(game);
             swatMosquitoes(game);
             chooseToy(game, 1);
             game.tap(kLamp);
             // Longer than the half second that the music box needs after the lamp.
             game.wait(0.6);
         },
         [](Play& game) -> Node& { return game.find("Sleep_musical_box_close.png"); },
         [](Play& game) { return game.sees("Sleep_musical_box_open.png"); }},
    };
    return all;
}

/// What is drawn of the thing: the lamp without the glow about it, which is light, not lamp.
Ink inkOf(Play& game, const Moment& moment)
{
    Node& thing = moment.thing(game);
    std::vector<Node*> glows = game.seen("Sleep_lamp_light.png");
    // Hides just the glow that hangs on the thing itself; glows with another parent stay as they
    // are.
    for (Node* glow : glows)
        glow->setVisible(glow->parent() != &thing);
    const Ink drawn = game.ink(thing);
    // Only glows that were seen are in the list, so showing them all again restores the scene
    // before the tap.
    for (Node* glow : glows)
        glow->setVisible(true);
    return drawn;
}

// Each of these is used once, so each aim has a night of its own; the same seed brings back the same moment.
TEST(SleepViewTargets, EachThingTakesATapAnywhereOnTheMiddleThirdOfWhatIsDrawn)
{
    for (const Moment& moment : moments()) {
        SCOPED_TRACE(moment.what);
        // The loop has no bound of its own: the number of aims is known only after the drawing has
        // been measured in a game that has reached the moment. It ends at the first index past the
        // last aim.
        for (size_t aim = 0;; ++aim) {
            Play game;
            game.openLevel(16);
            moment.reach(game);
            const Ink drawn = inkOf(game, moment);
            // The lamp's stem is as pale as the wall behind it: it is aimed at as a whole.
            const bool isPale = std::string_view(moment.what) == "lamp";
            // The music box takes a fingertip round what is drawn: its edges are tried close in, so that a box slid
            // off its drawing by less than a fingertip is seen too.
            const float inset = std::string_view(moment.what) == "music box" ? 5 : 15;
            const std::vector<Vec2> aims = withEdges(isPale ? aimsWithin(drawn) : aimsOn(drawn), drawn, inset);
            if (aim >= aims.size())
                break;
            SCOPED_TRACE(std::string(moment.what) + " at " + testing::PrintToString(aims[aim]));
            game.forget();
            game.tap(aims[aim]);
            EXPECT_TRUE(moment.isTaken(game));
        }
    }
}

// The other side: a tap clearly beside the thing, where nothing else is drawn, does nothing. A mosquito's neighbours
// are the other mosquitoes; below a blanket lies the bed's front, over the rest of it.
TEST(SleepViewTargets, NothingClearlyBesideAThingIsTaken)
{
    for (const Moment& moment : moments()) {
        Play game;
        game.openLevel(16);
        moment.reach(game);
        std::vector<Ink> others;
        if (std::string_view(moment.what) == "blanket")
            others.push_back(game.ink(game.find("Sleep_bedfront.png")));  // The blanket is tucked in behind it.
        if (std::string_view(moment.what).starts_with("mosquito"))
            for (int other = 1; other <= 4; ++other)
                if (&mosquito(game, other) != &moment.thing(game))
                    others.push_back(game.ink(mosquito(game, other)));
        const size_t sides = besideOfAlone(inkOf(game, moment), others).size();
        for (size_t side = 0; side < sides; ++side) {
            // Measured afresh: the mosquitoes fly on.
            const std::vector<Vec2> beside = besideOfAlone(inkOf(game, moment), others);
            // The drawing is measured again on each pass and may by now offer fewer places than
            // were counted at the start.
            if (side >= beside.size())
                break;
            SCOPED_TRACE(std::string(moment.what) + " beside at " + testing::PrintToString(beside[side]));
            game.forget();
            game.tap(beside[side]);
            EXPECT_FALSE(moment.isTaken(game));
        }
    }
}

// ... and a tap clearly beside a toy, where no other toy stands, chooses none.
TEST_F(SleepView, EachToyOnTheTableIsChosenByATapAnywhereOnTheMiddleThirdOfIt)
{
    for (int toy = 1; toy <= 5; ++toy) {
        const std::string thumb = numbered("Sleep_Toy_Thumb%d.png", toy), onBed = numbered("Sleep_Toy_%d.png", toy);
        for (const Ink drawn = game.ink(game.find(thumb)); const Vec2 aim : withEdges(aimsOn(drawn), drawn)) {
            SCOPED_TRACE(thumb + " at " + testing::PrintToString(aim));
            // Another toy is put on the bed first, so that seeing this one there can only come
            // from the tap being tried. Toy 1 is preceded by toy 2, the others by toy 1.
            chooseToy(game, toy == 1 ? 2 : 1);
            game.tap(aim);
            EXPECT_TRUE(game.sees(onBed));
        }
    }
    chooseToy(game, 1);
    std::vector<Ink> toys;
    for (int toy = 1; toy <= 5; ++toy)
        toys.push_back(game.ink(game.find(numbered("Sleep_Toy_Thumb%d.png", toy))));
    // Starts at index 1, which is toy 2: toy 1 is already on the bed, so choosing it again would
    // not change the picture there.
    for (size_t toy = 1; toy < toys.size(); ++toy) {
        std::vector<Ink> others = toys;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(toy));
        for (const Vec2 beside : besideOfAlone(toys[toy], others)) {
            SCOPED_TRACE("toy " + std::to_string(toy + 1) + " beside at " + testing::PrintToString(beside));
            game.forget();
            game.tap(beside);
            EXPECT_EQ(game.heard("Button.mp3"), 0);
            EXPECT_TRUE(game.sees("Sleep_Toy_1.png"));
        }
    }
}

}  // namespace
}  // namespace game
