/*
 * Plays the make-up level by touch: turns the pages of a bar of category buttons, opens their
 * lists, picks items and checks the looks that appear. The fixture opens the level and forgets the
 * sounds made so far, so tests can count from zero. A table in page order drives the walk over the
 * items, used both for the plain check and for the one with varied aims. Waits between touches
 * matter, as pages, lists and flying items take time to arrive.
 */
#include "tests/playthroughs/Makeup_View.h"

#include "Classes/mother/Makeup_View.h"
#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace makeup;

// Each category's button, and the start of the names of the looks that its items give.
const std::pair<const char*, std::string> kCategories[]{
    {"Mackup_Hair_Thumb.png", "Makeup_Hair_"},        {"Mackup_Eyeball.png", "Makeup_Eye_Ball_"},
    {"Mackup_Eyelace_Thumb.png", "Makeup_Eyelash_"},  {"Mackup_Eye-shadow_Thumb.png", "Makeup_EyeShadow_"},
    {"Mackup_Eyeliner_Thumb.png", "Makeup_Eyeline_"}, {"Mackup_Eyebrow_Thumb.png", "Makeup_EyeBrow_"},
    {"Mackup_Blush_Thumb.png", "Makeup_Blush"},       {"Mackup_Lipstick_Thumb.png", "Makeup_Lips"},
    {"Mackup_Necklace_Thumb.png", "Makeup_Necklace"}, {"Machup_Earing_Thumb.png", "Makeup_Earing_"},
    {"Machup_Nosering_thumb.png", "Makeup_Nosering_"}};

struct Makeup : testing::Test {
    Makeup()
    {
        game.openLevel(2);
        game.wait(0.6);
        game.forget();
    }

    Play game;
};

TEST_F(Makeup, IsPlayedToItsEndAndPlayGoesOn)
{
    // One category short of the full number has to leave LevelNo at 2; playMakeup then completes
    // the level, and LevelNo reads 3.
    applyLooks(game, Makeup_View::kCategoryCount - 1);
    EXPECT_EQ(LevelNo, 2) << "complete with a category unused";
    playMakeup(game);

    game.tap(game.where("MakeupNone.png"));
    game.wait(0.35);
    EXPECT_TRUE(game.sees("Makeup_Nosering_1.png"));
    EXPECT_EQ(LevelNo, 3);

    pick(game, "Makeup_Nosering_Thumb_2.png");
    // Back comes right after the pick, before the look has had its half second to arrive, so the
    // level is left with an item on its way.
    game.back();
    game.wait(1);
    EXPECT_EQ(game.scene(), "LevelScreen");
}

/// Opens each category in turn and scrolls each of its items into view; `tap` is given the item and the look it gives.
void forEachItem(Play& game, const std::function<void(Node& item, const std::string& look)>& tap)
{
    for (const auto& [button, looks] : kCategories) {
        // One turn is enough, because kCategories follows the order of the pages and the next
        // category is at most one page ahead.
        if (!game.sees(button))
            turnPage(game);
        openCategory(game, button);
        int number = 0;
        for (Node* item : game.all("Makeup_Button.png")) {
            // The lists share this tile picture. Tiles left of the window aren't in the open list
            // and mustn't be counted, or the numbers in the look names would shift.
            if (Play::where(*item).x < 0)
                continue;
            // An upward drag of 200 raises the list, and the wait lets it come to rest. The
            // position is read anew each time, as the item moves with its list.
            while (Play::where(*item).y < 350) {
                game.drag({50, 400}, {50, 600});
                game.wait(1.2);
            }
            // Numbers start at 1: the third tile of the blush list is expected to give
            // Makeup_Blush3.png. This relies on the tiles being found in the order of their looks.
            tap(*item, looks + std::to_string(++number) + ".png");
        }
        // Catches a list that is walked only in part, which the checks in `tap` alone wouldn't
        // notice.
        EXPECT_EQ(number, looks == "Makeup_Hair_" ? 10 : 11);
    }
}

