/*
 * Plays the bath level by simulated touches and checks what is then seen, heard and animated. The
 * level runs in stages: each twin is inspected with the magnifier and the germs found are tapped
 * away, then a panel opens with washing tools on one page and wished toys on the next. Tests of
 * the panel therefore clear the germs first, and they forget earlier sounds before counting new
 * ones. The later tests take their points from the ink of what is drawn: points beside it must be
 * refused, points within it accepted.
 */
#include "tests/playthroughs/Babby_Bath.h"

#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace bath;

// Where a finger takes each tool on the washing page. The tests also treat these points as the
// start of a tool's way to a baby.
constexpr Vec2 kShampoo{168, 200}, kSoap{396, 160}, kTowel{608, 170}, kShower{384, 970};
constexpr const char* kShampooFoam = "spa_Shampoo_bubble.png";
constexpr const char* kSoapFoam = "Spa_soap_bubble.png";
constexpr const char* kDrop = "water_drop.png";
constexpr const char* kHint = "Inidication_hand.png";

// What differs between the twins. The index picks the skeleton, the hint and the half of a sprite
// list, x is where tools are aimed across the window, and the suffix completes names such as
// "Soap_apply_G".
struct Bather {
    size_t index;
    float x;
    std::string suffix;
};
const Bather kBoy{0, 561, ""}, kGirl{1, 203, "_G"};
// GoogleTest finds this by the argument's type and prints a parameter by name instead of as an
// address. It compares addresses, so it must be given kBoy or kGirl themselves and not a copy.
void PrintTo(const Bather* bather, std::ostream* out)
{
    *out << (bather == &kBoy ? "the boy" : "the girl");
}

bool onSameSide(Vec2 a, Vec2 b)
{
    // The line x = 384 parts the twins, the girl at 203 and the boy at 561. A point exactly on it
    // counts as the girl's side.
    return (a.x > 384) == (b.x > 384);
}

// Collects the toys of both twins, sorted by toy number and not by when they were given, so
// front() is the latest toy only while there is just one.
std::vector<Node*> floatingToys(const Play& game)
{
    std::vector<Node*> toys;
    for (int toy = 1; toy <= 4; ++toy)
        std::ranges::copy(game.seen(numbered("Bath_Toy_%d.png", toy)), std::back_inserter(toys));
    return toys;
}

// Six seeds vary the game that the same playthrough has to finish.
TEST(BabbyBathLevel, IsPlayedFromTheMapToItsEnd)
{
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Play game(seed);
        game.openLevel(11);
        playBabby_Bath(game);
        game.shot("finished");
        // Two inspections with three germs each make six pops, so a germ that sounded twice or was
        // missed would show here.
        EXPECT_EQ(game.heard("jums.mp3"), 6);
        EXPECT_EQ(floatingToys(game).size(), 8u);
        // Four of the eight toys must lie on the girl's side, which leaves four for the boy.
        EXPECT_EQ(std::ranges::count_if(floatingToys(game), [](Node* toy) { return toy->x() < 384; }), 4);

        // Leaving the toy page and coming back must not bring up a ninth wish; wishedToy gives 0
        // when there is none.
        game.tap(kPrevArrow);
        game.wait(0.6);
        openToyPage(game);
        EXPECT_EQ(wishedToy(game), 0);
        game.back();
        game.wait(0);
        EXPECT_EQ(game.scene(), "LevelScreen");
    }
}

TEST(BabbyBathLevel, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds([](Play& game) { game.openLevel(11); }, playBabby_Bath);
}

TEST(BabbyBathLevel, CanBeFinishedAfterSmallHandsAtThePanel)
{
    // The opener clears the germs too, so the run starts at the panel of tools and toys instead of
    // at the magnifier.
    const auto open = [](Play& game) {
        game.openLevel(11);
        clearGerms(game);
    };
    expectNoDeadEnds(open, [](Play& game) {
        // These checks come before the playthrough, while the state is still whatever the earlier
        // touches left: at most one wish shown, and the level complete exactly when eight toys
        // float.
        EXPECT_LE(game.seen("Toy_Play_popup.png").size(), 1u) << "one wish at a time";
        EXPECT_EQ(game.isLevelComplete(), floatingToys(game).size() == 8) << "finished by eight toys, and only by them";
        playBabby_Bath(game);
    });
}

