/*
 * Tests the alphabet game from its opening through the hub to its finale. A round has a fixed
 * course: once the board is at rest, `ask` opens the popup for a letter, `choose` taps an answer,
 * and the board must come to rest again before the next letter. The tests read the result from
 * sounds, visible pictures and the scene's name, and call `forget` where they need the counts to
 * start afresh. The last test plays nine games to try where each target begins and ends.
 */
#include "tests/playthroughs/ABCD_Play.h"

#include "host/headless/NodeInfo.h"
#include "tests/playthroughs/Play_Main.h"
#include "tests/support/Aim.h"
#include "tests/support/Monkey.h"

namespace game {
namespace {

using namespace abcd_play;

constexpr Vec2 kBackButton{46.55, 974.24};
// A spot on the first letter's tile that the popup leaves uncovered, so the tile can be tapped
// while the popup is open.
constexpr Vec2 kTileAOutsideThePopup{40, 839};

void openABCD_Play(Play& game)
{
    game.openLevel(15);
    game.wait(0.3);
    game.tap(hub::gameButton(1));
    game.waitUntil([&] { return game.scene() == "ABCD_Play"; });
}

class AlphabetGame : public testing::Test {
protected:
    AlphabetGame() { openABCD_Play(game); }

    Play game;
};

TEST_F(AlphabetGame, IsPlayedToItsFinale)
{
    game.wait(0.5);
    game.shot("alphabet_start");
    game.forget();
    waitForRest(game);
    ask(game, 1);
    game.shot("alphabet_popup");
    choose(game, 1);
    waitForRest(game);
    game.wait(0.4);
    game.shot("alphabet_matched");

    playABCD_Play(game);
    game.wait(1.5);
    game.shot("alphabet_end");
    for (int letter = 1; letter <= kLetters; ++letter) {
        EXPECT_EQ(game.heard(numbered("alphabet_%d.mp3", letter)), 1) << letter;
        EXPECT_FALSE(game.sees(tile(letter))) << letter;
        EXPECT_TRUE(game.sees(picture(letter))) << letter;
    }
    EXPECT_EQ(game.heard("positive_ding_1.mp3"), kLetters);
    EXPECT_TRUE(game.find("Setting_Back.png").isBusy()) << "it pulses";

    game.tap(kBackButton);
    // The scene changes with a delay: at 0.25 seconds the game is still here, and at 0.35 the hub
    // has taken over.
    game.wait(0.25);
    EXPECT_EQ(game.scene(), "ABCD_Play");
    game.wait(0.1);
    EXPECT_EQ(game.scene(), "Play_Main");
}

TEST(AlphabetAtRandom, CanBeFinishedAfterSmallHands)
{
    expectNoDeadEnds(openABCD_Play, [](Play& game) { playABCD_Play(game); });
}

TEST_F(AlphabetGame, OffersSixDifferentPicturesWithTheRightOneOnce)
{
    waitForRest(game);
    for (int letter = 1; letter <= kLetters; ++letter) {
        ask(game, letter);
        std::set<std::string> names;
        int right = 0;
        for (const Node* option : offered(game)) {
            names.insert(std::string(host::nameOf(*option)));
            // An opacity of 254 marks the right answer, so adding up the comparisons counts how
            // many options carry the mark. It must be one, and the check below ties it to this
            // letter's picture.
            right += option->opacity() == 254;
        }
        EXPECT_EQ(names.size(), 6u) << letter;
        EXPECT_TRUE(names.contains(picture(letter))) << letter;
        EXPECT_EQ(right, 1) << letter;
        EXPECT_EQ(game.find(picture(letter)).opacity(), 254) << letter;
        choose(game, letter);
        waitForRest(game);
    }
}

TEST_F(AlphabetGame, AWrongPictureShowsACrossAndTheChildTriesAgainHalfASecondLater)
{
    waitForRest(game);
    ask(game, 3);
    // Takes the first option unless that is the right one, and then the second, so the choice is
    // wrong in any order.
    const Node* wrong = offered(game).at(offered(game).at(0)->opacity() == 254 ? 1 : 0);
    game.forget();
    game.tap(Play::where(*wrong));
    EXPECT_EQ(game.heard("negative_ding_2.mp3"), 1);
    EXPECT_TRUE(game.sees("wrong.png"));
    // The right picture is tapped at once and again after 0.45 seconds, both within the lock that
    // follows a mistake. The further 0.1 brings the total to 0.55, past the half second.
    choose(game, 3);
    game.wait(0.45);
    choose(game, 3);
    EXPECT_EQ(game.heard("positive_ding_1.mp3"), 0) << "still locked";
    EXPECT_EQ(overlay(game).opacity(), 200) << "the popup stays open";

    game.wait(0.1);
    choose(game, 3);
    EXPECT_EQ(game.heard("positive_ding_1.mp3"), 1);
    EXPECT_FALSE(game.sees("wrong.png")) << "the cross has faded";
}

TEST_F(AlphabetGame, TakesLettersOnlyFromTheBoardAtRest)
{
    game.wait(1);
    game.tap(kTileAOutsideThePopup);
    game.wait(0.6);
    EXPECT_EQ(game.heard("alphabet_1.mp3"), 0) << "during the intro";

    waitForRest(game);
    ask(game, 2);
    // Tapped once beneath the open popup and once 0.3 seconds after the right answer, while the
    // popup is closing. Neither may speak the letter.
    game.tap(kTileAOutsideThePopup);
    choose(game, 2);
    game.wait(0.3);
    game.tap(kTileAOutsideThePopup);
    EXPECT_EQ(game.heard("alphabet_1.mp3"), 0) << "with the popup open, and while it closes";
    waitForRest(game);
    game.tap(kTileAOutsideThePopup);
    EXPECT_EQ(game.heard("alphabet_1.mp3"), 1);
}

TEST_F(AlphabetGame, ACancelledTouchTakesNoLetterAndNoAnswer)
{
    waitForRest(game);
    game.press(kTileAOutsideThePopup);
    game.cancel();
    game.wait(0.6);
    EXPECT_EQ(game.heard("alphabet_1.mp3"), 0);
    // Silence alone would not show that the popup stayed shut, so the board's rest is checked too.
    EXPECT_TRUE(isAtRest(game));

    ask(game, 1);
    const std::vector<Node*> answers = offered(game);
    // The popup must be open with its right answer among the options, as the search result is
    // dereferenced.
    const Node* right = *std::ranges::find(answers, 254, &Node::opacity);
    game.press(Play::where(*right));
    game.cancel();
    game.wait(0.6);
    EXPECT_EQ(game.heard("positive_ding_1.mp3"), 0);
    EXPECT_EQ(askedLetter(game), 1) << "the popup stays open";
    choose(game, 1);
    EXPECT_EQ(game.heard("positive_ding_1.mp3"), 1);
}

TEST_F(AlphabetGame, AMatchedLetterOnlySaysItsPicture)
{
    waitForRest(game);
    ask(game, 1);
    choose(game, 1);
    waitForRest(game);
    game.wait(0.4);
    game.forget();
    game.tap(kTileAOutsideThePopup);
    EXPECT_EQ(game.heard("Object_1.mp3"), 1);
    EXPECT_EQ(game.heard("alphabet_1.mp3"), 0);
    EXPECT_TRUE(game.find(picture(1)).isBusy()) << "it pulses";
    game.tap(kTileAOutsideThePopup);
    EXPECT_EQ(game.heard("Object_1.mp3"), 1) << "not while it is said";
    game.wait(0.5);
    EXPECT_TRUE(isAtRest(game)) << "no popup";
    game.tap(kTileAOutsideThePopup);
    EXPECT_EQ(game.heard("Object_1.mp3"), 2);
}

TEST_F(AlphabetGame, LeavesForTheHubWhetherThePopupIsOpenOrNot)
{
    waitForRest(game);
    ask(game, 5);
    game.forget();
    game.tap(kBackButton);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    game.wait(0.35);
    EXPECT_EQ(game.scene(), "Play_Main");

    game.tap(hub::gameButton(1));
    game.waitUntil([&] { return game.scene() == "ABCD_Play"; });
    game.back();
    game.wait(0);
    EXPECT_EQ(game.scene(), "Play_Main") << "the back key, at once";
}

/// Where the tiles, the six answers' cards and the matched pictures show, measured once: they stand in one place.
struct BoardInk {
    Numbered<Ink, kLetters> tiles, pictures;
    std::array<Ink, 6> answers;
    bool measured = false;
};

/// How many letters were spoken since `forget`.
int lettersSpoken(Play& game)
{
    int spoken = 0;
    for (int letter = 1; letter <= kLetters; ++letter)
        spoken += game.heard(numbered("alphabet_%d.mp3", letter));
    return spoken;
}

/// A tap clearly beside what is drawn, that side of it: false if no finger can reach there.
bool tapBeside(Play& game, const Ink& drawn, size_t side)
{
    const std::array<Vec2, 4> beside = besideOf(drawn);
    const std::vector<Vec2> reachable = besideInWindow(drawn);
    // `besideInWindow` holds only the points that a finger can reach. Looking the wanted point up
    // there keeps `side` tied to the same direction even when other sides have dropped out.
    if (std::ranges::find(reachable, beside.at(side)) == reachable.end())
        return false;
    game.tap(beside.at(side));
    return true;
}

// Every tile, every answer's card and every matched picture takes a tap on what is drawn of it, one aim a game, and
// refuses one 25 units beside it. The tiles lie close together, so each side is tried in a game of its own, in an
// order that has matched the letter beside first: a tap there finds its picture, or nothing.
TEST(AlphabetTargets, TilesAnswersAndMatchedPicturesTakeATapOnWhatIsDrawnAndNotBesideIt)
{
    // Filled during the first game and reused in the later eight, so they aim at the same places
    // without measuring again.
    BoardInk ink;
    for (size_t aim = 0; aim < 9; ++aim) {
        Play game;
        openABCD_Play(game);
        waitForRest(game);
        // Measured before the first match, while every tile is still in view.
        for (int letter = 1; letter <= kLetters && !ink.measured; ++letter)
            ink.tiles[letter] = game.ink(game.find(tile(letter)));
        const size_t side = aim;  // Left, right, below, above; and none in the later games.
        // The neighbour on the tested side has to be matched already. To the right of and below a
        // tile lie later letters, so those games run from the last letter to the first: letter 6
        // is done before the right side of letter 5 is tried. Left and above lie earlier ones, so
        // those games run forwards.
        const bool backwards = side == 1 || side == 2;
        for (int turn = 1; turn <= kLetters; ++turn) {
            const int letter = backwards ? kLetters + 1 - turn : turn;
            SCOPED_TRACE(testing::Message() << "letter " << letter << ", aim " << aim);
            game.forget();
            if (side < 4 && tapBeside(game, ink.tiles[letter], side)) {
                // Long enough for a matched neighbour to finish saying its picture, or for a popup
                // opened by mistake to show.
                game.wait(0.65);
                EXPECT_EQ(lettersSpoken(game), 0) << "beside the tile";
                EXPECT_TRUE(isAtRest(game));
            }
            game.forget();
            game.tap(aimOn(ink.tiles[letter], aim));
            EXPECT_EQ(lettersSpoken(game), 1);
            // The answers must all be there and standing still before they are measured or tapped.
            game.waitUntil([&] {
                const std::vector<Node*> answers = offered(game);
                return answers.size() == 6 && std::ranges::none_of(answers, &Node::isBusy);
            });
            ASSERT_EQ(askedLetter(game), letter);

            std::vector<Node*> answers = offered(game);
            ASSERT_EQ(answers.size(), 6u);
            // Sorts by place, top row first and left to right, so that an index means the same
            // card position in every game, whichever picture lies there.
            std::ranges::sort(answers, {}, [](const Node* node) { return std::pair{-node->y(), node->x()}; });
            for (size_t j = 0; j < answers.size() && !ink.measured; ++j)
                ink.answers[j] = game.ink(*answers[j]);
            const auto right = std::ranges::find(answers, 254, &Node::opacity) - answers.begin();
            // The tap beside may land on a neighbouring wrong card, which locks the answers for
            // half a second; the wait of 0.55 outlasts that before the real tap.
            if (side < 4 && tapBeside(game, ink.answers.at(right), side)) {
                EXPECT_EQ(game.heard("positive_ding_1.mp3"), 0) << "beside the right answer";
                game.wait(0.55);
            }
            game.tap(aimOn(ink.answers.at(right), aim));
            EXPECT_EQ(game.heard("positive_ding_1.mp3"), 1);
            waitForRest(game);
            game.wait(0.4);

            if (!ink.measured)
                ink.pictures[letter] = game.ink(game.find(picture(letter)));
            // Only this letter's picture is counted. A tap beside it may set off a matched
            // neighbour, and the wait gives that one time to finish, because taps are ignored
            // while a picture is being said.
            const std::string said = numbered("Object_%d.mp3", letter);
            game.forget();
            if (side < 4 && tapBeside(game, ink.pictures[letter], side)) {
                EXPECT_EQ(game.heard(said), 0) << "beside the matched picture";
                game.wait(0.55);
            }
            game.tap(aimOn(ink.pictures[letter], aim));
            EXPECT_EQ(game.heard(said), 1) << "the matched picture";
            game.wait(0.5);
        }
        // Set only at the end of the first game, because the answers and matched pictures are
        // measured letter by letter throughout it.
        ink.measured = true;
    }
}

}  // namespace
}  // namespace game