TEST_F(Makeup, EveryItemCanBeReachedAndGivesItsOwnLook)
{
    forEachItem(game, [&](Node& item, const std::string& look) {
        game.tap(Play::where(item));
        game.wait(0.55);
        EXPECT_TRUE(game.sees(look)) << look;
    });
}

TEST_F(Makeup, TheBarStopsAtItsEndsAndLeavesTheListOpen)
{
    // The bar starts on its first page with the hair list open, so neither of these does anything
    // and no sound is heard.
    turnPage(game, "Panel_previous.png");
    openCategory(game, "Mackup_Hair_Thumb.png");
    EXPECT_EQ(game.heard("tap.mp3"), 0);

    // Four taps but three sounds: there are four pages, so the fourth tap finds the bar at its
    // end, its button dimmed to 150.
    for (int taps = 0; taps < 4; ++taps)
        turnPage(game);
    EXPECT_EQ(game.heard("tap.mp3"), 3);
    EXPECT_EQ(game.find("Panel_next.png").opacity(), 150);
    EXPECT_EQ(game.find("Machup_Earing_Thumb.png").x(), 200);
    EXPECT_FALSE(game.sees("Mackup_Blush_Thumb.png"));

    for (int taps = 0; taps < 3; ++taps)
        turnPage(game, "Panel_previous.png");
    EXPECT_EQ(game.find("Panel_previous.png").opacity(), 150);
    EXPECT_EQ(game.find("Panel_next.png").opacity(), 255);
    EXPECT_EQ(game.find("Mackup_Hair_Thumb.png").x(), 170);
    EXPECT_FALSE(game.sees("Mackup_Eyebrow_Thumb.png"));
    EXPECT_TRUE(game.sees("Makeup_Hair_Thumb_1.png"));
}

TEST_F(Makeup, NothingAnswersWhileAPageTurnsButFlightsLockNothing)
{
    game.tap(game.where("Panel_next.png"));
    // At 0.4 seconds the page is still turning, so the second tap and the pick are both dropped:
    // one sound, and hair look 1 stays.
    game.wait(0.4);
    game.tap(game.where("Panel_next.png"));
    pick(game, "Makeup_Hair_Thumb_2.png");
    game.wait(0.6);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    EXPECT_TRUE(game.sees("Makeup_Hair_1.png"));

    // Once the page is still, a second pick needn't wait for the first to land. Both sparkle, and
    // the later one decides the look.
    pick(game, "Makeup_Hair_Thumb_2.png");
    game.wait(0.1);
    pick(game, "Makeup_Hair_Thumb_3.png");
    game.wait(0.55);
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), 2);
    EXPECT_TRUE(game.sees("Makeup_Hair_3.png"));
}

TEST_F(Makeup, TwoFingersOnTwoCategoriesOpenOneList)
{
    // Both fingers are down before either lifts. The eyelashes, pressed and lifted first, open
    // their list; the second lift, 0.1 seconds later, opens nothing.
    game.press(game.where("Mackup_Eyelace_Thumb.png"), 0);
    game.press(game.where("Mackup_Eyeball.png"), 1);
    game.lift(0);
    game.wait(0.1);
    game.lift(1);
    game.wait(1);
    EXPECT_TRUE(game.sees("Makeup_EyeLash_Thumb_1.png"));
    EXPECT_FALSE(game.sees("Makeup_EyeBall_Thumb_1.png"));
    EXPECT_FALSE(game.sees("Makeup_Hair_Thumb_10.png"));
}