// Follows one germ through both inspections, because the second one uses the same skeleton again
// and has to find it reset.
TEST(BabbyBathGerms, BothTwinsAreInspectedBeforeThePanelOpens)
{
    Play game;
    game.openLevel(11);
    game.wait(1);
    game.shot("start");
    // Let go away from both twins, the magnifier inspects nothing and returns to its place.
    game.drag(game.where("magnifying-glass.png"), {300, 300});
    game.wait(0.5);
    EXPECT_EQ(game.find("magnifying-glass.png").position(), Vec2(706.5, 240));

    // This point lies on the boy's side, so his hands are inspected first.
    game.drag(game.where("magnifying-glass.png"), {738, 555});
    game.wait(0.4);
    game.shot("inspecting");
    game.wait(1.8);
    game.shot("germs");
    Skeleton& germ = game.character("Germs_1.json");
    const Vec2 spot = germ.position();
    // Waiting until the germ is 20 above its spot makes the tap catch it in mid-jump. The check of
    // its position after the second inspection depends on that.
    game.waitUntil([&] { return germ.y() > spot.y + 20; });
    game.tap(germ.position());
    const int popped = game.heard("jums.mp3");
    // A second tap on a popped germ must add no sound and must leave its "Tap" animation alone.
    game.tap(germ.position());
    EXPECT_EQ(game.heard("jums.mp3"), popped);
    EXPECT_EQ(germ.animation(), "Tap");
    tapGerms(game);
    // Tries to turn to the toys too early: the other twin's two hands are still dusty, so neither
    // tools nor toys may show.
    openToyPage(game);
    EXPECT_EQ(game.seen("Hand_Dust.plist").size(), 2u);
    EXPECT_FALSE(game.sees("Soap_Thumb1.png") || game.sees("Bath_Toy_Thumb_1.png"));

    // The second inspection brings the germs back, which must undo the raised position, the
    // opacity and the animation that the pop left behind.
    inspect(game);
    EXPECT_EQ(germ.position(), spot) << "caught in mid-jump, it is back on its spot";
    EXPECT_EQ(germ.opacity(), 255);
    EXPECT_TRUE(germ.animation().starts_with("Idle"));
    tapGerms(game);
    game.wait(0.6);
    EXPECT_TRUE(game.sees("Soap_Thumb1.png"));
    EXPECT_FALSE(game.sees("magnifying-glass.png") || game.sees("Hand_Dust.plist"));
}

class BabbyBath : public testing::Test {
protected:
    // Each test starts at the open washing page with the sounds of the opening forgotten, so its
    // counts begin at zero.
    BabbyBath()
    {
        game.openLevel(11);
        clearGerms(game);
        game.forget();
    }

    Skeleton& skeleton(const Bather& baby) { return game.character("Baby_bath.json", baby.index); }

    /// Where that twin's sprites of the picture are; the boy's come first.
    std::vector<Vec2> spots(const char* picture, const Bather& baby)
    {
        // The list holds both twins' sprites, one half each. With ten sprites the boy's are 0 to
        // 4, and the girl's start at 1 * 10 / 2 = 5.
        const std::vector<Node*> both = game.all(picture);
        std::vector<Vec2> places;
        for (size_t n = 0; n < both.size() / 2; ++n)
            places.push_back(both[baby.index * both.size() / 2 + n]->position());
        return places;
    }

    // Counts by opacity, since foam and drops stay in the scene while they are faded out. Both
    // twins are counted together, so an exact count for one holds only while the other has none
    // showing.
    auto showing(const char* picture)
    {
        return std::ranges::count_if(game.all(picture), [](Node* node) { return node->opacity() > 0; });
    }

    /// Leaves the tool in the hand.
    void rubUntilStar(Vec2 tool, const std::vector<Vec2>& path)
    {
        // Without this a star heard earlier would end the rubbing before it began.
        game.forget();
        game.press(tool);
        game.rub(path, [&] { return game.heard("Particle.mp3") > 0; });
    }

    // The wait gives the tool time to get home and the baby time to settle, which the next press
    // and the checks for "Idle" count on.
    void putDown()
    {
        game.lift();
        game.wait(1.2);
    }

    Play game;
};

