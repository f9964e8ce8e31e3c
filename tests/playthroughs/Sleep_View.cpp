/*
 * Plays the bedtime level by reading pictures out of the scene and tapping where they stand.
 * `playSleep_View` goes from blankets to mosquitoes, toy, lamp and music box. Blankets already
 * covered, mosquitoes already swatted and a room already dark are passed over, so a half-played
 * scene can be finished too.
 */
#include "tests/playthroughs/Sleep_View.h"

namespace game {
namespace bedtime {

namespace {

constexpr uint8_t kTappable = 254;
constexpr int kMosquitoCount = 4;

bool isTableUp(const Play& game)
{
    return game.all("Mom_Food_Table.png").at(0)->parent()->position() == Vec2{0, 0};
}

bool isSwatted(const Skeleton& mosquito)
{
    return mosquito.scale().x == 0;
}

}  // namespace

Node* shiveringBabysBlanket(const Play& game)
{
    for (Node* blanket : game.all("Sleep_blanket.png"))
        if (blanket->opacity() == kTappable)
            return blanket;
    return nullptr;
}

void tapBlanket(Play& game, const Node& blanket)
{
    game.tap(blanket.position() + Vec2{0, 100});
}

void coverTwins(Play& game)
{
    // The search starts afresh after a tap, and the loop ends once no blanket has an opacity of
    // exactly 254; 255 does not count.
    while (const Node* blanket = shiveringBabysBlanket(game)) {
        tapBlanket(game, *blanket);
        game.wait(0.3);
    }
}

Skeleton& mosquito(const Play& game, int number)
{
    return game.character("Mosquito.json", number - 1);
}

bool hasArrived(const Skeleton& mosquito)
{
    return mosquito.isShown() && mosquito.opacity() == kTappable;
}

void swat(Play& game, int number)
{
    const Skeleton& flyer = mosquito(game, number);
    game.waitUntil([&] { return hasArrived(flyer); });
    game.tap(flyer.position());
}

void swatMosquitoes(Play& game)
{
    game.wait(0.7);  // Until a mosquito that has just been swatted has shrunk away.
    // Numbers 1 to 4 reach characters 0 to 3. Swatted means an x scale of exactly 0, so one still
    // shrinking would be taken for a live one.
    for (int number = 1; number <= kMosquitoCount; ++number)
        if (!isSwatted(mosquito(game, number)))
            swat(game, number);
    game.waitUntil([&] { return isTableUp(game); });
}

void chooseToy(Play& game, int toy)
{
    game.tap(game.where(numbered("Sleep_Toy_Thumb%d.png", toy)));
    game.wait(0.5);
}

}  // namespace bedtime

void playSleep_View(Play& game)
{
    using namespace bedtime;
    game.tap({384, 10});  // Lets go of anything that is still held.
    coverTwins(game);
    swatMosquitoes(game);
    const bool isDark = game.all("Sleep_dark_screen.png").at(0)->opacity() > 0;
    if (!game.sees("Sleep_musical_box_open.png")) {
        if (!isDark) {
            // With toy 2 in view the choice is 4, otherwise 2, so toy 2 is not picked again.
            chooseToy(game, game.sees("Sleep_Toy_2.png") ? 4 : 2);
            game.tap(kLamp);
        }
        game.wait(0.6);
        game.tap(kMusicBox);
    }
    game.expectLevelComplete(16);
}

}  // namespace game
