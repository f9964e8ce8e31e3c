/*
 * Plays the meal menu by menu: a list is opened, an item is scrolled into reach and tapped, and
 * what lands on the plate is dragged to the mother's mouth. Choosing a juice leads to a second
 * scene, where the hints on the board say which vegetables go into the jar before the cap and the
 * button. Each serving is judged by the mother's animation and the sounds since the last forget().
 * Play may start inside the juice maker, so an open juice is finished before anything else.
 */
#include "tests/playthroughs/Mom_Food.h"

namespace game {

namespace meal {

void openMenu(Play& game, Menu menu)
{
    // The enum's values are the numbers in the picture names: kCoconuts gives
    // Food_Main_thumb3.png.
    game.tap(game.where(numbered("Food_Main_thumb%d.png", int{menu})));
    game.wait(0.8);
}

Vec2 scrollTo(Play& game, const std::string& thumbnail)
{
    constexpr float kLow = 360, kHigh = 850;
    const Node& thumb = *game.all(thumbnail).at(0);
    // The condition itself does the scrolling: a thumbnail out of reach costs one drag and a
    // false, and the next check reads its new position.
    game.waitUntil([&] {
        const float y = Play::where(thumb).y;
        if (y > kLow && y < kHigh)
            return true;
        // For a thumbnail at y 300 the finger goes up from 400 to 600, and for one at 900 down
        // from 600 to 400.
        const float up = y <= kLow ? 200 : -200;
        game.press({60, 500 - up / 2});
        game.slide({60, 500 + up / 2});
        game.wait(0.3);
        game.lift();
        return false;
    });
    return Play::where(thumb);
}

void pick(Play& game, const std::string& thumbnail)
{
    game.tap(scrollTo(game, thumbnail));
    game.wait(0.35);
}

void feed(Play& game, const std::string& item)
{
    game.drag(game.where(item), kMouth);
}

std::vector<int> recipe(const Play& game)
{
    std::vector<int> vegetables;
    // The three x values are the places on the board. Going through them in the outer loop gives
    // the order from left to right, and a vegetable hinted twice is listed twice.
    for (const float x : {160, 315, 470})
        for (int veg = 1; veg <= 9; ++veg)
            for (const Node* hint : game.seen(numbered("Hint_Veg_%d.png", veg)))
                if (hint->x() == x)
                    vegetables.push_back(veg);
    return vegetables;
}

Vec2 shelfOf(const Play& game, int veg)
{
    return Play::where(*game.all(numbered("Juice_Veg_Thumb_%d.png", veg)).at(0));
}

void fillAndCloseJar(Play& game)
{
    // The recipe is read once, before the first drag, so changes on the board while the jar fills
    // do not affect the loop.
    for (const int veg : recipe(game))
        game.drag(shelfOf(game, veg), kJar);
    game.wait(0.3);
    game.drag(game.where("Mix_Cap.png"), kJar);
}

void finishJuice(Play& game)
{
    if (game.scene() != "Juice_View")
        return;
    const Node& button = *game.all("Mix_Off.png").at(0);
    // A fully opaque button means that the jar is already filled and closed, and only the press is
    // left.
    if (button.opacity() != 255)
        fillAndCloseJar(game);
    game.tap(Play::where(button));
    game.waitUntil([&] { return game.scene() == "Mom_Food"; });
    game.wait(1.2);
}

}  // namespace meal

namespace {

using namespace meal;

void makeJuice(Play& game)
{
    // A failed ASSERT leaves this function only; the caller carries on with its next step.
    ASSERT_EQ(game.scene(), "Juice_View");
    game.shot("juice-start");
    fillAndCloseJar(game);
    EXPECT_TRUE(game.sees("Inidication_hand.png"));
    game.shot("juice-ready");

    game.tap(game.where("Mix_Off.png"));
    // The waits below add up to 6.3, and must stay short of the 6.85 after which the meal is
    // expected back.
    const double pressed = game.time();
    game.wait(1.3);
    game.shot("juice-mixing");
    game.wait(3.2);
    // The cast throws if the node is not a ProgressPicture. The glass should be half full 4.5
    // after the press.
    const auto& juice = dynamic_cast<ProgressPicture&>(game.find(numbered("Juice_Glass_Drink%d.png", GlassNo)));
    EXPECT_NEAR(juice.percent(), 50, 2);
    game.shot("juice-pouring");
    game.wait(1.8);
    game.shot("juice-done");

    game.waitUntil([&] { return game.scene() == "Mom_Food"; });
    EXPECT_NEAR(game.time() - pressed, 6.85, 0.06);
    EXPECT_EQ(game.heard("mixer.mp3"), 2);
    EXPECT_EQ(game.heard("juice_pauring.mp3"), 1);
    game.wait(1.2);
}

void expectEaten(Play& game, const std::string& piece)
{
    game.forget();
    feed(game, piece);
    // Read straight after the drag, with no wait: the mother must start eating as soon as the
    // piece is let go.
    EXPECT_EQ(game.character("Mom.json").animation(), "Eat");
    EXPECT_EQ(game.heard("eat1.mp3"), 1);
    game.wait(2.6);
    EXPECT_EQ(game.heard("Particle.mp3"), 1);
}

void expectDrunk(Play& game, const std::string& vessel, const std::string& slot)
{
    const Skeleton& mother = game.character("Mom.json");
    game.forget();
    feed(game, vessel);
    game.wait(0.5);
    EXPECT_EQ(mother.animation(), "Drink");
    // While she drinks, the vessel is shown by a slot of her skeleton and no longer by its own
    // picture; the slot must be hidden again 1.2 later.
    EXPECT_EQ(mother.slotAlpha(slot), 1);
    EXPECT_FALSE(game.sees(vessel));
    EXPECT_EQ(game.heard("drink.mp3"), 1);
    game.shot("meal-" + slot);
    game.wait(1.2);
    EXPECT_EQ(mother.slotAlpha(slot), 0);
    game.wait(0.9);
}

}  // namespace

void playMom_Food(Play& game)
{
    game.wait(0.8);
    game.shot("meal-start");
    finishJuice(game);  // Small hands may have chosen one.
    openMenu(game, kFruits);
    pick(game, "Mom_Food_Thumb03.png");
    expectEaten(game, "Frut3_Cut.png");
    EXPECT_EQ(game.seen("Frut3_Cut.png").size(), 1u);

    openMenu(game, kJuices);
    pick(game, "Mom_Glass_Thumb02.png");
    makeJuice(game);
    game.shot("meal-juice");
    // The slot's number follows the thumbnail picked: Thumb02 is drunk as Glass_2, and the fourth
    // coconut as Coconut_4.
    expectDrunk(game, "Juice_Glass_Up.png", "Glass_2");

    openMenu(game, kCoconuts);
    pick(game, "Mom_Coconut_04.png");
    expectDrunk(game, "Use_Coconut_4.png", "Coconut_4");

    openMenu(game, kDishes);
    pick(game, "Mom_Plat_Food01.png");
    expectEaten(game, "Food_Cut1_1.png");
    game.expectLevelComplete(3);
    game.shot("meal-complete");
}

}  // namespace game