TEST_F(BabbyBath, EachTwinIsShampooedSoapedRinsedAndDriedTwiceOver)
{
    game.shot("tools");
    // The second round for each twin shows that a baby who has been washed and dried can be washed
    // again from the start.
    for (const Bather& baby : {kBoy, kGirl, kBoy, kGirl}) {
        SCOPED_TRACE(baby.index);
        // The bottle's nozzle sits left of the finger, so the path is shifted to the right. For
        // the boy the finger goes from 501 to 711, which takes a nozzle 50 to its left from 451 to
        // 661, over his middle at 561.
        rubUntilStar(kShampoo, {{baby.x - 60, 830}, {baby.x + 150, 830}});
        EXPECT_EQ(showing(kShampooFoam), 12);
        game.shot("shampoo" + baby.suffix);
        putDown();

        // Rubbing over the bubbles' own places reaches them wherever they lie on this twin.
        rubUntilStar(kSoap, spots(kSoapFoam, baby));
        EXPECT_EQ(skeleton(baby).animation(), "Soap_apply" + baby.suffix);
        EXPECT_GE(showing(kSoapFoam), 40);
        EXPECT_TRUE(game.sees("soap_thumb_2.png"));
        game.shot("soap" + baby.suffix);
        putDown();

        game.forget();
        game.press(kShower);
        // The assert at the head of the last pass shows that 230 moves earn no star, and the check
        // after the loop that move 231 does. The finger shifts by one unit each time, so that no
        // move repeats the place before it.
        for (int move = 1; move <= 231; ++move) {
            ASSERT_EQ(game.heard("Particle.mp3"), 0);
            game.move({baby.x + move % 2, 1000});
            if (move == 120)
                game.shot("shower" + baby.suffix);
        }
        EXPECT_EQ(game.heard("Particle.mp3"), 1);
        EXPECT_EQ(game.heard("p1_p2_p4_shower.mp3"), 1);
        // Rinsing takes off the foam and leaves drops, and those are what the towel has to rub
        // away next.
        EXPECT_EQ(showing(kShampooFoam), 0);
        EXPECT_EQ(showing(kDrop), 15);
        game.slide({baby.x + 50, 1000});
        EXPECT_EQ(game.heard("Particle.mp3"), 1) << "wet through already";
        putDown();

        // The path is read while the drops are there to be dried, and it passes over each of them.
        rubUntilStar(kTowel, spots(kDrop, baby));
        EXPECT_EQ(skeleton(baby).animation(), "Towel_Apply" + baby.suffix);
        EXPECT_EQ(showing(kDrop), 0);
        game.shot("towel" + baby.suffix);
        putDown();
        EXPECT_TRUE(skeleton(baby).animation().starts_with("Idle"));
        // The girl's eyeliner is checked after the boy's turns as well, so washing either twin
        // must leave it visible.
        EXPECT_EQ(skeleton(kGirl).slotAlpha("Eyeliner_Girl_Left"), 1);
        EXPECT_FALSE(game.sees(kHint) || game.sees("bath_shower.plist"));
    }
}

TEST_F(BabbyBath, TheBoysFirstShampooTakesTenBubblesAndTheGirlsEleven)
{
    // The nozzle's tip from the finger. To put the tip at 530, 880 the finger goes to 580, 850,
    // and the subtractions below do that sum.
    const Vec2 nozzle{-50, 30};
    game.press(kShampoo);
    game.move(Vec2{530, 880} - nozzle);
    game.move(Vec2{700, 800} - nozzle);
    EXPECT_EQ(game.heard("Soap.mp3"), 9);
    EXPECT_EQ(game.heard("Particle.mp3"), 0);
    EXPECT_EQ(game.seen(kHint).size(), 1u) << "the girl's hand goes on";
    game.move(Vec2{670, 802} - nozzle);
    EXPECT_EQ(game.heard("Soap.mp3"), 10);
    EXPECT_EQ(game.heard("Particle.mp3"), 1);

    // The bottle stays in the hand from the boy to the girl; only the sounds are forgotten, so
    // that her bubbles are counted apart from his.
    game.wait(0.4);
    game.forget();
    for (const Vec2 tip : {Vec2{110, 840}, Vec2{230, 840}})
        game.move(tip - nozzle);
    // Ten bubbles were enough for the boy, but here they bring no star yet; the next point does.
    EXPECT_EQ(game.heard("Soap.mp3"), 10);
    EXPECT_EQ(game.heard("Particle.mp3"), 0);
    game.move(Vec2{340, 760} - nozzle);
    EXPECT_EQ(game.heard("Particle.mp3"), 1);
}

// One move takes the count from 8 to 12, past the ten that earn the boy's first star, without
// stopping on ten. A star tied to that exact count would be missed.
TEST_F(BabbyBath, ShampooThatRaisesTheLastBubblesAllAtOnceStillEarnsItsStar)
{
    game.press(kShampoo);
    game.move({580, 850});
    EXPECT_EQ(game.heard("Soap.mp3"), 8);
    game.move({690, 850});
    EXPECT_EQ(game.heard("Soap.mp3"), 12);
    game.slide({580, 850});
    EXPECT_EQ(game.heard("Particle.mp3"), 1);
}

TEST_F(BabbyBath, TheShowerRinsesEvenIfTheFingerDropsAtOnceAndSoapClearsItsDrops)
{
    // The soap is first let go between the twins and given time to get home, so that the shower
    // can be taken next.
    game.drag(kSoap, {384, 300});
    game.wait(0.5);
    game.press(kShower);
    // A single move far below the shower's height must be enough to wet the boy.
    game.move({561, 500});
    EXPECT_EQ(showing(kDrop), 15);
    putDown();
    game.drag(kSoap, {561, 700});
    EXPECT_EQ(showing(kDrop), 0);
}

TEST_F(BabbyBath, TheTowelIsHeardOnlyOnABaby)
{
    game.press(kTowel);
    game.slide({561, 700});
    game.slide({561, 800});
    // The second slide stays on the boy and adds no sound. Going over to the girl starts a second
    // one.
    EXPECT_EQ(game.heard("towel.mp3"), 1);
    game.slide({203, 800});
    EXPECT_EQ(game.heard("towel.mp3"), 2);
}

