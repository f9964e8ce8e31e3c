/*
 * Plays the cradle level through simulated touches and checks what is then seen, heard and drawn.
 * A cradle is first put together from four parts, then decorated in a popup; once both cradles
 * have been closed with Done, the room itself is furnished. The first tests follow chosen
 * gestures, such as several fingers, cancelled touches and taps during a closing. The later ones
 * measure what is drawn and derive from it the points a press must hit or miss. Sounds serve as
 * evidence of an answer, so the order of forgetting them, acting and counting matters throughout.
 */
#include "tests/playthroughs/Cardle_Decoration.h"

#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace cradles;

// A chosen picture sticker appears at kNewSticker, so drags of a fresh one start there.
// kResetButton is a fixed point because one test presses it with a second finger while the reset
// dialog is open.
constexpr Vec2 kNewSticker{384, 512}, kResetButton{665, 215};
const std::string kStar = "Cradle_Stiker_1.png", kMoon = "Cradle_Stiker_2.png";

// GoogleTest constructs the fixture anew for every TEST_F, so each of those tests starts on a
// freshly opened level with its own Play and no cradle built.
struct Cradles : testing::Test {
    Cradles() { game.openLevel(8); }

    // Both cradles are built before the given one is opened, so that a test can close this popup
    // with Done and go straight to decorating the other cradle, or to the room panel after that.
    void startDecorating(Vec2 cradle)
    {
        buildCradle(game, kCradleA);
        buildCradle(game, kCradleB);
        openCradle(game, cradle);
    }

    /// The room's pixel at the place on the cradle that matches this point of the preview.
    Pixel onCradle(Vec2 cradle, Vec2 inPreview) const
    {
        // The preview is centred on {444, 512} and the room draws the cradle at 0.85 of its size.
        // The preview point {520, 510} lies {76, -2} from the centre, which gives {64.6, -1.7}
        // from the cradle's own place in the room. The pixel is read from the room, so the popup
        // must have been closed first.
        return game.pixel(cradle + (inPreview - Vec2{444, 512}) * 0.85);
    }

    Play game;
};

bool isStarYellow(Pixel pixel)
{
    // The bound on blue is what tells yellow from white: a white pixel passes the first two
    // conditions and fails the third.
    return pixel.red > 235 && pixel.green > 180 && pixel.blue < 150;
}

TEST_F(Cradles, AreBuiltDecoratedAndFurnishedByTouch)
{
    playCardle_Decoration(game);
    game.back();
    EXPECT_EQ(game.scene(), "LevelScreen");
}

// A monkey seldom builds a cradle by itself, so it is also let loose on cradles built, and on a room to furnish.
TEST(CradlesLevel, CanBeFinishedAfterSmallHandsWhileDecoratingOrFurnishing)
{
    const auto decorating = [](Play& game) {
        game.openLevel(8);
        buildCradle(game, kCradleA);
        buildCradle(game, kCradleB);
    };
    // Builds on the state above and closes each popup with Done, undecorated. The room can be
    // furnished only from there, so this start lets the monkey loose on the furnishing directly.
    const auto furnishing = [&](Play& game) {
        decorating(game);
        for (const Vec2 cradle : {kCradleA, kCradleB}) {
            openCradle(game, cradle);
            choose(game, "done_button.png");
        }
    };
    expectNoDeadEnds(decorating, playCardle_Decoration);
    expectNoDeadEnds(furnishing, playCardle_Decoration);
}

// The posts are slim: they take 20 units across. Along them, and for the wide parts, half the part's own size does.
TEST_F(Cradles, APartSnapsOnceItsMiddleLiesOverTheMiddleHalfOfItsPlace)
{
    openCradle(game, kCradleA);
    const Vec2 thumb = game.where("Cradle_Part_Thumb_1.png");
    // Each offset goes just past one limit and stays at zero in the other direction: 101 along the
    // post, then 20 across it. A part that does not fit returns to its tray, so the same thumb
    // serves for both tries.
    for (const Vec2 off : {Vec2{0, -101}, Vec2{-20, 0}}) {
        game.drag(thumb, kSnapSpots[1] + off);
        EXPECT_TRUE(game.sees("Cradle_Part_Thumb_1.png"));
        EXPECT_FALSE(game.sees("Cradle_Part_Use1.png"));
    }

    // Here the part comes to {-19, -99}, just within both limits, and snaps while the finger is
    // still down. The further move to {600, 800} and the lift must then leave it on its place; a
    // part that fitted only on the lift would be missed by this.
    game.press(thumb);
    game.move(kSnapSpots[1] - Vec2{19, 99});
    game.move({600, 800});
    game.lift();
    EXPECT_EQ(game.find("Cradle_Part_Use1.png").position(), kSnapSpots[1]);
    EXPECT_FALSE(game.sees("Cradle_Part_Thumb_1.png"));

    // The middle half of a place 430 wide reaches 430 / 4 = 107.5 to either side of its middle, so
    // 107 still fits.
    game.drag(game.where("Cradle_Part_Thumb_4.png"), kSnapSpots[4] + Vec2{107, 0});
    EXPECT_FALSE(game.sees("Cradle_Part_Thumb_4.png")) << "the basket is 430 wide";
}

// What is held follows the finger that took it: another finger takes nothing, and neither moves nor drops it.
TEST_F(Cradles, ASecondFingerNeitherTakesNorDropsThePartInHand)
{
    openCradle(game, kCradleA);
    game.press({384, 900}, 1);  // Down before the part is taken.
    game.press(game.where("Cradle_Part_Thumb_1.png"));
    // The other late case: this finger comes down after the part is taken. It presses a thumb of
    // its own and slides to the very place where part 2 would snap, so a part taken by mistake
    // would show up there.
    game.press(game.where("Cradle_Part_Thumb_2.png"), 2);
    EXPECT_TRUE(game.sees("Cradle_Part_Thumb_2.png"));
    game.slide(kSnapSpots[2], 2);
    game.lift(2);
    // The early finger now moves and lifts while the first one keeps still. If the part followed
    // any finger it would travel to {384, 800}, and if any lift dropped it, its thumb would be
    // back in the tray.
    game.slide({384, 800}, 1);
    game.lift(1);
    EXPECT_FALSE(game.sees("Cradle_Part_Thumb_1.png")) << "still in the first hand";
    game.slide(kSnapSpots[1]);
    game.lift();
    EXPECT_EQ(game.find("Cradle_Part_Use1.png").position(), kSnapSpots[1]);
    EXPECT_FALSE(game.sees("Cradle_Part_Use2.png"));
}

