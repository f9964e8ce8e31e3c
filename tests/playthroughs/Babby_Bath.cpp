/*
 * Plays the bath from whatever state it is in: first the germ inspections of both twins, then the
 * toys they wish for. Each step looks at what is on the screen to decide what is left to do, so a
 * popup that is already open or hands that are already clean are no obstacle. The toy page is
 * opened only after the germs are cleared.
 */
#include "tests/playthroughs/Babby_Bath.h"

namespace game {
namespace bath {

namespace {

bool isPopupOpen(const Play& game)
{
    return game.sees("Bath_pupup.png");
}

}  // namespace

void inspect(Play& game)
{
    const Vec2 dust = game.where("Hand_Dust.plist");
    game.drag(game.where("magnifying-glass.png"), dust + Vec2{25, -150});
    game.waitUntil([&] { return isPopupOpen(game); });
    game.wait(0.4);
}

void tapGerms(Play& game)
{
    for (int k = 1; k <= 3; ++k)
        game.tap(game.character(numbered("Germs_%d.json", k)).position());
    game.waitUntil([&] { return !game.sees("Fade_black.png"); });
}

void clearGerms(Play& game)
{
    // With a popup left open, the first round skips inspect() and only taps the germs, and the
    // second inspects the other twin. With nothing left, both rounds do nothing.
    for (int twin = 1; twin <= 2; ++twin) {
        if (!isPopupOpen(game) && game.sees("Hand_Dust.plist"))
            inspect(game);
        if (isPopupOpen(game))
            tapGerms(game);
    }
    game.wait(0.6);
}

void openToyPage(Play& game)
{
    game.tap(kNextArrow);
    game.wait(0.6);
}

int wishedToy(const Play& game)
{
    for (const Node* bubble : game.seen("Toy_Play_popup.png"))
        for (int toy = 1; toy <= 4; ++toy)
            for (const Node* picture : game.seen(numbered("Bath_Toy_Thumb_%d.png", toy)))
                if (picture->parent() == bubble)
                    return toy;
    return 0;
}

Vec2 placeOfToy(int toy)
{
    // Counted from 1, so toy 3 is at x 474; 0, the answer for no wish, has no place.
    constexpr Numbered<float, 4> kToyX{{120, 277, 474, 631}};
    return {kToyX[toy], 175};
}

void grantWish(Play& game)
{
    // There must be a wish, which the caller's loop checks first.
    game.press(placeOfToy(wishedToy(game)));
    game.slide(game.where("Ring_Hint.plist"));
    game.lift();
}

}  // namespace bath

void playBabby_Bath(Play& game)
{
    using namespace bath;
    game.tap({384, 10});  // Lets go of anything that is still held.
    game.wait(3);
    clearGerms(game);
    openToyPage(game);
    for (int wish = 1; wish <= 8 && wishedToy(game) != 0; ++wish) {
        grantWish(game);
        // Gives the next wish time to show, as the loop ends at the first moment without one.
        game.wait(1);
    }
    game.expectLevelComplete(11);
}

}  // namespace game