TEST_F(BabbyBath, NothingIsPickedUpWhileSomethingIsHeld)
{
    game.press(kShampoo);
    // Finger 0 holds the shampoo, so the presses of fingers 1 and 2 must take nothing, and one tap
    // sound is all that is heard.
    game.press(kShower, 1);
    game.press(kTowel, 2);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    for (int finger : {0, 1, 2})
        game.cancel(finger);
    game.wait(1);
    EXPECT_TRUE(game.sees("shampoo_cap.png") && game.sees("Baby_towel_thumb.png"));

    openToyPage(game);
    game.forget();
    // The shower belongs to the other page. The single tap sound expected below is that of the
    // first toy, so neither this tap nor the second finger may add one.
    game.tap(kShower);
    game.press(placeOfToy(1));
    game.press(placeOfToy(2), 1);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    game.lift(1);
    putDown();
    for (int toy = 1; toy <= 4; ++toy)
        EXPECT_TRUE(game.sees(numbered("Bath_Toy_Shadow_%d.png", toy))) << toy;

    // Two fingers on one arrow turn one page.
    game.forget();
    game.press(kPrevArrow);
    game.press(kPrevArrow, 1);
    game.lift();
    // The second finger lifts while the page is still turning, which must not turn it again.
    game.wait(0.1);
    game.lift(1);
    game.wait(0.6);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    EXPECT_TRUE(game.sees("Soap_Thumb1.png"));
}

// A cancelled touch is a tool let go away from both babies: it goes home, its sound and the washing stop, its hints go,
// and the next touch takes it again.
TEST_F(BabbyBath, ACancelledTouchPutsBackWhatItHeld)
{
    struct Held {
        const char* name;
        Vec2 home;
        bool washes;  ///< The baby enjoys it for as long as it is held.
    };
    // Each tool goes through the same steps from its own home. The shampoo is left out of the
    // check for a washing animation, since it sets none that this test relies on.
    for (const Held& held : {Held{"shampoo", kShampoo, false}, Held{"soap", kSoap, true}, Held{"towel", kTowel, true},
                             Held{"shower", kShower, true}}) {
        SCOPED_TRACE(held.name);
        game.press(held.home);
        game.slide({561, 760});
        game.slide({540, 860});
        if (held.washes) {
            EXPECT_FALSE(skeleton(kBoy).animation().starts_with("Idle")) << "the boy is being washed";
        }
        game.cancel();
        game.wait(2);
        EXPECT_TRUE(skeleton(kBoy).animation().starts_with("Idle"));
        // A looping sound would play on after its tool had gone, so none may be left once the
        // touch is cancelled.
        EXPECT_TRUE(audio().loopingEffects().empty());
        EXPECT_FALSE(game.sees(kHint) || game.sees("bath_shower.plist"));
        EXPECT_TRUE(game.sees("Soap_Thumb1.png") && game.sees("shampoo_cap.png") && game.sees("Baby_towel_thumb.png"));
        EXPECT_EQ(game.seen("shampoo_bottle.png").size() + game.seen("SoapUse.png").size() +
                      game.seen("Baby_towel_use.png").size(),
                  1u)
            << "only the shampoo's thumbnail";
        // The picture rests at y 1050, which is 80 above the point where the finger takes it.
        EXPECT_EQ(game.find("Baby_Shower.png").position(), Vec2(384, 1050));
        game.forget();
        game.press(held.home);
        EXPECT_EQ(game.heard("tap.mp3"), 1) << "the next touch takes it again";
        game.lift();
        game.wait(2);
    }

    // The same rule for a toy: the cancel hides the rings, floats nothing and puts the toy back,
    // and the wish can still be granted afterwards.
    openToyPage(game);
    const int wished = wishedToy(game);
    game.press(placeOfToy(wished));
    game.slide({384, 400});
    EXPECT_TRUE(game.sees("Ring_Hint.plist"));
    game.cancel();
    game.wait(1.2);
    EXPECT_FALSE(game.sees("Ring_Hint.plist"));
    EXPECT_TRUE(floatingToys(game).empty());
    EXPECT_TRUE(game.sees(numbered("Bath_Toy_Shadow_%d.png", wished)));
    grantWish(game);
    EXPECT_EQ(floatingToys(game).size(), 1u) << "the wish still stands";
}

// The magnifier is gone once the germs are cleared, so this test opens a game of its own instead
// of using the fixture.
TEST(BathQuickHands, ACancelledMagnifierGoesHomeAndIsTakenAgain)
{
    Play game;
    game.openLevel(11);
    game.wait(1);
    game.press(game.where("magnifying-glass.png"));
    game.slide({300, 300});
    game.cancel();
    game.wait(1.5);
    EXPECT_EQ(game.find("magnifying-glass.png").position(), Vec2(706.5, 240));
    inspect(game);
    EXPECT_TRUE(game.sees("Bath_pupup.png"));
}

