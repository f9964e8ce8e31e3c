/*
 * Dresses the first twin, switches, and dresses the other until the level is complete. All choices
 * go through choose(), which opens a category on the left only if it is not open yet and then taps
 * an item on the right. Fixed waits cover the time an item takes to be put on and the voice that
 * follows.
 */
#include "tests/playthroughs/Baby_Dressup.h"

namespace game {
namespace dressup {

namespace {
constexpr float kFirstRow = 765, kRowStep = 115;
constexpr double kUntilWorn = 0.45, kVoiceLock = 1.3;
}  // namespace

Skeleton& baby(const Play& game)
{
    return game.character("Baby_Dressup.json");
}

Vec2 categoryButton(int category)
{
    // Rows go down from 765 in steps of 115, so category 3 is at y 535.
    return {50, kFirstRow - kRowStep * static_cast<float>(category - 1)};
}

Vec2 itemSpot(int item)
{
    return {687, kFirstRow - kRowStep * static_cast<float>(item - 1)};
}

void choose(Play& game, int category, int item)
{
    // The pressed picture shows only while its category is open.
    if (!game.sees(numbered("Dressup_Main_thumb_Press%d.png", category))) {
        game.tap(categoryButton(category));
        game.wait(0.25);
    }
    game.tap(itemSpot(item));
    game.wait(kUntilWorn);
}

void dress(Play& game, const Outfit& outfit)
{
    for (int category = kDress; category <= kSticker; ++category)
        if (outfit[category] != 0)
            choose(game, category, outfit[category]);
}

void switchTwins(Play& game)
{
    // A tap before this wait is over might come while switching is still locked.
    game.wait(kVoiceLock);
    game.tap(kSwitchButton);
    game.waitUntil([&] { return !stage().isFading(); });
}

}  // namespace dressup

void playBaby_Dressup(Play& game)
{
    using namespace dressup;
    game.wait(0.3);
    game.shot("dressup_start");
    choose(game, kDress, 2);
    game.shot("dressup_dressed");
    // The dress is 0 because it is already on, and tapping it again would take it off.
    dress(game, {{{0, 3, 1, 4, 2}}});
    game.shot("dressup_boy");
    switchTwins(game);
    game.shot("dressup_girl");
    dress(game, {{{5, 4, 3, 5, 1}}});
    game.expectLevelComplete(13);
    game.shot("dressup_complete");
}

}  // namespace game
