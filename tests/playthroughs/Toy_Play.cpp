/*
 * Reads the wish from the open bubble, drags that toy from the table to the child, and repeats
 * until `LevelNo` is no longer 12 or 50 wishes have been granted.
 */
#include "tests/playthroughs/Toy_Play.h"

namespace game {

namespace toys {

namespace {

const Node* shownWish(const Play& game, Toy toy)
{
    const std::vector<Node*> pictures = game.seen(numbered("Toy_Play_popup%d.png", int{toy}));
    return pictures.empty() ? nullptr : pictures[0];
}

}  // namespace

std::optional<Wish> wish(const Play& game)
{
    const std::vector<Node*> bubbles = game.all("Toy_Play_popup.png");
    // At most one wish is reported, the lowest toy first. Its picture's parent tells the child:
    // the first bubble is the boy's, any other the girl's.
    for (const Toy toy : {kDrum, kRattle, kXylophone, kBall})
        if (const Node* picture = shownWish(game, toy))
            return Wish{picture->parent() == bubbles.at(kBoy) ? kBoy : kGirl, toy};
    return {};
}

Skeleton& twin(const Play& game, Child child)
{
    return game.character("Food_View.json", child);
}

Vec2 lap(Child child)
{
    return child == kBoy ? Vec2{232, 425.5} : Vec2{540, 425.5};
}

Wish awaitWish(Play& game)
{
    // Caught as its picture grows, so that the whole wish is still to come.
    game.waitUntil([&] {
        const std::optional<Wish> shown = wish(game);
        return shown && shownWish(game, shown->toy)->scale().x < 1;
    });
    game.wait(0.45);
    // The wish must still be open after the wait, as `value` throws on an empty one.
    return wish(game).value();
}

void grantWish(Play& game)
{
    const Wish wanted = awaitWish(game);
    game.drag(kOnTable[wanted.toy], lap(wanted.child));
    game.waitUntil([&] { return !wish(game); });
}

}  // namespace toys

void playToy_Play(Play& game)
{
    // The bound of 50 keeps a level that does not end from looping for ever.
    for (int wishes = 0; wishes < 50 && LevelNo == 12; ++wishes)
        toys::grantWish(game);
    game.expectLevelComplete(12);
}

}  // namespace game