TEST_F(BabbyBath, OnlyTheWishedToyIsTakenAndOnlyByTheWisher)
{
    openToyPage(game);
    const int wished = wishedToy(game);
    // The rings show while the wished toy is held, so their places have to be read before it is
    // let go.
    game.press(placeOfToy(wished));
    game.slide({384, 380});
    game.wait(0.5);
    game.shot("wish");
    EXPECT_EQ(game.seen("Ring_Hint.plist").size(), 4u);
    const Vec2 ring = game.where("Ring_Hint.plist");
    // A ring left of 384 means that the girl is wishing, otherwise the boy.
    const Bather& wisher = ring.x < 384 ? kGirl : kBoy;
    // Carries the wished toy over to the twin who did not ask for it; letting it go there must
    // float nothing.
    game.slide(ring.x < 384 ? Vec2{621, 563} : Vec2{146, 574});
    putDown();
    // Takes the toy after the wished one, with 4 wrapping round to 1, and drops it right on the
    // ring. The wrong toy is refused even there.
    game.drag(placeOfToy(wished % 4 + 1), ring);
    // The ring's reach ends between these two drops: 41 below its middle is refused and 39 is
    // accepted. The accepted toy then moves onto the ring's exact position.
    game.drag(placeOfToy(wished), ring - Vec2{0, 41});
    EXPECT_TRUE(floatingToys(game).empty());

    game.drag(placeOfToy(wished), ring - Vec2{0, 39});
    EXPECT_EQ(game.find(numbered("Bath_Toy_%d.png", wished)).position(), ring);
    EXPECT_FALSE(skeleton(wisher).animation().starts_with("Idle"));
    game.wait(2.1);
    EXPECT_TRUE(skeleton(wisher).animation().starts_with("Idle"));
}

// A wish is granted once: the toy just given, taken again before the next wish comes, is only a toy.
TEST_F(BabbyBath, AWishIsGrantedOnlyOnce)
{
    openToyPage(game);
    const int wished = wishedToy(game);
    grantWish(game);
    ASSERT_EQ(floatingToys(game).size(), 1u);
    // A granted toy lies exactly on its ring, so this position tells the used ring from the same
    // twin's other one.
    const Vec2 given = floatingToys(game).front()->position();
    game.press(placeOfToy(wished));
    EXPECT_FALSE(game.sees("Ring_Hint.plist"));
    // The rings are hidden now, so they are looked up with all() instead of seen(). The toy goes
    // to the wisher's other ring, where it would float if the wish still counted.
    for (const Node* ring : game.all("Ring_Hint.plist"))
        if (onSameSide(ring->position(), given) && ring->position() != given) {
            game.slide(ring->position());
            break;
        }
    game.lift();
    EXPECT_EQ(floatingToys(game).size(), 1u);
    // By now the next wish is due, and the toy taken in between must not have held it up.
    game.wait(1);
    EXPECT_NE(wishedToy(game), 0) << "the next wish comes all the same";
}

TEST_F(BabbyBath, AToyTakenAgainOnItsWayHomeStaysInTheHand)
{
    openToyPage(game);
    // Let go away from the rings, the toy starts for home, and the press follows without a wait to
    // catch it on the way.
    game.drag(placeOfToy(2), {384, 900});
    game.press(placeOfToy(2));
    game.move({384, 400});
    // Long enough for the trip home to have finished. If it were still running, it would pull the
    // toy from the finger and bring the shadow back.
    game.wait(1);
    EXPECT_FALSE(game.sees("Bath_Toy_Shadow_2.png"));
    EXPECT_TRUE(std::ranges::any_of(game.seen("Bath_Toy_Thumb_2.png"),
                                    [](Node* toy) { return toy->position() == Vec2(384, 400); }));
}

TEST_F(BabbyBath, NoWishFollowsOntoTheWashingPage)
{
    openToyPage(game);
    grantWish(game);
    // The page is turned straight after the grant, while the next wish is still to come. It must
    // not appear over the washing tools, but has to be there on the way back.
    game.tap(kPrevArrow);
    game.wait(1);
    EXPECT_FALSE(game.sees("Toy_Play_popup.png"));
    openToyPage(game);
    EXPECT_NE(wishedToy(game), 0);
}

TEST(BathQuickHands, AShowerCaughtOnItsWayHomeStaysInTheHand)
{
    Play game;
    game.openLevel(11);
    game.wait(1);
    clearGerms(game);
    game.press(kShower);
    game.slide({200, kShower.y});
    game.lift();
    // Pressed where the shower is at that moment and not at its home, with no wait after the lift.
    game.press(game.where("Baby_Shower.png"));
    game.wait(0.3);
    // The 12 units allow for the little way it went before it was caught. Had it gone on, it would
    // be near 384.
    EXPECT_NEAR(game.find("Baby_Shower.png").x(), 200, 12);
    EXPECT_EQ(game.find("Baby_Shower.png").opacity(), 255);
}

