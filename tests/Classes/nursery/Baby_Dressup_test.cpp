/*
 * Plays the dress-up level, number 13, through simulated touches and checks what the baby ends up
 * wearing. A choice is followed through the alpha of the baby's slots, the numbers kept in the
 * store, and the pictures and sounds the player meets. A tapped item arrives a moment after the
 * tap, so the waits are part of each case: short ones land inside that flight, longer ones let it
 * finish. Categories run from 1 to 5 in the order dress, cap, goggles, shoes, sticker; items count
 * from 1, and 0 means nothing is worn. Cases that need a seed or a fresh game for each round build
 * their own Play instead of using the fixture.
 */
#include "tests/playthroughs/Baby_Dressup.h"

#include <gmock/gmock.h>

#include "engine/system/Store.h"
#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace dressup;

// Each test gets its own freshly opened level, 0.3 s in, with the boy on stage and nothing on him.
class BabyDressup : public testing::Test {
protected:
    BabyDressup()
    {
        game.openLevel(13);
        game.wait(0.3);
    }

    // The fallback is -1 and not 0, so expecting 0 also proves that the key was written: "nothing
    // worn" and "never stored" stay apart.
    static int stored(const char* key) { return store().get<int>(key, -1); }
    // Tests compare this exactly with 0 or 1, so a slot left half visible fails either way.
    float worn(std::string_view slot) const { return baby(game).slotAlpha(slot); }
    // Opacity and colour are read from the parent of the thumb picture, which is the button itself
    // and has to be a Sprite.
    const Sprite& stickerButton() const
    {
        return *dynamic_cast<Sprite*>(game.find("Dressup_Main_thumb_5.png").parent());
    }

    Play game;
};

TEST_F(BabyDressup, IsPlayedFromTheMapToItsEnd)
{
    playBaby_Dressup(game);
    // Entries are in category order: the boy wears dress 2, cap 3, goggles 1, shoes 4 and sticker
    // 2.
    EXPECT_THAT(storedOutfit(Twin::Boy).entries, testing::ElementsAre(2, 3, 1, 4, 2));
    EXPECT_THAT(storedOutfit(Twin::Girl).entries, testing::ElementsAre(5, 4, 3, 5, 1));
    // The girl is the twin on stage at the end, so the slots show her outfit 5, 4, 3, 5, 1. Cap 4
    // also fills a back slot, and her hair is hidden under it.
    for (const char* slot : {"Girl_Dress_5", "Girl_Cap_4", "Girl_Cap_4_Back", "Goggles_3", "Shoes_5_Left", "Sticker_1"})
        EXPECT_EQ(worn(slot), 1) << slot;
    for (const char* slot : {"Hair_Girl_Left", "Dress_2", "Girl_Cap_3_Back", "Sticker_2", "Eyebrow_Boy"})
        EXPECT_EQ(worn(slot), 0) << slot;
    // One sparkle for each item put on: five categories for each of two twins.
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), 10);
    game.back();
    game.wait(0);
    EXPECT_EQ(game.scene(), "LevelScreen");
}

TEST(BabyDressupLevel, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds([](Play& game) { game.openLevel(13); }, playBaby_Dressup);
}

/// The items on the right are those of the open category, and of no other.
void expectOnlyTheOpenCategoryShown(const Play& game)
{
    // Dresses and caps have a picture family per twin, the other categories share one. A category
    // counts as showing an item if one of its families is seen, so the check works whichever twin
    // is on stage.
    const Numbered<std::vector<const char*>, kWardrobeCategories> families{{{
        {"boy_dress_thumb_0%d.png", "girl_dress_thumb_%d.png"},
        {"boy_cap_thumb_0%d.png", "girl_cap_thumb_0%d.png"},
        {"goggle_thumb_0%d.png"},
        {"shoes_thumb_0%d.png"},
        {"sticker_thumb_0%d.png"},
    }}};
    for (int category = kDress; category <= kSticker; ++category) {
        // The pressed picture of a button tells which category is open. The check compares items
        // with buttons and does not say which category ought to be open.
        const bool isOpen = game.sees(numbered("Dressup_Main_thumb_Press%d.png", category));
        for (int item = 1; item <= kWardrobeItems; ++item) {
            const bool shows = std::ranges::any_of(
                families[category], [&](const char* family) { return game.sees(numbered(family, item)); });
            EXPECT_EQ(shows, isOpen) << numbered(families[category][0], item);
        }
    }
}