TEST_F(Cradles, ACancelledTouchPutsThePartBackAtOnceAndTheNextTouchPlaysOn)
{
    openCradle(game, kCradleA);
    game.press(game.where("Cradle_Part_Thumb_3.png"));
    game.slide({600, 800});
    // No time passes between the cancel and the two checks, so a part that first glided back to
    // its tray would fail them.
    game.cancel();
    EXPECT_TRUE(game.sees("Cradle_Part_Thumb_3.png"));
    EXPECT_FALSE(game.sees("Cradle_Part_Use3.png"));
    // Fitting all four parts, the cancelled one among them, shows that the cancelled touch left
    // nothing held that would block the next one.
    for (int part = 1; part <= 4; ++part)
        fitPart(game, part);
    // The finished cradle is shown for a while before its outline goes; the other tests that fit
    // the parts one by one wait as long before they go on.
    game.wait(2.3);
    EXPECT_FALSE(game.sees("Cardle_Shadow.png"));
}

TEST_F(Cradles, TwoFingersLiftedTogetherOpenOneCradle)
{
    game.press(kCradleB, 1);
    // Finger 1 is still down on cradle B while another finger taps cradle A, so its own lift comes
    // after A has been answered. The seats are counted, not just looked for, because a look would
    // be content with two.
    game.tap(kCradleA);
    game.lift(1);
    EXPECT_EQ(game.seen("Main_Cradle_Sit_1.png").size(), 1u);
}

TEST_F(Cradles, StickersArePastedUprightWhereTheyWerePutAndOnTheirOwnCradle)
{
    startDecorating(kCradleA);
    chooseFrom(game, Pictures, kStar);
    // Three points on one star, with y growing upwards: its middle, a point in its upper tip and
    // the gap between its lower legs. Yellow above and none below proves it upright, since a star
    // pasted upside down would have a tip where the gap should be. In the room the two points lie
    // 17 above and 23.8 below the star's middle.
    constexpr Vec2 kSpot{520, 490}, kTopTip = kSpot + Vec2{0, 20}, kBetweenLegs = kSpot - Vec2{0, 28};
    game.drag(kNewSticker, kSpot);
    choose(game, "done_button.png");
    openCradle(game, kCradleB);
    EXPECT_FALSE(placedSticker(game, kStar));
    choose(game, "done_button.png");

    // Both popups are closed by now, so these pixels come from the cradles in the room. The last
    // check would catch a picture pasted on both cradles.
    EXPECT_TRUE(isStarYellow(onCradle(kCradleA, kTopTip)));
    EXPECT_FALSE(isStarYellow(onCradle(kCradleA, kBetweenLegs)));
    EXPECT_FALSE(isStarYellow(onCradle(kCradleB, kTopTip)));

    // The sticker is picked up again at kSpot, which works only if the cradle kept it where it was
    // left. After the second Done its old place must be bare: a new picture pasted over the old
    // one would leave the first star showing.
    openCradle(game, kCradleA);
    choose(game, "Cradel_Main_Icon_3.png");
    game.drag(kSpot, kNewSticker);
    choose(game, "done_button.png");
    EXPECT_FALSE(isStarYellow(onCradle(kCradleA, kTopTip))) << "each Done replaces the picture";
}

TEST_F(Cradles, TheTopStickerIsPickedAndItsBadgeDeletesIt)
{
    startDecorating(kCradleB);
    chooseFrom(game, Pictures, kStar);
    // The moon comes from the list already open and lands exactly on the star. The drag from there
    // must take the moon, the upper one, and leave the star at kNewSticker.
    choose(game, kMoon);
    game.drag(kNewSticker, {500, 600});
    EXPECT_EQ(placedSticker(game, kStar)->position(), kNewSticker);
    // One badge for two stickers: only the selected one wears it. The test stops here otherwise,
    // as the next step aims at the badge.
    ASSERT_EQ(game.seen("Stiker_close.png").size(), 1u);

    game.tap(game.where("Stiker_close.png") + Vec2{6, 6});
    EXPECT_FALSE(placedSticker(game, kMoon));
    EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 1);
}

TEST_F(Cradles, AStickerLetGoOutsideTheAreaIsDiscardedEvenOnDoneOrAfterACancelledTouch)
{
    startDecorating(kCradleA);
    chooseFrom(game, Pictures, kStar);
    choose(game, kMoon);
    // The moon was added last and lies on the star, so this press takes the moon and the later
    // drag from the same point takes the star.
    game.press(kNewSticker);
    game.slide({384, 800});
    game.cancel();
    EXPECT_FALSE(placedSticker(game, kMoon)) << "thrown away at once";

    // The star is let go right on the Done button, which lies outside the area too. The count
    // below is two because nothing was forgotten in between: one sound for the moon, one for the
    // star.
    game.drag(kNewSticker, game.where("done_button.png"));
    game.wait(0.35);
    EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 2);
    openCradle(game, kCradleB);
    EXPECT_FALSE(placedSticker(game, kStar));
}