// Aiming as a child does: the drawn end of what is held onto the middle third of what is drawn, and clearly beside it.

enum Side { kLeft, kRight, kBelow, kAbove };  // As `besideOf` gives them.

Skeleton& twin(const Play& game, const Bather& bather)
{
    return game.character("Baby_bath.json", bather.index);
}

/// The boy's slot, or the girl's of the same part.
Ink bodyPart(Play& game, const Bather& bather, const char* boys, const char* girls)
{
    // Compares the index and not the address, so a copied Bather gets the right slot too.
    return game.ink(twin(game, bather), bather.index == kBoy.index ? boys : girls);
}

/// By a finger that rubs round it.
bool reachable(Vec2 finger)
{
    // Keeps the finger 4 units inside the window on each side. The tests pass over a refused point
    // that would need the finger further out.
    constexpr float kMargin = 4;
    return Rect{kMargin, kMargin, windowSize().x - 2 * kMargin, windowSize().y - 2 * kMargin}.contains(finger);
}

/// `gap` past the drawing on those sides.
std::vector<Vec2> besides(const Ink& drawn, float gap, std::initializer_list<Side> sides)
{
    // Relies on the order of Side being the order of the points that besideOf returns.
    const std::array<Vec2, 4> all = besideOf(drawn, gap);
    std::vector<Vec2> points;
    for (const Side side : sides)
        points.push_back(all[side]);
    return points;
}

/// The way in that starts at the thumbnail, where the finger took the tool: `bringIn` comes from there in one move.
Vec2 fromThumb(Vec2 thumb, Vec2 aim, Vec2 grip)
{
    // Multiplied by kRunUp and added to the finger's goal, this gives the thumbnail again. For the
    // soap at 396, 160, an aim at 561, 700 and no grip, the whole way back is -165, -540.
    return (thumb - (aim - grip)) / kRunUp;
}

void openBath(Play& game)
{
    game.openLevel(11);
    game.wait(1);
}

// The lens looks at a hand from 40 units around it, and is refused 20 past the drawn hand; beside the hands nearest the
// middle lies the other twin's hand.
// Only one game runs at a time, and a look leaves its mark, so each look at a hand has a game of its own.
TEST(BathAims, TheMagnifierLooksThroughItsLensAtEitherHand)
{
    // An opacity of 254 is what the test reads as the sign that the lens has begun to look.
    const auto looks = [](Play& game) { return game.find("magnifying-glass.png").opacity() == 254; };
    for (const Bather* bather : {&kBoy, &kGirl})
        for (const char* hand : {"Hand_Left", "Hand_Right"}) {
            // An optional lets one game be destroyed before the next one is built in its place.
            std::optional<Play> game(std::in_place);
            openBath(*game);
            const Ink drawn = game->ink(twin(*game, *bather), hand);
            game->press(game->where("magnifying-glass.png"));
            game->slide({384, 400});
            // Takes the middle of the upper 130 units of the picture as the lens. The finger given
            // here must be the point it was just moved to, or the offset would be wrong.
            const Vec2 lens = Grip{{0, 1}, 130}.from(game->ink(game->find("magnifying-glass.png")), {384, 400});
            game->lift();

            const float middle = drawn.box.centre().x;
            // For a hand with its middle at 500 the distance is 116, so its left side is passed
            // over: a look there could find the other twin.
            const bool nearMiddle = std::abs(middle - 384) < 150;
            for (const Side side : {kLeft, kRight, kBelow, kAbove}) {
                const Vec2 beside = besideOf(drawn, 20)[side];
                if ((nearMiddle && side == (middle > 384 ? kLeft : kRight)) || !reachable(beside - lens))
                    continue;
                SCOPED_TRACE(testing::Message() << hand << " beside at " << beside.x << ", " << beside.y);
                game->wait(1);
                game->press(game->where("magnifying-glass.png"));
                // A refused look leaves nothing behind, so all the sides of a hand can share one
                // game.
                EXPECT_FALSE(bringIn(*game, beside, lens, [&] { return looks(*game); }));
                game->lift();
            }
            for (const Vec2 aim : aimsWithin(drawn)) {
                SCOPED_TRACE(testing::Message() << hand << " at " << aim.x << ", " << aim.y);
                // The hand's ink and the lens's offset are kept from the first game, which works
                // because each game opens in the same way.
                game.reset();
                game.emplace();
                openBath(*game);
                game->press(game->where("magnifying-glass.png"));
                EXPECT_TRUE(bringIn(*game, aim, lens, [&] { return looks(*game); }));
                game->lift();
                game->wait(2.3);
                // Dust that still shows must belong to the other twin, who has not been looked at.
                for (const Node* dust : game->seen("Hand_Dust.plist"))
                    EXPECT_FALSE(onSameSide(dust->position(), aim)) << "the baby who was looked at has clean hands";
            }
        }
}