TEST(BabyDressupLevel, ShowsOnlyTheOpenCategorysItemsAfterSmallHands)
{
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play game(seed);
        game.openLevel(13);
        // The same seed drives the game and the monkey, so the seed in the trace is enough to
        // repeat a failing romp.
        Monkey(game, seed).romp(400);
        game.wait(1);
        expectOnlyTheOpenCategoryShown(game);
    }
}

// Two buttons pressed by two fingers, lifted within a frame of each other: the second category opens alone.
TEST_F(BabyDressup, TwoCategoriesOpenedAtOnceLeaveOnlyTheSecondShown)
{
    game.press(categoryButton(kCap));
    game.press(categoryButton(kGoggles), 1);
    game.lift();
    game.lift(1);
    game.wait(1);
    expectOnlyTheOpenCategoryShown(game);

    // The same check with an item in flight: goggles 1 is still on its way when the dresses open,
    // and its arrival must not bring the goggles' items back.
    game.tap(itemSpot(1));
    game.wait(0.05);
    game.tap(categoryButton(kDress));
    game.wait(1);
    expectOnlyTheOpenCategoryShown(game);
}

// Two fingers on one item are one press, however far apart they lift: the dress goes on, and stays on.
TEST_F(BabyDressup, TwoFingersOnAnItemPutItOnOnce)
{
    game.press(itemSpot(2));
    game.press(itemSpot(2), 1);
    game.lift();
    game.wait(0.3);
    game.lift(1);
    game.wait(0.5);
    EXPECT_EQ(worn("Dress_2"), 1);
    EXPECT_EQ(stored("BoyDress"), 2);
    // A second press would have counted as tapping the worn item, which takes it off again with a
    // second sparkle.
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), 1);
}

// A cancelled touch is an abandoned tap: nothing is put on, and the next tap plays as usual.
TEST_F(BabyDressup, ACancelledTouchPutsNothingOn)
{
    // Clears the sounds heard so far, so the count below covers the cancelled press alone.
    game.forget();
    game.press(itemSpot(2));
    game.cancel();
    game.wait(0.5);
    EXPECT_EQ(worn("Dress_2"), 0);
    EXPECT_EQ(stored("BoyDress"), 0);
    EXPECT_EQ(game.heard("button_pressed.mp3"), 0);
    choose(game, kDress, 2);
    EXPECT_EQ(worn("Dress_2"), 1);
}

TEST_F(BabyDressup, NothingIsWornAtFirstAndStickersWaitForADress)
{
    for (const char* pattern :
         {"Dress_%d", "Girl_Dress_%d", "Cap_%d", "Girl_Cap_%d", "Goggles_%d", "Shoes_%d_Right", "Sticker_%d"})
        for (int item = 1; item <= kWardrobeItems; ++item)
            EXPECT_EQ(worn(numbered(pattern, item)), 0) << numbered(pattern, item);
    EXPECT_EQ(worn("Hair_Girl_Right"), 0);
    // Opacity 190 and grey mark the sticker button as waiting; with a dress on, its opacity is
    // 255.
    EXPECT_EQ(stickerButton().opacity(), 190);
    EXPECT_EQ(stickerButton().colour(), kGrey);

    // The tap on the waiting button must leave the stickers closed.
    game.tap(categoryButton(kSticker));
    game.wait(0.3);
    EXPECT_FALSE(game.sees("sticker_thumb_01.png"));
}