TEST_F(Cradles, ResetClearsOnlyTheOpenCradleAndCancelClearsNothing)
{
    startDecorating(kCradleA);
    choose(game, "Cradle_Color_thumb_1.png");
    chooseFrom(game, Pictures, kStar);
    choose(game, "done_button.png");
    openCradle(game, kCradleB);
    choose(game, "Cradle_Color_thumb_2.png");
    chooseFrom(game, Pictures, kMoon);

    choose(game, "Cradel_Main_Icon_5.png");
    game.shot("cradle_reset");
    // Done is tapped while the dialog is open and must not reach the popup below it. The selected
    // icon and the moon, checked after Cancel, show that the popup is still there and unchanged.
    choose(game, "done_button.png");
    choose(game, "Pop_cancle.png");
    EXPECT_TRUE(game.sees("Cradel_Main_Icon_sel_3.png"));
    EXPECT_TRUE(placedSticker(game, kMoon));

    choose(game, "Cradel_Main_Icon_5.png");
    choose(game, "Pop_Done.png");
    // The picture's name is shared by the placed sticker and the item in the list, so seeing none
    // at all means that the sticker is gone and that the popup has left the pictures' list as
    // well.
    EXPECT_FALSE(game.sees(kMoon)) << "nor its list";
    EXPECT_FALSE(game.sees("Main_Cradle_front_3.png"));
    choose(game, "done_button.png");
    openCradle(game, kCradleA);
    EXPECT_TRUE(placedSticker(game, kStar));
    // Colour 1 is drawn with front 2. It is seen twice, on the preview and on cradle A in the
    // room, so A kept its colour through the reset of B.
    EXPECT_EQ(game.seen("Main_Cradle_front_2.png").size(), 2u);
}

TEST_F(Cradles, TheResetDialogReopenedWhileClosingStaysOpen)
{
    startDecorating(kCradleA);
    choose(game, "Cradel_Main_Icon_5.png");
    // Finger 1 goes down on Reset before Cancel is tapped, and its lift 0.1 later falls into the
    // closing of the dialog. The long wait then outlasts that closing, so an end of it that still
    // took the dialog away would have done so before the next step.
    game.press(kResetButton, 1);
    game.tap(game.where("Pop_cancle.png"));
    game.wait(0.1);
    game.lift(1);
    game.wait(1);

    // Cancel has to be on the screen once more to be chosen, which is the real check of this test.
    // Done then closes the popup, showing that no dialog is left in its way.
    choose(game, "Pop_cancle.png");
    choose(game, "done_button.png");
    EXPECT_FALSE(game.sees("Car_Popup2.png"));
}

TEST_F(Cradles, TheClosingPopupTakesNoMoreChoices)
{
    startDecorating(kCradleA);
    // Two plain taps with no wait between them: the colour is still drawn when it is tapped, but
    // the popup is already closing. Colour 1 would show as front 2.
    game.tap(game.where("done_button.png"));
    game.tap(game.where("Cradle_Color_thumb_1.png"));
    EXPECT_FALSE(game.sees("Main_Cradle_front_2.png"));
}

TEST_F(Cradles, RapidCategoryTapsLeaveOneRowOfChoices)
{
    // Both cradles are opened and closed with Done before the room panel is used; the other tests
    // of the panel begin with the same steps.
    startDecorating(kCradleA);
    choose(game, "done_button.png");
    openCradle(game, kCradleB);
    choose(game, "done_button.png");

    game.tap(game.where("Rood_Dec_Icon_4.png"));
    // Short enough that the second category is tapped while the first one's row is still on its
    // way in. The row asked for last must be the one that remains.
    game.wait(0.1);
    choose(game, "Rood_Dec_Icon_2.png");
    EXPECT_TRUE(game.sees("Room_Dec_Floor_thumb1.png"));
    EXPECT_FALSE(game.sees("Room_Dec_Lamp_thumb1.png"));
}

// Two fingers on one choice of the room are one press, however far apart they lift.
TEST_F(Cradles, TwoFingersOnARoomChoiceFurnishOnce)
{
    startDecorating(kCradleA);
    choose(game, "done_button.png");
    openCradle(game, kCradleB);
    choose(game, "done_button.png");
    const Vec2 thumb = game.where("Room_Dec_Wall_thumb3.png");
    // Drops the sounds heard so far, so that the count at the end covers these two fingers alone.
    game.forget();
    game.press(thumb);
    game.press(thumb, 1);
    game.lift();
    // Time enough for the first lift to be answered in full before the second comes. The two
    // presses are thus told apart by more than being in the same moment, and a second answer would
    // be heard as a second sparkle.
    game.wait(0.5);
    game.lift(1);
    game.wait(0.5);
    EXPECT_TRUE(game.sees("Room_dec_Wall3.png"));
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), 1);
}

// Where a child aims

/// The aims on each part's place on the outline, seen as the part shows once fitted there; and its middle when held.
struct PartPlaces {
    Numbered<std::vector<Vec2>, 4> aims;
    Numbered<Ink, 4> places;
    // An offset from the finger, not a place in the scene. To bring the drawn middle onto an aim
    // the finger goes to the aim minus this offset: with an offset of {3, 40} and an aim at {400,
    // 600} it goes to {397, 560}.
    Numbered<Vec2, 4> heldMiddles;
};

// Measures on a Play of its own, so the tests that use the result start from untouched popups. The
// parts are measured in the hand first and on their places afterwards, because a fitted part has
// left the tray and cannot be picked up again.
PartPlaces measureParts()
{
    PartPlaces measured;
    Play game;
    game.openLevel(8);
    openCradle(game, kCradleA);
    // Taken before anything is fitted, while the outline is bare; it disappears once the cradle is
    // finished.
    const Ink outline = game.ink(game.find("Cardle_Shadow.png"));
    for (int part = 1; part <= 4; ++part) {
        // The press is on the thumb's middle and the finger then moves up by 12, so the part is
        // measured as it hangs from a finger that has moved. That is the state in which the tests
        // bring it to its place. The lift so near the tray sends it back for the fitting below.
        const Vec2 finger = game.where(numbered("Cradle_Part_Thumb_%d.png", part)) + Vec2{0, 12};
        game.press(finger - Vec2{0, 12});
        game.move(finger);
        measured.heldMiddles[part] = Grip{}.from(game.ink(game.find(numbered("Cradle_Part_Use%d.png", part))), finger);
        game.lift();
    }
    for (int part = 1; part <= 4; ++part)
        fitPart(game, part);
    // Kept short on purpose: the parts have to be measured before the finished popup goes, as it
    // has after the 2.3 waited elsewhere.
    game.wait(0.3);
    for (int part = 1; part <= 4; ++part) {
        measured.places[part] = game.ink(game.find(numbered("Cradle_Part_Use%d.png", part)));
        measured.aims[part] = aimsOn(measured.places[part]);
        // Ties the snap spots to the drawing. If a part were fitted away from where the outline
        // shows it, the aims taken from the fitted part would lead the later tests to the wrong
        // place without notice.
        for (const Vec2 aim : measured.aims[part])
            EXPECT_TRUE(outline.covers(aim)) << "part " << part << " fits where the outline shows it";
    }
    return measured;
}

