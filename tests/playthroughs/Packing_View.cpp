/*
 * Packs the suitcase by following the strip: the leftmost listed toy is carried to the open mouth,
 * then the strip is read again. A toy's opacity tells whether it is packed, and the check made
 * before play uses that to decide what size, height and shadow to expect. Play can therefore start
 * with some toys already in.
 */
#include "tests/playthroughs/Packing_View.h"

#include "tests/support/Aim.h"

namespace game {
namespace packing {

Node& toy(const Play& game, int number)
{
    return *game.all(numbered("Packing_Toy_%d.png", number)).at(0);
}

std::vector<int> listedToys(const Play& game)
{
    std::vector<std::pair<float, int>> shown;
    for (int number = 1; number <= 15; ++number)
        for (const Node* thumb : game.seen(numbered("Packing_Toy_Thumb%d.png", number)))
            shown.emplace_back(thumb->x(), number);
    // Pairs sort by x first, which puts the numbers in the order of the strip and not of the toys.
    std::ranges::sort(shown);
    std::vector<int> numbers;
    for (const auto& [x, number] : shown)
        numbers.push_back(number);
    return numbers;
}

void carry(Play& game, int number, Vec2 to)
{
    Node& picked = toy(game, number);
    // The grip is worked out from what shows of the toy, so it must be still before that is
    // measured.
    game.waitUntil([&] { return !picked.isBusy(); });
    game.press(aimAt(game.ink(picked), 0));
    game.slide(to);
    game.lift();
}

void expectShownAsItIs(const Play& game)
{
    int loose = 0;
    for (int number = 1; number <= 15; ++number) {
        const Node& picture = toy(game, number);
        // 254 marks a packed toy; any other opacity counts as loose.
        if (picture.opacity() == 254) {
            EXPECT_EQ(picture.scale(), Scale(0.7)) << "packed toy " << number;
            EXPECT_EQ(picture.y(), 254) << "packed toy " << number;
            continue;
        }
        ++loose;
        EXPECT_EQ(picture.scale(), Scale(1)) << "toy " << number;
        EXPECT_EQ(picture.z(), 5) << "toy " << number;
        EXPECT_TRUE(picture.childByTag(5)->isVisible()) << "the shadow of toy " << number;
    }
    const std::vector<int> listed = listedToys(game);
    // Twelve loose toys give a strip of five, three give a strip of three, and none an empty one.
    EXPECT_EQ(std::ssize(listed), std::min(5, loose));
    for (int number : listed) {
        EXPECT_NE(toy(game, number).opacity(), 254) << "listed toy " << number;
        EXPECT_EQ(game.find(numbered("Packing_Toy_Thumb%d.png", number)).scale(), Scale(1)) << "listed " << number;
    }
}

}  // namespace packing

void playPacking_View(Play& game)
{
    using namespace packing;
    game.wait(0.3);
    expectShownAsItIs(game);
    // One toy is carried each turn, so fifteen turns are enough even from an empty suitcase.
    for (int turn = 1; turn <= 15 && !game.isLevelComplete(); ++turn) {
        const std::vector<int> listed = listedToys(game);
        if (listed.empty())
            break;  // The last toy is in: the panel is on its way.
        carry(game, listed.front());
        game.wait(0.25);
    }
    game.expectLevelComplete(5);
}

}  // namespace game