TEST_F(BabyDressup, TheWornItemTappedAgainComesOffAndTakesTheStickerWithIt)
{
    // The numbers are one item per category, with 0 for a category to leave alone: here dress 3
    // and sticker 4.
    dress(game, {{{3, 0, 0, 0, 4}}});
    EXPECT_EQ(worn("Sticker_4"), 1);
    // Outlasts the dressing animation, so the sound and animation checked below belong to the
    // taking off.
    game.wait(1.5);
    game.forget();

    choose(game, kDress, 3);
    EXPECT_EQ(worn("Dress_3"), 0);
    EXPECT_EQ(worn("Sticker_4"), 0);
    EXPECT_EQ(stored("BoyDress"), 0);
    EXPECT_EQ(stored("BoySticker"), 0);
    EXPECT_EQ(stickerButton().opacity(), 190);
    // Two things come off, the dress and its sticker, but one tap earns one sparkle.
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), 1) << "taking off is rewarded too";
    EXPECT_EQ(baby(game).animation(), "Dress_Apply");
    game.wait(1.3);
    EXPECT_EQ(baby(game).animation(), "Idle");
}

TEST_F(BabyDressup, EachTwinIsShownAgainInWhatItWoreAndNeverInTheOther)
{
    dress(game, {{{1, 2, 0, 0, 0}}});
    switchTwins(game);
    EXPECT_EQ(worn("Dress_1"), 0);
    // Item numbers are kept per twin: the boy's dress 1 must not turn up as the girl's dress 1.
    EXPECT_EQ(worn("Girl_Dress_1"), 0);
    EXPECT_EQ(worn("Hair_Girl_Left"), 1);
    EXPECT_FALSE(game.find("Dress_boy_button.png").isBusy()) << "it pulses only on the first visit";

    // Cap 3 has a back part. Changing from 3 to 2 must clear that part while the hair stays
    // hidden, since a cap is still on.
    for (const int cap : {3, 2}) {
        choose(game, kCap, cap);
        EXPECT_EQ(worn("Girl_Cap_3_Back"), cap == 3);
        EXPECT_EQ(worn("Hair_Girl_Left"), 0);
    }
    // Cap 2 is already worn, so choosing it again takes it off.
    choose(game, kCap, 2);
    EXPECT_EQ(worn("Hair_Girl_Left"), 1) << "her hair comes out from under the cap";
    // Leaves her in a cap with a back part, so the return visit below has both slots to restore.
    choose(game, kCap, 4);

    switchTwins(game);
    EXPECT_EQ(worn("Dress_1"), 1);
    EXPECT_EQ(worn("Cap_2"), 1);
    EXPECT_EQ(worn("Girl_Cap_4"), 0);
    switchTwins(game);
    EXPECT_EQ(worn("Girl_Cap_4"), 1);
    EXPECT_EQ(worn("Girl_Cap_4_Back"), 1);
    EXPECT_EQ(worn("Hair_Girl_Right"), 0);
}

TEST_F(BabyDressup, TheSwitchButtonWaitsForTheVoice)
{
    choose(game, kDress, 1);
    game.tap(kSwitchButton);
    game.wait(0.5);
    // The button pictures the twin to switch to, so the girl's picture means the boy is still on
    // stage and the first tap did nothing.
    EXPECT_TRUE(game.sees("Dress_girl_button.png"));
    game.wait(0.7);
    game.tap(kSwitchButton);
    game.wait(0.5);
    EXPECT_TRUE(game.sees("Dress_boy_button.png"));
}

