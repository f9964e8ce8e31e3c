/*
 * Plays the colour game on from whatever turn it has reached: the count of full jars gives the
 * turn, the name on the panel gives the jar, and each drop is dragged over there once it rests.
 */
#include "tests/playthroughs/Color_Learn.h"

namespace game {

namespace colour_jars {

Vec2 jar(int n)
{
    // Jars count from 1 in rows of three, the first row highest: jar 5 has column 1 and row 1, so
    // its middle is (384.8, 628.99).
    const int column = (n - 1) % 3, row = (n - 1) / 3;
    return {199.8f + 185 * column, 823.99f - 195 * row};
}

Vec2 aboveJar(int n)
{
    return jar(n) + Vec2{0, 30};
}

int askedColour(const Play& game)
{
    for (int n = 1; n <= 9; ++n)
        if (game.sees(kNames[n - 1]))
            return n;
    return 0;
}

bool dropIsReady(const Play& game)
{
    return std::ranges::any_of(game.seen("Color_Drop.png"), [](const Node* drop) {
        return Play::where(*drop) == kDrop && drop->scale() == Scale{1} && !drop->isBusy();
    });
}

void carryDrop(Play& game, Vec2 to)
{
    game.waitUntil([&] { return dropIsReady(game); });
    game.drag(kDrop, to);
}

int fullJars(const Play& game)
{
    return static_cast<int>(game.seen("Jar_color_full.png").size());
}

}  // namespace colour_jars

using namespace colour_jars;

void playColor_Learn(Play& game)
{
    // With three jars already full, play begins at turn 4.
    for (int turn = fullJars(game) + 1; turn <= 9; ++turn) {
        game.waitUntil([&] { return askedColour(game) != 0; });
        carryDrop(game, aboveJar(askedColour(game)));
        EXPECT_EQ(fullJars(game), turn);
    }
    game.wait(1.7);
}

}  // namespace game