TEST(BathAims, AGermIsTappedWhereItIsDrawn)
{
    // Counts the inspections over all seeds, 0 to 5. Taken modulo 4 it goes through the four sides
    // and modulo 5 through the five aims, so each is tried at least once.
    int popup = 0;
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        Play game(seed);
        openBath(game);
        for (int inspection = 1; inspection <= 2; ++inspection, ++popup) {
            inspect(game);
            for (int k = 1; k <= 3; ++k) {
                Skeleton& germ = game.character(numbered("Germs_%d.json", k));
                if (germ.animation() == "Tap")
                    continue;  // The germs sit close: a tap beside one may have found another.
                // The germs jump, so each is measured just before it is tapped and not once for
                // all three.
                const Ink drawn = game.ink(germ);
                const Vec2 beside = besideOf(drawn)[popup % 4];
                game.tap(beside);
                EXPECT_NE(germ.animation(), "Tap")
                    << "germ " << k << " tapped beside at " << beside.x << ", " << beside.y;
                const Vec2 aim = aimsWithin(drawn).at(popup % 5);
                SCOPED_TRACE(testing::Message() << "germ " << k << " at " << aim.x << ", " << aim.y);
                game.tap(aim);
                EXPECT_EQ(germ.animation(), "Tap");
            }
            // The next inspection can start only when the dark layer of this one has gone.
            game.waitUntil([&] { return !game.sees("Fade_black.png"); });
        }
    }
}

// Runs each tool's test once for each twin. The parameter is a pointer, so that kBoy and kGirl can
// be told apart by address.
class BathToolAims : public testing::TestWithParam<const Bather*> {
protected:
    BathToolAims()
    {
        openBath(game);
        clearGerms(game);
    }

    const Bather& bather() const { return *GetParam(); }
    // The twin's hint hand comes to rest when the tool takes effect on that twin. Ask this while
    // the tool is held, since the hints also go when it is put down.
    bool hintStopped() const { return !game.all(kHint).at(bather().index)->isBusy(); }

    /// Takes the tool from `thumb` and measures its end from its ink, once.
    Vec2 end(Vec2 thumb, const char* inHand, Grip grip)
    {
        // The offset is kept for the whole test, so a test can measure one tool only: a second
        // would be given the first one's offset.
        if (!measured) {
            game.wait(1);
            game.press(thumb);
            // Moves the tool to a point between the twins, where its ink can be measured.
            game.slide({384, 500});
            measured = grip.from(game.ink(game.find(inHand)), {384, 500});
            game.lift();
        }
        return *measured;
    }

    /// Brings the tool's end onto each of the refused points, and onto each aim on the drawing, where it is taken. It
    /// comes in one move from where it was taken up, which lies clear of every target.
    void expectTakenOnlyOn(const Ink& drawn, const std::vector<Vec2>& refused, Vec2 thumb, const char* inHand,
                           Grip grip, const std::function<bool()>& taken)
    {
        const Vec2 reach = end(thumb, inHand, grip);
        const auto bringItIn = [&](Vec2 aim) {
            game.wait(1);
            game.press(thumb);
            // Forgets after the press, so that a sound from an earlier try cannot count as this
            // one being taken.
            game.forget();
            const bool isTaken = bringIn(game, aim, reach, taken, fromThumb(thumb, aim, reach));
            game.lift();
            return isTaken;
        };
        // An empty list would let the loop below pass without trying a single point.
        ASSERT_FALSE(refused.empty());
        for (const Vec2 beside : refused)
            if (reachable(beside - reach)) {
                EXPECT_FALSE(bringItIn(beside)) << inHand << " beside at " << beside.x << ", " << beside.y;
            }
        const std::vector<Vec2> aims = aimsWithin(drawn);
        ASSERT_FALSE(aims.empty());
        for (const Vec2 aim : aims)
            EXPECT_TRUE(bringItIn(aim)) << inHand << " at " << aim.x << ", " << aim.y << " with the end at " << reach.x
                                        << ", " << reach.y;
    }

    std::optional<Vec2> measured;
    Play game;
};

INSTANTIATE_TEST_SUITE_P(, BathToolAims, testing::Values(&kBoy, &kGirl),
                         [](const auto& test) { return test.param == &kBoy ? "Boy" : "Girl"; });

// The foam's bubbles are round spots 84 by 76 placed up to the hair's edge: they take the nozzle up to 25 past it.
TEST_P(BathToolAims, ShampooFoamsWhereItsNozzleMeetsTheHair)
{
    const Ink hair = bodyPart(game, bather(), "Hair_Boy", "Hair_Girl");
    // The gap of 40 lies clear of the 25 that the bubbles reach past the hair. The grip points up
    // and to the left and is 12 deep, which picks out the nozzle's tip.
    expectTakenOnlyOn(hair, besides(hair, 40, {kLeft, kRight, kBelow, kAbove}), kShampoo, "shampoo_bottle.png",
                      {{-0.87f, 0.5f}, 12}, [&] { return hintStopped(); });
}