// The stars reach the baby after the fade has begun, or only after the scene has gone.
TEST(BabyDressupRaces, AnItemTappedJustBeforeTheSwitchIsWornAndStoredForItsTwin)
{
    for (const double before : {0.02, 0.05, 0.15}) {
        SCOPED_TRACE(testing::PrintToString(before) + " s before the switch");
        Play game;
        game.openLevel(13);
        game.wait(0.3);
        // Fills four of the boy's five categories, so the sticker tapped below is the one that
        // completes him.
        dress(game, {{{1, 1, 1, 1, 0}}});
        game.wait(1.5);
        game.tap(categoryButton(kSticker));
        game.wait(0.25);
        game.tap(itemSpot(2));
        game.wait(before);
        game.tap(kSwitchButton);
        game.waitUntil([&] { return !stage().isFading(); });
        EXPECT_TRUE(game.sees("Dress_boy_button.png")) << "the girl stands there";
        EXPECT_EQ(storedOutfit(Twin::Boy)[kSticker], 2);
        // The sticker must go to the twin it was tapped for, not to the one on stage when it
        // arrives.
        EXPECT_EQ(storedOutfit(Twin::Girl)[kSticker], 0);
        EXPECT_TRUE(IsBoyDone) << "his fifth category counts";
        EXPECT_FALSE(IsGirlDone);
        switchTwins(game);
        EXPECT_EQ(baby(game).slotAlpha("Sticker_2"), 1);
        EXPECT_EQ(baby(game).slotAlpha("Dress_1"), 1);
    }
}

// A second finger opens another category while the stars fly: the item is worn in its own category, which alone counts.
TEST_F(BabyDressup, AnItemIsWornInTheCategoryItWasTappedInWhateverOpensWhileItFlies)
{
    game.tap(itemSpot(1));
    game.wait(0.05);
    game.tap(categoryButton(kGoggles), 1);
    game.wait(0.5);
    EXPECT_EQ(worn("Dress_1"), 1);
    EXPECT_EQ(worn("Goggles_1"), 0);
    EXPECT_EQ(stored("BoyDress"), 1);
    EXPECT_EQ(stored("BoyGoogle"), 0);
    EXPECT_EQ(stickerButton().opacity(), 255) << "a dress is on";
    EXPECT_TRUE(game.sees("Dressup_Main_thumb_Press3.png")) << "the goggles are open";

    game.wait(1.5);
    // Dress, cap and shoes make three, and the sticker below makes four. Had merely opening the
    // goggles counted, the sticker would have been the fifth and IsBoyDone would already be true.
    dress(game, {{{0, 2, 0, 3, 0}}});
    EXPECT_FALSE(IsBoyDone) << "three categories used; the goggles were not one of them";
    dress(game, {{{0, 0, 0, 0, 4}}});
    EXPECT_FALSE(IsBoyDone);
    choose(game, kGoggles, 5);
    EXPECT_TRUE(IsBoyDone);
}

// The dress comes off while a sticker is on its way to it: the sticker does not go on the bare baby.
TEST_F(BabyDressup, AStickerThatArrivesAfterItsDressCameOffIsNotPutOn)
{
    choose(game, kDress, 1);
    game.wait(1.5);
    // Dress 1 is worn, so this tap takes it off, but only once it arrives. The 0.02 s must be
    // shorter than that flight: the sticker button has to be tapped while the dress is still on,
    // or no sticker could be chosen at all.
    game.tap(itemSpot(1));
    game.wait(0.02);
    game.tap(categoryButton(kSticker));
    game.wait(0.23);
    game.tap(itemSpot(3));
    game.wait(0.6);
    EXPECT_EQ(worn("Dress_1"), 0);
    EXPECT_EQ(worn("Sticker_3"), 0);
    EXPECT_EQ(stored("BoyDress"), 0);
    EXPECT_EQ(stored("BoySticker"), 0);
}

TEST_F(BabyDressup, OnceBothAreDoneEachVisitOfATwinCompletesAgainWithoutSkippingLevels)
{
    playBaby_Dressup(game);
    for (int visit = 0; visit < 3; ++visit) {
        switchTwins(game);
        EXPECT_FALSE(game.isLevelComplete());
        // The boy goes from goggles 1 to 2, then the girl from 3 to 2, and on the third visit the
        // boy's goggles 2 come off: taking off completes the level as well.
        choose(game, kGoggles, 2);
        game.waitUntil([&] { return game.isLevelComplete(); });
        // One past level 13, and it must stay there, not grow to 15 and 16 with further visits.
        EXPECT_EQ(LevelNo, 14);
    }
}