// Each part is brought from its tray with its drawn middle onto the middle third of its place, a fresh popup a time.
TEST(CradlesTargets, EachPartFitsWithItsMiddleAnywhereOnTheMiddleThirdOfItsPlace)
{
    const PartPlaces measured = measureParts();
    for (int part = 1; part <= 4; ++part) {
        // Without a least number of aims the loop below could run over nothing and still pass.
        EXPECT_GE(measured.aims[part].size(), 3u);
        for (const Vec2 aim : measured.aims[part]) {
            SCOPED_TRACE("part " + std::to_string(part) + " at " + testing::PrintToString(aim));
            Play game;
            game.openLevel(8);
            openCradle(game, kCradleA);
            game.press(game.where(numbered("Cradle_Part_Thumb_%d.png", part)));
            game.slide(aim - measured.heldMiddles[part]);
            game.lift();
            const std::vector<Node*> fitted = game.seen(numbered("Cradle_Part_Use%d.png", part));
            // The size is tested first, so the first element is not touched when no part was
            // fitted. One node on the exact snap spot means that it snapped and was not merely
            // dropped nearby.
            EXPECT_TRUE(fitted.size() == 1 && fitted[0]->position() == kSnapSpots[part]);
        }
    }
}

// ... and brought in one move from its tray with its drawn middle clearly beside its place, it does not fit.
TEST(CradlesTargets, NoPartFitsWithItsMiddleClearlyBesideItsPlace)
{
    const PartPlaces measured = measureParts();
    // One popup serves for all the points, since a part that does not fit goes back to its tray. A
    // part that did fit would spoil the points after it, which is why its return is checked each
    // time.
    Play game;
    game.openLevel(8);
    openCradle(game, kCradleA);
    for (int part = 1; part <= 4; ++part)
        for (const Vec2 beside : besideOf(measured.places[part])) {
            SCOPED_TRACE("part " + std::to_string(part) + " at " + testing::PrintToString(beside));
            const std::string thumb = numbered("Cradle_Part_Thumb_%d.png", part);
            game.press(game.where(thumb));
            // A single jump, because parts snap while they are moved: on the way to the far side
            // of its place a part could fit before it ever got beside it.
            game.move(beside - measured.heldMiddles[part]);
            game.lift();
            EXPECT_TRUE(game.sees(thumb)) << "back in the tray";
            EXPECT_FALSE(game.sees(numbered("Cradle_Part_Use%d.png", part)));
        }
}

/// The aims on each of the preview's three layers, the stretcher, the seat and the frame, each seen alone for a moment:
/// they are drawn in much the same colours, over each other.
std::vector<Vec2> aimsOnThePreview(Play& game)
{
    const std::array<Node*, 3> layers{&game.find("Main_Cradle_1.png"), &game.find("Main_Cradle_Sit_1.png"),
                                      &game.find("Main_Cradle_front_1.png")};
    std::vector<Vec2> aims;
    // Each pass leaves one layer visible and measures it, then adds its aims to the common list.
    for (Node* layer : layers) {
        for (Node* other : layers)
            other->setVisible(other == layer);
        std::ranges::copy(game.ink(*layer).aims(), std::back_inserter(aims));
    }
    EXPECT_GE(aims.size(), 3u);
    // The last pass has left only the frame visible. The whole cradle must be back before the
    // caller goes on to place stickers and measure it.
    for (Node* layer : layers)
        layer->setVisible(true);
    return aims;
}

TEST_F(Cradles, AStickerStaysWhereverOnTheDrawnCradleItsMiddleIsLetGoAndNowhereBeside)
{
    startDecorating(kCradleA);
    const std::vector<Vec2> aims = aimsOnThePreview(game);
    chooseFrom(game, Pictures, kStar);
    game.tap({120, 900});  // Deselected, so that its badge is hidden.
    game.wait(0);
    // How far the star's drawn middle lies from the point where the finger takes it. The drags
    // below end at the aim minus this, so that the drawn middle comes to rest on the aim and not
    // the finger.
    const Vec2 middle = Grip{}.from(game.ink(*placedSticker(game, kStar)), kNewSticker);
    game.forget();
    for (const Vec2 aim : aims) {
        SCOPED_TRACE(testing::PrintToString(aim));
        // Each aim gets a new star, which lies on top of the measured one at kNewSticker and is
        // therefore the one that is dragged. The sounds are forgotten once before the loop, so a
        // star thrown away also fails the aims after it.
        choose(game, kStar);
        game.drag(kNewSticker, aim - middle);
        EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 0);
    }
    // With 9 aims, for example, 11 stars are seen. This catches a drag that took hold of no star,
    // which would be just as silent as one that stayed.
    EXPECT_EQ(game.seen(kStar).size(), aims.size() + 2) << "the list's item, the one measured and one for each aim";

    // At the edges of the drawn cradle it stays too; let go clearly beside it, it is thrown away.
    const Ink cradle = game.ink(std::vector<Node*>{&game.find("Main_Cradle_1.png"), &game.find("Main_Cradle_Sit_1.png"),
                                                   &game.find("Main_Cradle_front_1.png")});
    const auto placeStar = [&] {  // From the list: the stars placed may lie above it now.
        // The list's item and the placed stars share one picture name, but only the item is a
        // Button. FAIL returns from the lambda alone, so the test itself goes on to its next
        // lines.
        for (Node* node : game.seen(kStar))
            if (dynamic_cast<Button*>(node)) {
                game.tap(Play::where(*node));
                game.wait(0.9);
                return;
            }
        FAIL() << "no star in the list";
    };
    for (const Vec2 edge : nearEdgesOf(cradle, 15)) {
        SCOPED_TRACE("edge at " + testing::PrintToString(edge));
        game.forget();
        placeStar();
        game.drag(kNewSticker, edge - middle);
        EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 0);
    }
    for (const Vec2 beside : besideOf(cradle)) {
        SCOPED_TRACE("beside at " + testing::PrintToString(beside));
        // Forgotten anew for each point, as every one of them is expected to make the sound
        // exactly once.
        game.forget();
        placeStar();
        game.drag(kNewSticker, beside - middle);
        EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 1);
    }
}