// The soap's bubbles cover the skin from the chest to the brow, and reach 25 past the outline at the hands.
TEST_P(BathToolAims, SoapFoamsWhereItMeetsTheBaby)
{
    const Ink baby = game.ink(twin(game, bather()));
    // Each direction has a gap of its own: 35 at the sides, beyond the reach at the hands, 20
    // below, and 25 above the head alone. The empty grip stands for the middle of the soap's
    // picture.
    std::vector<Vec2> refused = besides(baby, 35, {kLeft, kRight});
    std::ranges::copy(besides(baby, 20, {kBelow}), std::back_inserter(refused));
    std::ranges::copy(besides(game.ink(twin(game, bather()), "Head"), 25, {kAbove}), std::back_inserter(refused));
    expectTakenOnlyOn(baby, refused, kSoap, "SoapUse.png", {}, [&] { return hintStopped(); });
}

// The towel works over a body 400 high, which reaches up past the top of the head.
TEST_P(BathToolAims, TheTowelDriesWhereItMeetsTheBaby)
{
    const Ink baby = game.ink(twin(game, bather()));
    // No point above is tried, as the towel still works there. The sound tells that it has met the
    // baby, since it is silent elsewhere.
    expectTakenOnlyOn(baby, besides(baby, 25, {kLeft, kRight, kBelow}), kTowel, "Baby_towel_use.png", {},
                      [&] { return game.heard("towel.mp3") > 0; });
}

// The shower hangs from above: the finger moves it along the top of the window, and the water falls straight down.
TEST_P(BathToolAims, TheShowerRinsesTheBabyUnderIt)
{
    const Ink head = game.ink(twin(game, bather()), "Head");
    // Under the shower the baby plays the same animation as under the towel, so its name is the
    // sign of being rinsed.
    const auto rinses = [&] { return twin(game, bather()).animation() == "Towel_Apply" + bather().suffix; };
    const auto showerOver = [&](float x) {
        game.wait(1);
        game.press(kShower);
        // Only x changes from one aim to the next; the height stays that of the shower. The grip
        // is empty because the water falls right below the finger.
        const bool taken = bringIn(game, {x, kShower.y}, {}, rinses, fromThumb(kShower, {x, kShower.y}, {}));
        game.lift();
        return taken;
    };
    for (const Side side : {kLeft, kRight}) {
        const float beside = besideOf(head)[side].x;
        EXPECT_FALSE(showerOver(beside)) << "beside, over " << beside;
    }
    const std::vector<Vec2> aims = aimsWithin(head);
    ASSERT_FALSE(aims.empty());
    for (const Vec2 aim : aims)
        EXPECT_TRUE(showerOver(aim.x)) << "over " << aim.x;
}

// A drop counts where it is let go.
TEST(BathAims, AWishedToyFloatsOnTheRingThatItIsDroppedOn)
{
    // Each round plays a whole game with one of the five aims and goes on until eight wishes are
    // granted or none is left.
    for (size_t round = 0; round < 5; ++round) {
        Play game;
        openBath(game);
        clearGerms(game);
        openToyPage(game);
        for (int wish = 1; wish <= 8 && wishedToy(game) != 0; ++wish) {
            const size_t floating = floatingToys(game).size();
            // Drops the toy that is wished for at that moment and reports whether one more floats
            // than before this wish. The wait also leaves time for the next wish to come.
            const auto dropAt = [&](Vec2 point) {
                game.press(placeOfToy(wishedToy(game)));
                game.slide(point);
                game.lift();
                game.wait(1);
                return floatingToys(game).size() > floating;
            };
            // Holding the toy makes the rings visible, so their ink can be measured. Letting go at
            // its own place changes nothing.
            game.press(placeOfToy(wishedToy(game)));
            game.wait(0.5);
            const Ink ring = game.ink(game.find("Ring_Hint.plist"));
            game.lift();
            // Adding the round shifts the sides: wishes 1 to 4 try sides 1, 2, 3, 0 in round 0 and
            // 2, 3, 0, 1 in round 1.
            const Vec2 beside = besideOf(ring)[(round + wish) % 4];
            if (reachable(beside)) {
                EXPECT_FALSE(dropAt(beside)) << "wish " << wish << " beside at " << beside.x << ", " << beside.y;
            }
            const Vec2 aim = aimsWithin(ring).at(round);
            EXPECT_TRUE(dropAt(aim)) << "wish " << wish << " at " << aim.x << ", " << aim.y;
        }
        // The level is complete only with all eight toys afloat, so this fails if the wishes
        // stopped early.
        EXPECT_TRUE(game.isLevelComplete());
    }
}

}  // namespace
}  // namespace game