// Where a child aims: each category button, each item and the switch button take a tap anywhere on their middle third.
// The buttons and items are cards, whose pale middles may match the panels behind them: they are tapped there too.
TEST_F(BabyDressup, EachButtonAndItemTakesATapAnywhereOnTheMiddleThirdOfIt)
{
    // Without a dress the sticker button would not open its category.
    dress(game, {{{1, 0, 0, 0, 0}}});
    // Runs downwards so that the dresses are tapped last and are left open for the item loop
    // below.
    for (int category = kSticker; category >= kDress; --category) {
        Node& button = *game.find(numbered("Dressup_Main_thumb_%d.png", category)).parent();
        const Ink drawn = game.ink(button);
        for (const Vec2 aim : withEdges(aimsWithin(drawn), drawn)) {
            SCOPED_TRACE("category " + std::to_string(category) + " at " + testing::PrintToString(aim));
            // Another category is opened first, otherwise the tap under test would have nothing to
            // change.
            game.tap(categoryButton(category == kDress ? kCap : kDress));
            game.wait(0.3);
            game.tap(aim);
            game.wait(0.3);
            EXPECT_TRUE(game.sees(numbered("Dressup_Main_thumb_Press%d.png", category)));
        }
    }
    for (int item = 1; item <= kWardrobeItems; ++item)
        for (const Ink drawn = game.ink(game.find(numbered("boy_dress_thumb_0%d.png", item)));
             const Vec2 aim : withEdges(aimsWithin(drawn), drawn)) {
            SCOPED_TRACE("dress " + std::to_string(item) + " at " + testing::PrintToString(aim));
            // Each tap toggles the item, so the test asks for a change from the state before it,
            // not for a fixed value.
            const float wasWorn = worn(numbered("Dress_%d", item));
            game.tap(aim);
            game.wait(0.45);
            EXPECT_NE(worn(numbered("Dress_%d", item)), wasWorn);
        }
}

// Every family of items of both twins: a tap on the middle third of what is drawn of an item puts that item on, or
// takes it off if it was worn, and no other. The boy's dresses are tried above.
TEST(BabyDressupTargets, EveryItemOfBothTwinsTakesATapAnywhereOnTheMiddleThirdOfIt)
{
    // Shared pictures are listed twice so that the twin can pick the column: false gives 0 for the
    // boy, true gives 1 for the girl.
    const Numbered<std::array<const char*, 2>, kWardrobeCategories> families{{{
        {"boy_dress_thumb_0%d.png", "girl_dress_thumb_%d.png"},
        {"boy_cap_thumb_0%d.png", "girl_cap_thumb_0%d.png"},
        {"goggle_thumb_0%d.png", "goggle_thumb_0%d.png"},
        {"shoes_thumb_0%d.png", "shoes_thumb_0%d.png"},
        {"sticker_thumb_0%d.png", "sticker_thumb_0%d.png"},
    }}};
    Play game;
    game.openLevel(13);
    game.wait(0.3);
    for (const Twin twin : {Twin::Boy, Twin::Girl}) {
        if (twin == Twin::Girl)
            switchTwins(game);
        dress(game, {{{1, 0, 0, 0, 0}}});  // A sticker goes on a dress.
        // Dresses come last because their taps take dresses off as well as on, and a sticker needs
        // one to be worn.
        for (const int category : {kCap, kGoggles, kShoes, kSticker, kDress}) {
            if (twin == Twin::Boy && category == kDress)
                continue;
            game.tap(categoryButton(category));
            game.wait(0.3);
            for (int item = 1; item <= kWardrobeItems; ++item) {
                const std::string thumb = numbered(families[category][twin == Twin::Girl], item);
                for (const Ink drawn = game.ink(game.find(thumb));
                     const Vec2 aim : withEdges(aimsWithin(drawn), drawn)) {
                    SCOPED_TRACE(thumb + " at " + testing::PrintToString(aim));
                    const int worn = storedOutfit(twin)[category];
                    game.tap(aim);
                    game.wait(0.45);
                    // With item 1 worn, a tap on item 2 stores 2, and the next tap on item 2
                    // stores 0.
                    EXPECT_EQ(storedOutfit(twin)[category], worn == item ? 0 : item);
                }
            }
        }
    }
}