// A placed sticker is picked up by a press anywhere on what is drawn of it, its edges too, and by none clearly beside.
TEST_F(Cradles, AStickerIsPickedUpOnWhatIsDrawnOfItAndNotBeside)
{
    startDecorating(kCradleA);
    for (const auto& [category, sticker] :
         {std::pair{Pictures, std::string(kStar)}, std::pair{Texts, std::string("Cradle_Stiker_Txt2.png")}}) {
        SCOPED_TRACE(sticker);
        chooseFrom(game, category, sticker);
        game.tap({120, 900});  // Deselected, so that its badge is hidden.
        game.wait(0);
        // Measured where the sticker appeared. The presses below lift without moving, so it stays
        // there and one measurement serves for all the points.
        const Ink drawn = game.ink(*placedSticker(game, sticker));
        for (const Vec2 aim : withEdges(aimsOn(drawn), drawn)) {
            SCOPED_TRACE("on at " + testing::PrintToString(aim));
            game.forget();
            game.press(aim);
            game.lift();
            EXPECT_EQ(game.heard("tap.mp3"), 1);
            // Deselects it again, since a badge left showing on the sticker could take the next
            // press in its place. The sounds are forgotten at the start of the next round, after
            // this tap.
            game.tap({120, 900});
        }
        for (const Vec2 beside : besideOf(drawn)) {
            SCOPED_TRACE("beside at " + testing::PrintToString(beside));
            game.forget();
            game.press(beside);
            game.lift();
            EXPECT_EQ(game.heard("tap.mp3"), 0);
        }
        // Clears the cradle for the next kind of sticker, which would otherwise share it with this
        // one.
        game.drag(Play::where(*placedSticker(game, sticker)), {384, 900});  // Thrown away.
    }
}

// The badge is small and lies on its sticker's corner, partly over the sticker itself: a tap anywhere on a fingertip's
// square around its drawn middle deletes the sticker, one clearly beside it does not.
TEST(CradlesTargets, AStickersBadgeTakesAFingertipAroundItsMiddleAndNothingClearlyBeside)
{
    for (const auto& [category, sticker] :
         {std::pair{Pictures, std::string(kStar)}, std::pair{Texts, std::string("Cradle_Stiker_Txt1.png")}}) {
        SCOPED_TRACE(sticker);
        Play game;
        game.openLevel(8);
        buildCradle(game, kCradleA);
        buildCradle(game, kCradleB);
        openCradle(game, kCradleB);
        chooseFrom(game, category, sticker);
        const Ink badge = game.ink(game.find("Stiker_close.png"));
        EXPECT_LT(badge.box.width, 44) << "drawn smaller than a fingertip";
        const Vec2 middle = badge.box.centre();

        // The misses come first, while a single sticker can last through all of them. A tap beside
        // the badge may deselect the sticker and hide the badge, so it is selected again before
        // the next tap; otherwise that tap would miss a badge that is not there.
        for (const Vec2 beside : besideOf(badge)) {
            SCOPED_TRACE("beside at " + testing::PrintToString(beside));
            ASSERT_TRUE(placedSticker(game, sticker)) << "deleted by a tap beside its badge";
            if (!game.sees("Stiker_close.png"))
                game.tap(Play::where(*placedSticker(game, sticker)));  // Selected again.
            ASSERT_TRUE(game.sees("Stiker_close.png"));
            game.tap(beside);
            EXPECT_TRUE(placedSticker(game, sticker));
        }

        std::vector<Vec2> aims = aimsWithin(badge);
        // Four corners of a square 42 wide around the badge's middle, just under the 44 of a
        // fingertip. They may lie outside what is drawn, so they are added by hand to the aims
        // taken from the drawing.
        for (const Vec2 corner : {Vec2{-21, -21}, {21, -21}, {-21, 21}, {21, 21}})
            aims.push_back(middle + corner);
        game.forget();
        for (const Vec2 aim : aims) {
            SCOPED_TRACE("on at " + testing::PrintToString(aim));
            // The sticker left from the misses, or from an aim that failed to delete it, is
            // removed first. The loop ends as soon as it is gone, and the bound of three keeps a
            // sticker that will not go from holding up the test for ever.
            for (int tries = 0; tries < 3 && placedSticker(game, sticker); ++tries)
                game.drag(Play::where(*placedSticker(game, sticker)), {384, 900});  // Thrown away.
            ASSERT_FALSE(placedSticker(game, sticker));
            // Throwing a sticker away makes the same sound as deleting it by its badge, so the
            // sounds are dropped only now.
            game.forget();
            // The new sticker appears where the measured one did, so its badge does too and the
            // aims measured once remain good for every round.
            choose(game, sticker);
            game.tap(aim);
            EXPECT_FALSE(placedSticker(game, sticker));
            EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 1);
        }
    }
}

/// Its aims, and the name of the test for each of them.
std::vector<std::pair<Vec2, std::string>> aimsOf(Play& game, Node& thing, const std::string& what)
{
    std::vector<std::pair<Vec2, std::string>> aims;
    const Ink drawn = game.ink(thing);
    for (const Vec2 aim : withEdges(aimsOn(drawn), drawn))
        aims.emplace_back(aim, what + " at " + testing::PrintToString(aim));
    // Something hidden or fully covered gives no aims, and the loops over them would pass without
    // a single tap.
    EXPECT_FALSE(aims.empty()) << what;
    return aims;
}

