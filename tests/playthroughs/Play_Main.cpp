#include "tests/playthroughs/Play_Main.h"

namespace game {
namespace hub {

namespace {
constexpr Numbered<Vec2, 4> kGames{{{{129, 187}, {388, 161}, {642, 163}, {707, 678}}}};
constexpr double kGameLock = 2;
}  // namespace

Skeleton& baby(const Play& game)
{
    return game.character("Baby_Dressup.json");
}

Vec2 gameButton(int game)
{
    return kGames[game];
}

void visit(Play& game, int which)
{
    game.tap(gameButton(which));
    game.wait(kGameLock);
    comeBack(game);
}

void comeBack(Play& game)
{
    if (game.scene() != "Play_Main") {
        game.back();
        game.waitUntil([&] { return game.scene() == "Play_Main"; });
    }
}

void switchTwins(Play& game)
{
    game.tap(kSwitchButton);
    game.waitUntil([&] { return !stage().isFading(); });
}

}  // namespace hub

void playPlay_Main(Play& game)
{
    using namespace hub;
    comeBack(game);
    if (isMin[9]) {
        // Finished already: the panel opens once for each visit from the map.
        game.back();
        game.openLevel(15);
    }
    game.wait(0.3);
    game.shot("hub_start");
    game.tap(kBall);
    game.wait(0.3);
    game.shot("hub_ball");
    // The panel opens in the hub that is built after the eighth visit: the next visit would leave it behind.
    const auto visitAll = [&] {
        for (int which = 1; which <= 4 && !isMin[9]; ++which)
            visit(game, which);
    };
    visitAll();
    if (!isMin[9]) {
        switchTwins(game);
        game.shot("hub_girl");
        visitAll();
    }
    if (!isMin[9])
        switchTwins(game);  // The last game did not open, so nothing has rebuilt the hub yet.
    game.expectLevelComplete(15);
    game.shot("hub_complete");
}

}  // namespace game