// The other side of each target: a tap clearly beside a category button, an item or the switch button, where nothing
// else is drawn, does nothing.
TEST(BabyDressupTargets, NothingClearlyBesideAButtonOrAnItemActs)
{
    Play game;
    game.openLevel(13);
    game.wait(0.5);
    dress(game, {{{1, 0, 0, 0, 0}}});
    game.wait(1.5);
    std::vector<Ink> drawn;
    // The dresses are open, so their button is looked up by its pressed picture. Targets 0 to 4 in
    // the trace are the categories, followed by the items and last the switch button.
    for (int category = kDress; category <= kSticker; ++category)
        drawn.push_back(game.ink(
            *game.find(numbered(category == kDress ? "Dressup_Main_thumb_Press%d.png" : "Dressup_Main_thumb_%d.png",
                                category))
                 .parent()));
    for (int item = 1; item <= kWardrobeItems; ++item)
        drawn.push_back(game.ink(game.find(numbered("boy_dress_thumb_0%d.png", item))));
    game.find("Dress_girl_button.png").stopActions();  // Still, so that its ink is where it stays.
    game.find("Dress_girl_button.png").setScale(1);
    drawn.push_back(game.ink(game.find("Dress_girl_button.png")));

    const Outfit before = storedOutfit(Twin::Boy);
    for (size_t target = 0; target < drawn.size(); ++target) {
        // The target itself is left out, so the points chosen beside it keep clear of its
        // neighbours only.
        std::vector<Ink> others = drawn;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(target));
        for (const Vec2 beside : besideOfAlone(drawn[target], others)) {
            SCOPED_TRACE("target " + std::to_string(target) + " beside at " + testing::PrintToString(beside));
            game.forget();
            game.tap(beside);
            game.wait(0.5);
            EXPECT_TRUE(game.sees("Dressup_Main_thumb_Press1.png")) << "the dresses are still open";
            EXPECT_EQ(storedOutfit(Twin::Boy).entries, before.entries);
            EXPECT_EQ(game.heard("button_pressed.mp3"), 0);
            EXPECT_TRUE(game.sees("Dress_girl_button.png")) << "still the boy";
        }
    }
}

TEST(BabyDressupTargets, TheSwitchButtonTakesATapAnywhereOnTheMiddleThirdOfIt)
{
    // A tap starts the switch, so each aim gets a new game. The number of aims is known only after
    // the button has been measured, hence the exit inside the loop.
    for (size_t aim = 0;; ++aim) {
        Play game;
        game.openLevel(13);
        game.wait(0.5);
        // It pulses: it is tapped where it shows at that moment.
        const Ink drawn = game.ink(game.find("Dress_girl_button.png"));
        const std::vector<Vec2> aims = withEdges(aimsOn(drawn), drawn);
        // With no aims the loop would end in its first round and the test would pass without a
        // single tap.
        ASSERT_FALSE(aims.empty());
        if (aim >= aims.size())
            break;
        SCOPED_TRACE(testing::PrintToString(aims[aim]));
        game.tap(aims[aim]);
        game.waitUntil([&] { return !stage().isFading(); });
        EXPECT_TRUE(game.sees("Dress_boy_button.png"));
    }
}

}  // namespace
}  // namespace game