/// A cradle in the room is drawn in three layers of much the same colours: its frame is seen alone for a moment.
std::vector<std::pair<Vec2, std::string>> aimsOfCradle(Play& game, size_t cradle)
{
    // Cradles are counted from 0, cradle A first. Both nodes are fetched before either is hidden,
    // because seen() lists what is visible and its numbering would shift with the hiding.
    Node* behind[]{game.seen("Main_Cradle_1.png").at(cradle), game.seen("Main_Cradle_Sit_1.png").at(cradle)};
    for (Node* layer : behind)
        layer->setVisible(false);
    const auto aims = aimsOf(game, *game.seen("Main_Cradle_front_1.png").at(cradle), "cradle");
    for (Node* layer : behind)
        layer->setVisible(true);
    return aims;
}

// An icon is a child of the button that carries it, so the aims are measured on the parent and
// cover the whole button.
Node& buttonWith(Play& game, const std::string& icon)
{
    return *game.find(icon).parent();
}

// Where a child aims: the tray, the cradles, the popup's buttons and choices, and the room panel each take a tap
// anywhere on the middle third of what is drawn.
TEST_F(Cradles, EveryButtonAndChoiceTakesATapAnywhereOnTheMiddleThirdOfIt)
{
    openCradle(game, kCradleA);
    for (int part = 1; part <= 4; ++part) {
        const std::string thumb = numbered("Cradle_Part_Thumb_%d.png", part);
        for (const auto& [aim, what] : aimsOf(game, game.find(thumb), thumb)) {
            SCOPED_TRACE(what);
            // The press alone must take the part, so the tray is checked before the lift. Lifting
            // on the same spot puts the part back for the next aim.
            game.press(aim);
            EXPECT_FALSE(game.sees(thumb)) << "picked up";
            game.lift();
        }
    }
    for (int part = 1; part <= 4; ++part)
        fitPart(game, part);
    game.wait(2.3);
    buildCradle(game, kCradleB);

    for (const size_t cradle : {0, 1})
        for (const auto& [aim, what] : aimsOfCradle(game, cradle)) {
            SCOPED_TRACE(what);
            // Opened at the aim itself rather than at the cradle's middle; the popup has to be
            // closed again before the next aim can reach the room.
            openCradle(game, aim);
            EXPECT_TRUE(game.sees("Car_Popup2.png"));
            choose(game, "done_button.png");
        }

    openCradle(game, kCradleA);
    for (const auto& [aim, what] : aimsOf(game, game.find("done_button.png"), "Done")) {
        SCOPED_TRACE(what);
        game.tap(aim);
        game.wait(0.35);
        EXPECT_FALSE(game.sees("Car_Popup2.png"));
        openCradle(game, kCradleA);
    }
    // Starts after the first category, whose list is open when the popup opens. Every round goes
    // back to that list, so each tap has to change the selection and cannot pass on what an
    // earlier tap selected.
    for (int category = Pattern; category <= Reset; ++category) {
        const std::string icon = numbered("Cradel_Main_Icon_%d.png", category);
        for (const auto& [aim, what] : aimsOf(game, buttonWith(game, icon), icon)) {
            SCOPED_TRACE(what);
            game.tap(aim);
            game.wait(0.9);
            EXPECT_TRUE(game.sees(numbered("Cradel_Main_Icon_sel_%d.png", category)));
            // Reset opens a dialog in place of a list, and that must be answered before another
            // button can be tapped.
            if (category == Reset)
                choose(game, "Pop_cancle.png");
            else
                choose(game, "Cradel_Main_Icon_1.png");
        }
    }
    for (int colour = 1; colour <= 4; ++colour) {  // The last lies below the list's fold until it is scrolled.
        const std::string item = numbered("Cradle_Color_thumb_%d.png", colour);
        for (const auto& [aim, what] : aimsOf(game, game.find(item), item)) {
            SCOPED_TRACE(what);
            // Takes the colour off first, so the check cannot be met by the tap before. Front 1 is
            // the plain frame, so the colours are numbered one higher: colour 4 shows as front 5.
            choose(game, "Cradel_non.png");
            game.tap(aim);
            EXPECT_TRUE(game.sees(numbered("Main_Cradle_front_%d.png", colour + 1)));
        }
    }
}

TEST_F(Cradles, EveryRoomButtonAndChoiceTakesATapAnywhereOnTheMiddleThirdOfIt)
{
    startDecorating(kCradleA);
    choose(game, "done_button.png");
    openCradle(game, kCradleB);
    choose(game, "done_button.png");
    // Counts down because the panel opens with category 1 selected, under its other icon. By the
    // time its turn comes another category is selected, and its ordinary icon is there to be found
    // and measured.
    for (int category = 7; category >= 1; --category) {
        const std::string icon = numbered("Rood_Dec_Icon_%d.png", category);
        for (const auto& [aim, what] : aimsOf(game, buttonWith(game, icon), icon)) {
            SCOPED_TRACE(what);
            // After the first aim the category is already selected, so another is chosen to give
            // the next tap something to change. Category 1 steps aside to 2, the rest to 1.
            if (game.sees(numbered("Rood_Dec_Icon_Select%d.png", category)))
                choose(game, numbered("Rood_Dec_Icon_%d.png", category == 1 ? 2 : 1));
            game.tap(aim);
            game.wait(0.3);
            EXPECT_TRUE(game.sees(numbered("Rood_Dec_Icon_Select%d.png", category)));
        }
    }
    // Each row of choices, and what each choice hangs or lays in the room; the two hanging rows are one. A choice drawn
    // on a card is tapped anywhere within the card's frame, on its pale middle too, which the panel's own colour hides
    // from the ink.
    const Numbered<std::pair<const char*, const char*>, 6> rows{{{
        {"Room_Dec_Wall_thumb%d.png", "Room_dec_Wall%d.png"},
        {"Room_Dec_Floor_thumb%d.png", "Room_dec_Floor%d.png"},
        {"Room_Dec_Carpet_thumb%d.png", "Room_dec_Carpet%d.png"},
        {"Room_Dec_Lamp_thumb%d.png", "Room_dec_Lamp%d.png"},
        {"Room_Dec_thumb%d.png", "Room_dec_Demoration%d.png"},
        {"Room_Jhumer_thumb%d.png", "Room_dec_Jhumer%d.png"},
    }}};
    for (int category = 1; category <= 6; ++category) {
        if (!game.sees(numbered("Rood_Dec_Icon_Select%d.png", category)))
            choose(game, numbered("Rood_Dec_Icon_%d.png", category));
        // Both names take the number of the choice: in row 3, choice 4 is tapped on
        // "Room_Dec_Carpet_thumb4.png" and must bring "Room_dec_Carpet4.png" into the room.
        const auto [thumbs, furnishings] = rows[category];
        for (int choice = 1; choice <= 5; ++choice) {
            const std::string thumb = numbered(thumbs, choice);
            for (const Ink drawn = game.ink(game.find(thumb)); const Vec2 aim : withEdges(aimsWithin(drawn), drawn)) {
                SCOPED_TRACE(thumb + " at " + testing::PrintToString(aim));
                // Another choice of the same row is put up first, so that the furnishing seen
                // afterwards comes from this tap.
                choose(game, numbered(thumbs, choice == 1 ? 2 : 1));
                game.tap(aim);
                EXPECT_TRUE(game.sees(numbered(furnishings, choice)));
                game.wait(0.3);
            }
        }
    }
}

