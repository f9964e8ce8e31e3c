/*
 * Plays the alphabet game by tapping each visible letter tile and then the picture with the same
 * number. The state of the game is read from the screen alone: the opacity of the dimming overlay
 * tells whether the popup is open, and widths in the window tell popup items from board items that
 * use the same picture files. Each step waits for the overlay to settle before the next tap.
 */
#include "tests/playthroughs/ABCD_Play.h"

#include "host/headless/NodeInfo.h"

namespace game {

namespace abcd_play {

namespace {

constexpr uint8_t kPopupDim = 200;
constexpr float kBoardPictureWidth = 130;  ///< Those on the board are smaller than those offered.
constexpr float kAskedLetterWidth = 60;    ///< The letter in the question is smaller than the tiles.

}  // namespace

std::string tile(int letter)
{
    return numbered("ABCD_Latter_%d.png", letter);
}

std::string picture(int letter)
{
    return numbered("ABCD_Object_%d.png", letter);
}

Node& overlay(const Play& game)
{
    // all() is asked rather than seen(), as the overlay is also needed at opacity 0; at() throws
    // if there is none.
    return *game.all("Fade_black.png").at(0);
}

bool isAtRest(const Play& game)
{
    // Opacity alone is not enough: a fade that is just starting may still be at 0, but is busy.
    return overlay(game).opacity() == 0 && !overlay(game).isBusy();
}

void waitForRest(Play& game)
{
    game.waitUntil([&] { return isAtRest(game); });
}

void ask(Play& game, int letter)
{
    game.tap(game.where(tile(letter)));
    game.waitUntil([&] { return overlay(game).opacity() == kPopupDim && !overlay(game).isBusy(); });
    // The dimming can finish before the pictures do, so all six must also have passed the width
    // limit and stopped moving.
    game.waitUntil([&] {
        const std::vector<Node*> options = offered(game);
        return options.size() == 6 && std::ranges::none_of(options, &Node::isBusy);
    });
}

int askedLetter(const Play& game)
{
    if (overlay(game).opacity() != kPopupDim)
        return 0;
    for (int letter = 1; letter <= kLetters; ++letter)
        for (const Node* node : game.seen(tile(letter)))
            if (host::boxInWindow(*node).width < kAskedLetterWidth)
                return letter;
    return 0;
}

// The result runs by letter number, not by place on the screen.
std::vector<Node*> offered(const Play& game)
{
    std::vector<Node*> options;
    for (int letter = 1; letter <= kLetters; ++letter)
        for (Node* node : game.seen(picture(letter)))
            if (host::boxInWindow(*node).width > kBoardPictureWidth)
                options.push_back(node);
    return options;
}

void choose(Play& game, int letter)
{
    game.tap(game.where(picture(letter)));
}

}  // namespace abcd_play

void playABCD_Play(Play& game)
{
    using namespace abcd_play;
    // In the middle of a fade the opacity is neither 0 nor 200, and askedLetter() would take a
    // popup that is opening for none.
    game.waitUntil([&] { return !overlay(game).isBusy(); });
    if (const int letter = askedLetter(game)) {
        choose(game, letter);
        waitForRest(game);
    }
    waitForRest(game);
    for (int letter = 1; letter <= kLetters; ++letter) {
        // Skipping tiles that are not in sight lets play resume on a board that is partly done.
        if (!game.sees(tile(letter)))
            continue;
        ask(game, letter);
        choose(game, letter);
        waitForRest(game);
    }
    game.waitUntil([&] { return game.sees("Glitter2.plist"); });
}

}  // namespace game
