/*
 * Plays the newborns' check-up by carrying each tool from its page to the boy and then to the
 * girl. take() turns to the tool's page and presses it, and use() carries it to the baby's spot
 * and lets go. The tissue is the exception: it is taken once and stays in the hand for both noses.
 */
#include "tests/playthroughs/Baby_Check.h"

namespace game {

namespace baby_check {

namespace {

int pageShown(const Play& game)
{
    // Page 3 is assumed when neither marker is seen, so this is reliable only once the pages are
    // at rest.
    return game.sees(kTissue.thumb) ? 1 : game.sees(kMedicine.thumb) ? 2 : 3;
}

void settle(Play& game)
{
    game.waitUntil([&] { return !game.find("baby_care_hospital_bg.png").isBusy(); });
    game.wait(0.7);
}

}  // namespace

Skeleton& skeletonOf(const Play& game, Baby baby)
{
    return game.character("Baby_Care_Home.json", baby);
}

void turnTo(Play& game, int page)
{
    settle(game);
    // The condition itself turns pages, one a round: from 1 to 3 it taps kNext twice and succeeds
    // on the third look.
    game.waitUntil([&] {
        if (pageShown(game) == page)
            return true;
        game.tap(pageShown(game) < page ? kNext : kPrevious);
        game.wait(0.7);
        return false;
    });
}

void take(Play& game, const Tool& tool)
{
    turnTo(game, tool.page);
    // The page stands for the tool, as the spoon is the only one on page 3. It is filled before it
    // is picked up.
    if (tool.page == kSpoon.page) {
        game.tap(kBottle);
        game.wait(1.8);
    }
    game.press(game.where(tool.thumb));
}

void use(Play& game, const Tool& tool, Baby baby)
{
    take(game, tool);
    // Goes below the spot first and then straight up, for the girl's thermometer from (270, 400)
    // to (270, 520).
    game.slide({tool.spots[baby].x, 400});
    game.slide(tool.spots[baby]);
    game.lift();
}

void wipeNose(Play& game, Baby baby)
{
    const Vec2 nose = kTissue.spots[baby], stroke{25, 0};
    game.rub({nose - stroke, nose + stroke}, [&] { return skeletonOf(game, baby).slotAlpha("bubble") == 0; });
}

}  // namespace baby_check

void playBaby_Check(Play& game)
{
    using namespace baby_check;
    settle(game);
    game.tap({384, 330});  // Lets go of whatever is still held.
    take(game, kTissue);
    wipeNose(game, kBoy);
    wipeNose(game, kGirl);
    game.lift();
    // In order of page, so that the pages only turn forward.
    for (const Tool* tool : {&kStethoscope, &kThermometer, &kIcePack, &kMedicine, &kSpoon})
        for (const Baby baby : {kBoy, kGirl})
            use(game, *tool, baby);
    game.expectLevelComplete(7);
}

}  // namespace game