// The other lists' choices that show without scrolling, and the reset dialog's two buttons.
TEST_F(Cradles, EveryListChoiceAndResetButtonTakesATapAnywhereOnTheMiddleThirdOfIt)
{
    startDecorating(kCradleA);
    choose(game, "Cradel_Main_Icon_2.png");
    for (int pattern = 1; pattern <= 4; ++pattern) {
        const std::string item = numbered("Cradle_Mid_Thumb_%d.png", pattern);
        for (const auto& [aim, what] : aimsOf(game, game.find(item), item)) {
            SCOPED_TRACE(what);
            // The pattern is taken off before each tap, as with the colours, and the numbers are
            // shifted in the same way: pattern 4 shows as seat 5.
            choose(game, "Cradel_non.png");
            game.tap(aim);
            EXPECT_TRUE(game.sees(numbered("Main_Cradle_Sit_%d.png", pattern + 1)));
        }
    }
    struct StickerList {
        Category category;
        const char* family;
        // The point where a new sticker of this family is gripped to be thrown away again.
        Vec2 placedAt;
    };
    for (const auto& [category, family, placedAt] :
         {StickerList{Pictures, "Cradle_Stiker_%d.png", kNewSticker}, {Texts, "Cradle_Stiker_Txt%d.png", {584, 512}}}) {
        choose(game, numbered("Cradel_Main_Icon_%d.png", category));
        for (int sticker = 1; sticker <= 10; ++sticker) {
            const std::string item = numbered(family, sticker);
            Node* inList = nullptr;
            for (Node* node : game.seen(item))
                inList = dynamic_cast<Button*>(node) ? node : inList;
            // Taken straight from the ink and not through aimsOf, which counts an empty list as a
            // failure: here it only means that the item is scrolled out of sight.
            const std::vector<Vec2> aims = inList ? game.ink(*inList).aims() : std::vector<Vec2>{};
            if (aims.empty())
                continue;  // Below the list's fold.
            for (const Vec2 aim : aims) {
                SCOPED_TRACE(item + " at " + testing::PrintToString(aim));
                game.tap(aim);
                game.wait(0.45);
                EXPECT_TRUE(placedSticker(game, item));
                // Removed before the next aim, since placedSticker could not tell a sticker left
                // over from a new one.
                game.drag(placedAt, {384, 900});  // Thrown away again, off the cradle.
                EXPECT_FALSE(placedSticker(game, item));
            }
        }
    }
    choose(game, "Cradel_Main_Icon_5.png");
    // Both buttons are measured in one showing of the dialog, as every tap below closes it. The
    // aims are kept as copies and used on the dialogs opened later.
    const auto cancelAims = aimsOf(game, game.find("Pop_cancle.png"), "Cancel");
    const auto confirmAims = aimsOf(game, game.find("Pop_Done.png"), "Done");
    choose(game, "Pop_cancle.png");
    // Cancel must leave the colour and Done must clear it. Every round therefore paints the cradle
    // anew, with colour 2, which is drawn as front 3, and opens the dialog again.
    for (const auto& [aims, isCleared] : {std::pair{cancelAims, false}, {confirmAims, true}})
        for (const auto& [aim, what] : aims) {
            SCOPED_TRACE(what);
            // The colours can only be chosen from the first list, and another one may be open: at
            // the start it is the last list of stickers.
            if (!game.sees("Cradel_Main_Icon_sel_1.png"))
                choose(game, "Cradel_Main_Icon_1.png");
            choose(game, "Cradle_Color_thumb_2.png");
            choose(game, "Cradel_Main_Icon_5.png");
            game.tap(aim);
            game.wait(0.9);
            EXPECT_FALSE(game.sees("Delete_Popup.png")) << "answered";
            EXPECT_EQ(game.sees("Main_Cradle_front_3.png"), !isCleared);
        }
}

