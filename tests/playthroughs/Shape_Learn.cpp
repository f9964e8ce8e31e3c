/*
 * Plays the shape board by waiting for the shape on the doily, dragging it to its place and
 * counting the places filled, until all nine are. It returns the shapes in the order they were
 * asked for.
 */
#include "tests/playthroughs/Shape_Learn.h"

namespace game {

namespace shape_learn {

std::string thumb(int shape)
{
    return numbered("Learn_ShapeThumb_%d.png", shape);
}

int waitForShape(Play& game)
{
    int waiting = 0;
    game.waitUntil([&] {
        for (int shape = 1; shape <= kShapes; ++shape)
            if (game.sees(thumb(shape)) && !game.find(thumb(shape)).isBusy())
                waiting = shape;
        return waiting != 0;
    });
    return waiting;
}

void dropAt(Play& game, Vec2 point)
{
    game.drag(kDoily, point);
}

int placedCount(const Play& game)
{
    int count = 0;
    for (int shape = 1; shape <= kShapes; ++shape)
        for (const Node* node : game.seen(numbered("Learn_Shape_%d.png", shape)))
            count += distance(node->position(), kPlaces[shape]) < 1;  // A bounce ends near, not on, the point.
    return count;
}

}  // namespace shape_learn

std::vector<int> playShape_Learn(Play& game)
{
    using namespace shape_learn;
    std::vector<int> asked;
    // Shapes placed before the call are counted but not returned: with four on the board, the list
    // holds five.
    while (placedCount(game) < kShapes) {
        asked.push_back(waitForShape(game));
        dropAt(game, kPlaces[asked.back()]);
        // Without this pause the ninth shape might not be counted yet, and the loop would wait for
        // a tenth.
        game.wait(0.25);  // The big shape hops into its place.
    }
    game.waitUntil([&] { return game.sees("Glitter2.plist"); });
    return asked;
}

}  // namespace game
