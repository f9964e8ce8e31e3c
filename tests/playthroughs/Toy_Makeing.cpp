/*
 * Dresses the toy by going through the five parts in turn: it opens a part's column, taps one
 * choice and checks that the matching picture shows on the toy. Buttons, places and picture names
 * are all worked out from a part and an item, both counted from 1.
 */
#include "tests/playthroughs/Toy_Makeing.h"

namespace game {

namespace toys {

namespace {

// Looked up by `Part`, so the names must keep the order of that enum, here and in `kPictures`.
constexpr Numbered<const char*, 5> kThumbs{{"Toy_ToyColor_Thumb_%d.png", "Toy_Eye_Thumb_%d.png",
                                            "Toy_Nose_Thumb_%d.png", "Toy_Mouth_Thumb_%d.png",
                                            "Toy_Ribbon_Thumb_%d.png"}};
constexpr Numbered<const char*, 5> kPictures{
    {"Toy_Color_Body_%d.png", "Toy_Eye_%d.png", "Toy_Nose_%d.png", "Toy_Mouth_%d.png", "Toy_Ribbon_%d.png"}};

}  // namespace

Vec2 partButton(int part)
{
    // Buttons stand 135 apart from x = 100, so part 3 is at 370.
    return {100 + 135.f * static_cast<float>(part - 1), 70};
}

Vec2 choiceSpot(int item)
{
    // Choices run downwards: item 1 is at y = 845 and item 5 at 305.
    return {85, 845 - 135.f * static_cast<float>(item - 1)};
}

std::string thumbOf(int part, int item)
{
    return numbered(kThumbs[part], item);
}

std::string pictureOf(int part, int item)
{
    return numbered(kPictures[part], item);
}

void selectPart(Play& game, int part)
{
    game.tap(partButton(part));
    game.wait(0.25);
}

void choose(Play& game, int item)
{
    game.tap(choiceSpot(item));
    game.wait(0.8);
}

}  // namespace toys

using namespace toys;

void playToy_Makeing(Play& game)
{
    game.shot("toys_start");
    const Numbered<int, 5> choices{{3, 2, 1, 4, 5}};
    for (int part = BodyColour; part <= Ribbon; ++part) {
        selectPart(game, part);
        EXPECT_EQ(game.find(thumbOf(part, 1)).position(), choiceSpot(1)) << "the column stands on the panel";
        game.tap(choiceSpot(choices[part]));
        if (part == Nose) {
            game.wait(0.15);
            game.shot("toys_star_trail");
        }
        game.wait(0.8);
        EXPECT_TRUE(game.sees(pictureOf(part, choices[part]))) << part;
    }
    game.expectLevelComplete(14);
    game.wait(1);
    game.shot("toys_complete");
}

}  // namespace game