/// Taps clearly beside each of the targets, where none of the others is drawn: every answer of this scene makes a
/// sound, and none is heard. Targets packed in a row may have no such side; all of them together must have some.
void expectNothingBeside(Play& game, const std::vector<std::pair<std::string, Ink>>& targets)
{
    // A point within 25 of another target's box counts as too close, as that target might rightly
    // answer. A box at {100, 100} and 40 by 40 grows to {75, 75} and 90 by 90, so {150, 120} is
    // near it and {170, 120} is not. A box without area has nothing drawn and rules out no point.
    const auto near = [](const Ink& other, Vec2 point) {
        const Rect box = other.box;
        return box.hasArea() && Rect{box.x - 25, box.y - 25, box.width + 50, box.height + 50}.contains(point);
    };
    size_t tried = 0;
    for (size_t target = 0; target < targets.size(); ++target)
        for (const Vec2 beside : besideOf(targets[target].second)) {
            // Points outside the window are dropped as well. The target itself is left out of the
            // comparison, since besideOf has already kept clear of it.
            bool isClear = Rect::of(windowSize()).contains(beside);
            for (size_t other = 0; other < targets.size(); ++other)
                isClear = isClear && (other == target || !near(targets[other].second, beside));
            if (!isClear)
                continue;
            ++tried;
            SCOPED_TRACE(targets[target].first + " beside at " + testing::PrintToString(beside));
            game.forget();
            game.press(beside);
            // Listened for while the finger is still down, because a button may answer the press
            // itself. The other two sounds are checked after the lift and a pause, which gives a
            // late answer time to be heard.
            EXPECT_EQ(game.heard("button_pressed.mp3"), 0);
            game.lift();
            game.wait(0.4);
            EXPECT_EQ(game.heard("tap.mp3"), 0);
            EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 0);
        }
    // Guards against a pass in which every point was ruled out and nothing was tapped.
    EXPECT_GT(tried, 0u);
}

/// What is drawn of a cradle in the room: its three layers.
Ink cradleInk(Play& game, size_t cradle)
{
    return game.ink(std::vector<Node*>{game.seen("Main_Cradle_1.png").at(cradle),
                                       game.seen("Main_Cradle_Sit_1.png").at(cradle),
                                       game.seen("Main_Cradle_front_1.png").at(cradle)});
}

// The other side of every button and choice of the scene: a tap clearly beside it, where nothing else is drawn that
// answers a tap, does nothing.
TEST_F(Cradles, NothingClearlyBesideAButtonOrAChoiceActs)
{
    {
        SCOPED_TRACE("the unbuilt cradles");
        // Before they are built the cradles are measured on their fronts alone; afterwards
        // cradleInk takes all three layers.
        const auto fronts = game.seen("Main_Cradle_front_1.png");
        expectNothingBeside(game, {{"cradle A", game.ink(*fronts.at(0))}, {"cradle B", game.ink(*fronts.at(1))}});
        EXPECT_FALSE(game.sees("Cardle_Shadow.png"));
    }
    openCradle(game, kCradleA);
    {
        SCOPED_TRACE("the tray");
        std::vector<std::pair<std::string, Ink>> thumbs;
        for (int part = 1; part <= 4; ++part) {
            const std::string thumb = numbered("Cradle_Part_Thumb_%d.png", part);
            thumbs.emplace_back(thumb, game.ink(game.find(thumb)));
        }
        expectNothingBeside(game, thumbs);
    }
    for (int part = 1; part <= 4; ++part)
        fitPart(game, part);
    game.wait(2.3);
    buildCradle(game, kCradleB);
    {
        SCOPED_TRACE("the built cradles");
        expectNothingBeside(game, {{"cradle A", cradleInk(game, 0)}, {"cradle B", cradleInk(game, 1)}});
        EXPECT_FALSE(game.sees("Car_Popup2.png"));
    }
    openCradle(game, kCradleA);
    {
        SCOPED_TRACE("the decoration popup");
        std::vector<std::pair<std::string, Ink>> targets{{"Done", game.ink(game.find("done_button.png"))}};
        // The first category's list is open, so that button wears its selected icon. As above, the
        // button is measured through the icon's parent.
        for (int category = Paint; category <= Reset; ++category) {
            const std::string icon =
                numbered(category == Paint ? "Cradel_Main_Icon_sel_%d.png" : "Cradel_Main_Icon_%d.png", category);
            targets.emplace_back(icon, game.ink(*game.find(icon).parent()));
        }
        targets.emplace_back("no colour", game.ink(game.find("Cradel_non.png")));
        for (int colour = 1; colour <= 4; ++colour) {
            const std::string item = numbered("Cradle_Color_thumb_%d.png", colour);
            targets.emplace_back(item, game.ink(game.find(item)));
        }
        expectNothingBeside(game, targets);
        EXPECT_TRUE(game.sees("Car_Popup2.png"));
        EXPECT_TRUE(game.sees("Main_Cradle_front_1.png"));
    }
    choose(game, "Cradel_Main_Icon_5.png");
    {
        SCOPED_TRACE("the reset dialog");
        expectNothingBeside(
            game, {{"Cancel", game.ink(game.find("Pop_cancle.png"))}, {"Done", game.ink(game.find("Pop_Done.png"))}});
        EXPECT_TRUE(game.sees("Delete_Popup.png"));
    }
    // Leaves the dialog by Cancel, finishes cradle A with Done and then B as well, which brings up
    // the room panel.
    choose(game, "Pop_cancle.png");
    choose(game, "done_button.png");
    openCradle(game, kCradleB);
    choose(game, "done_button.png");
    {
        SCOPED_TRACE("the room panel");
        // The cradles still stand in the room beside the panel and answer taps, so they are listed
        // as targets too: points close to them are then left out for the panel's buttons.
        std::vector<std::pair<std::string, Ink>> targets{{"cradle A", cradleInk(game, 0)},
                                                         {"cradle B", cradleInk(game, 1)}};
        for (int category = 1; category <= 7; ++category) {
            const std::string icon =
                numbered(category == 1 ? "Rood_Dec_Icon_Select%d.png" : "Rood_Dec_Icon_%d.png", category);
            targets.emplace_back(icon, game.ink(*game.find(icon).parent()));
        }
        for (int choice = 1; choice <= 5; ++choice) {
            const std::string thumb = numbered("Room_Dec_Wall_thumb%d.png", choice);
            targets.emplace_back(thumb, game.ink(game.find(thumb)));
        }
        expectNothingBeside(game, targets);
        // The first wall is still up, so no tap beside a thumb has hung another.
        EXPECT_TRUE(game.sees("Room_dec_Wall1.png"));
    }
}

}  // namespace
}  // namespace game