TEST_F(Makeup, ACancelledTouchOpensNoListAndPicksNoItem)
{
    game.press(game.where("Mackup_Eyeball.png"));
    game.cancel();
    game.wait(1);
    game.press(game.where("Makeup_Hair_Thumb_2.png"));
    game.cancel();
    game.wait(1);
    EXPECT_EQ(game.heard("tap.mp3"), 0);
    EXPECT_TRUE(game.sees("Makeup_Hair_1.png"));
    EXPECT_TRUE(game.sees("Makeup_Hair_Thumb_2.png")) << "the hair list closed";

    pick(game, "Makeup_Hair_Thumb_2.png");  // The next touch acts as usual.
    game.wait(0.6);
    EXPECT_TRUE(game.sees("Makeup_Hair_2.png"));
}

TEST_F(Makeup, ATapOnHerDressAboveAButtonOpensNoList)
{
    openCategory(game, "Mackup_Eyeball.png");
    // Drops the sounds of opening the eyeball list, so that the count at the end is of the two
    // taps alone.
    game.forget();
    const float barTop = game.ink(game.find("spa_panel.png")).box.top();
    for (const char* button : {"Mackup_Hair_Thumb.png", "Mackup_Eyelace_Thumb.png"}) {
        const Vec2 above{game.ink(game.find(button)).box.centre().x, barTop + 30};
        // The point is 30 above the bar and yet within the button's picture. Without this check, a
        // tap that missed the picture would pass the test for the wrong reason.
        ASSERT_TRUE(game.find(button).isUnder(above)) << "the picture of " << button << " doesn't reach so high";
        game.tap(above);
        game.wait(0.8);
    }
    EXPECT_EQ(game.heard("tap.mp3"), 0);
    EXPECT_TRUE(game.sees("Makeup_EyeBall_Thumb_1.png"));
}

TEST(MakeupMonkeys, LeaveOneListOpenAndOnePageOfTheBar)
{
    // The thumbnails of each list, and the buttons of each page.
    const char* const lists[]{
        "Makeup_Hair_Thumb_%d.png",      "Makeup_EyeBall_Thumb_%d.png", "Makeup_EyeLash_Thumb_%d.png",
        "Makeup_EyeShadow_Thumb_%d.png", "Makeup_EyeLine_Thumb_%d.png", "Makeup_EyeBrow_Thumb_%d.png",
        "Makeup_Blush_Thumb_%d.png",     "Makeup_Lipstik_Thumb_%d.png", "Makeup_Necklace_Thumb_%d.png",
        "Makeup_Earing_Thumb_%d.png",    "Makeup_Nosering_Thumb_%d.png"};
    const std::vector<std::vector<const char*>> pages{
        {"Mackup_Hair_Thumb.png", "Mackup_Eyeball.png", "Mackup_Eyelace_Thumb.png"},
        {"Mackup_Eye-shadow_Thumb.png", "Mackup_Eyebrow_Thumb.png", "Mackup_Eyeliner_Thumb.png"},
        {"Mackup_Blush_Thumb.png", "Mackup_Lipstick_Thumb.png", "Mackup_Necklace_Thumb.png"},
        {"Machup_Earing_Thumb.png", "Machup_Nosering_thumb.png"}};
    const auto open = [](Play& game, uint32_t) { game.openLevel(2); };
    expectAgreesAfterRomps({.seeds = 4, .romps = 4, .events = 200}, open, [&](Play& game) {
        int listsShown = 0, pagesShown = 0;
        for (const char* list : lists) {
            bool shown = false;
            // One thumbnail in sight marks a list as shown, and the list counts once however many
            // of its ten are seen.
            for (int n = 1; n <= 10; ++n)
                shown = shown || game.sees(numbered(list, n));
            listsShown += shown;
        }
        for (const auto& page : pages) {
            const auto shown = std::ranges::count_if(page, [&](const char* button) { return game.sees(button); });
            // A page shows whole or not at all: for the last one that means 0 or 2 buttons.
            // Anything between is a bar stopped halfway.
            EXPECT_TRUE(shown == 0 || shown == std::ssize(page)) << "half a page";
            pagesShown += shown > 0;
        }
        EXPECT_EQ(listsShown, 1);
        EXPECT_EQ(pagesShown, 1);
    });
}

