/*
 * Plays the feeding scene wish by wish until the level number moves on. wish() reads the child and
 * the food from the thought bubble, feed() prepares that food and carries it to the mouth, and
 * wipeFaces() cleans up before the next wish is awaited. The preparing steps look at what is
 * already done, so play can begin halfway through a wish.
 */
#include "tests/playthroughs/Baby_Food.h"

namespace game {

namespace feeding {

namespace {

bool isMarked(const Play& game, std::string_view picture)
{
    // An opacity of exactly 254 serves as a flag on a picture, almost the same to the eye as 255.
    // at() throws if the picture does not exist.
    return game.all(picture).at(0)->opacity() == 254;
}

void wipeFaces(Play& game)
{
    for (const Child child : {kBoy, kGirl}) {
        if (dirt(game, child) == 0)
            continue;
        // The tissues are pressed only once they carry the mark.
        game.waitUntil([&] { return isMarked(game, "Baby_food_Tissue_Paper.png"); });
        game.press(kTissues);
        game.rub({mouth(child) - Vec2{30, 0}, mouth(child) + Vec2{30, 0}}, [&] { return dirt(game, child) == 0; });
        game.lift();
    }
}

void feed(Play& game, Wish wanted)
{
    switch (wanted.food) {
    case kMilk:
        prepareMilk(game);
        game.drag(kBottle, mouth(wanted.child) + kBottleGrip);
        break;
    case kCereal:
        prepareCereal(game);
        // One spoonful may not be enough, so the bowl is offered again every 2.4 s until the wish
        // is gone.
        game.waitUntil([&] {
            game.drag(kBowl, mouth(wanted.child) + kSpoonGrip);
            game.wait(2.4);
            return !wish(game);
        });
        break;
    case kCookie:
        game.drag(kCookies, mouth(wanted.child));
        game.wait(1);
        break;
    }
}

}  // namespace

std::optional<Wish> wish(const Play& game)
{
    const std::vector<Node*> bubbles = game.all("Baby_food_Popup.png");
    for (const Food food : {kMilk, kCereal, kCookie})
        for (const Node* hint : game.seen(numbered("Food_Hint%d.png", int{food})))
            return Wish{hint->parent() == bubbles.at(kBoy) ? kBoy : kGirl, food};
    return {};
}

Skeleton& twin(const Play& game, Child child)
{
    return game.character("Food_View.json", child);
}

Vec2 mouth(Child child)
{
    return child == kBoy ? Vec2{201, 578} : Vec2{568, 578};
}

float dirt(const Play& game, Child child)
{
    // The sum reaches 0 only when all six marks have faded completely.
    float sum = 0;
    for (int n = 1; n <= 6; ++n)
        sum += twin(game, child).slotAlpha(numbered("Dirt_%d", n));
    return sum;
}

void prepareMilk(Play& game)
{
    // Skipped when the powder is already in; then only the shaking is waited for.
    if (!isMarked(game, "Baby_food1.png")) {
        game.press(kPowder);
        game.wait(0.25);
        // The finger ends at (260 + 83, 260 + 35) = (343, 295).
        game.slide(kBottle + kPowderGrip);
        game.lift();
    }
    game.waitUntil([&] { return isMarked(game, "Food_Mil_2.png"); });
}

void pour(Play& game, int ingredient)
{
    game.drag(game.where(numbered("Food_Pop_Thumb_%d.png", ingredient)), kRing + kPourGrip);
}

void prepareCereal(Play& game)
{
    if (!game.sees("Food_Pop.png"))
        game.tap(kBowl);
    // Each round pours every ingredient still at full opacity, so one that missed the ring gets
    // another try, until the popup closes.
    game.waitUntil([&] {
        for (int n = 1; n <= 3; ++n)
            for (const Node* item : game.seen(numbered("Food_Pop_Thumb_%d.png", n)))
                if (item->opacity() == 255)
                    pour(game, n);
        return !game.sees("Food_Pop.png");
    });
}

void feedWish(Play& game)
{
    if (const auto wanted = wish(game))
        feed(game, *wanted);
}

void grantWish(Play& game)
{
    // Does nothing when no wish is open, as may be the case on the first round; wiping and waiting
    // still follow.
    feedWish(game);
    wipeFaces(game);
    game.waitUntil([&] { return wish(game).has_value(); });
    game.wait(0.4);
}

}  // namespace feeding

void playBaby_Food(Play& game)
{
    game.tap({384, 60});  // Lets go of anything left in the hand.
    game.wait(0.5);
    // LevelNo leaves 10 on completion and ends the loop; the limit of 100 keeps a game that never
    // completes from looping for ever.
    for (int wishes = 0; wishes < 100 && LevelNo == 10; ++wishes)
        feeding::grantWish(game);
    game.expectLevelComplete(10);
}

}  // namespace game