/// A child taps the middle of a drawn button, or a corner of its middle third; a run for each.
class MakeupAims : public Makeup, public testing::WithParamInterface<size_t> {
protected:
    // A button answers anywhere on its picture that lies on the bar, its clear rim too: the bar holds nothing else. Its
    // drawn top stands above the bar, where her dress is: only its other edges are tried.
    void tapAim(std::string_view name) { game.tap(aimOrEdgeAt(game.ink(game.find(name)), GetParam())); }
};

TEST_P(MakeupAims, EveryButtonOfTheBarAnswersWhereItIsDrawn)
{
    // By pages, the one whose list is open last, as its button then does nothing.
    const std::vector<std::vector<std::pair<const char*, const char*>>> pages{
        {{"Mackup_Eyeball.png", "Makeup_EyeBall_Thumb_1.png"},
         {"Mackup_Eyelace_Thumb.png", "Makeup_EyeLash_Thumb_1.png"},
         {"Mackup_Hair_Thumb.png", "Makeup_Hair_Thumb_1.png"}},
        {{"Mackup_Eye-shadow_Thumb.png", "Makeup_EyeShadow_Thumb_1.png"},
         {"Mackup_Eyebrow_Thumb.png", "Makeup_EyeBrow_Thumb_1.png"},
         {"Mackup_Eyeliner_Thumb.png", "Makeup_EyeLine_Thumb_1.png"}},
        {{"Mackup_Blush_Thumb.png", "Makeup_Blush_Thumb_1.png"},
         {"Mackup_Lipstick_Thumb.png", "Makeup_Lipstik_Thumb_1.png"},
         {"Mackup_Necklace_Thumb.png", "Makeup_Necklace_Thumb_1.png"}},
        {{"Machup_Earing_Thumb.png", "Makeup_Earing_Thumb_1.png"},
         {"Machup_Nosering_thumb.png", "Makeup_Nosering_Thumb_1.png"}},
    };
    for (size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) {
            tapAim("Panel_next.png");
            game.wait(0.55);
        }
        for (const auto& [button, firstItem] : pages[page]) {
            tapAim(button);
            game.wait(0.75);
            EXPECT_TRUE(game.sees(firstItem)) << button << " opened no list";
        }
    }
    // Walks back from the last page: the first tap has to bring up pages[2], the last one
    // pages[0].
    for (int page = 3; page >= 1; --page) {
        tapAim("Panel_previous.png");
        game.wait(0.55);
        EXPECT_TRUE(game.sees(pages[page - 1].front().first)) << "page " << page;
    }
}

TEST_P(MakeupAims, EveryItemOfEveryListAnswersWhereItIsDrawn)
{
    forEachItem(game, [&](Node& item, const std::string& look) {
        // The tile is white on the white panel, so only its rim and its thumbnail show: aim at the whole of it.
        const Ink tile = game.ink(item);
        const Rect middle = tile.middleThird();
        const std::vector<Vec2> aims{tile.box.centre(),
                                     {middle.x, middle.y},
                                     {middle.right(), middle.y},
                                     {middle.x, middle.top()},
                                     {middle.right(), middle.top()}};
        // Eight runs share five aims, so parameters 5, 6 and 7 repeat 0, 1 and 2.
        game.tap(aims.at(GetParam() % aims.size()));
        game.wait(0.55);
        EXPECT_TRUE(game.sees(look)) << look;
        // Beside it to the right is her face, where nothing is picked; to the left is the window's edge.
        game.forget();
        // Index 1 is the point to the right. The sounds were cleared just before, so the pick
        // itself isn't counted.
        game.tap(besideOf(tile)[1]);
        game.wait(0.55);
        EXPECT_EQ(game.heard("tap.mp3"), 0) << "picked beside the tile of " << look;
    });
}

INSTANTIATE_TEST_SUITE_P(EachAim, MakeupAims, testing::Range<size_t>(0, 8));

}  // namespace
}  // namespace game
