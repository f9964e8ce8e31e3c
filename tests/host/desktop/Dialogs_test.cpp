/*
 * Opens the desktop host's dialogs over a running game and answers them with taps at fixed places.
 * An open dialog is recognised by the stage's input root, which is then not the running scene, and
 * its wording is collected by walking that root. Sharing really writes a picture into a temporary
 * album, while quitting only counts up quits.
 */
#include "host/desktop/Dialogs.h"

#include <gmock/gmock.h>

#include "host/desktop/Album.h"
#include "host/headless/NodeInfo.h"
#include "tests/support/Play.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Design units on a stage 768 wide: the single button is in the middle at 384, the two answers 120
// to each side.
constexpr Vec2 kTick{504, 290}, kCross{264, 290}, kOnlyButton{384, 290};

struct Dialogs : testing::Test {
    Dialogs()
    {
        host::offerDialogs(album, [this] { ++quits; });
    }

    static bool isOpen() { return stage().inputRoot() != stage().runningScene(); }

    static std::string wording()
    {
        std::string words;
        stage().inputRoot()->walk([&](Node& node) { words += host::nameOf(node); });
        return words;
    }

    void tapAndWait(Vec2 point)
    {
        game.tap(point);
        game.wait(1.1);
    }

    void tapInPanel(const char* button)
    {
        // Taps setting.png only if the button is not in sight yet, so it can be called with the
        // panel open or closed.
        if (!game.sees(button))
            tapAndWait(game.where("setting.png"));
        tapAndWait(game.where(button));
    }

    // Declared before album, which is built from its path, and before game, so the folder outlives
    // the game.
    host::TemporaryFolder home;
    fs::path album = home.path() / "Pictures";
    int quits = 0;
    Play game;
};

TEST_F(Dialogs, QuittingNeedsTheTickAndNothingBeneathReacts)
{
    game.wait(5);
    game.back();
    // Lands on the play button under the open dialog; MainScreen must still be the scene.
    tapAndWait(game.where("play_button.png"));
    game.shot("dialog_quit");
    EXPECT_EQ(game.scene(), "MainScreen");
    game.back();
    EXPECT_FALSE(isOpen());

    // The cross comes first, so that its 0 is checked before the tick raises the count to 1.
    for (const auto& [answer, expectedQuits] : {std::pair{kCross, 0}, {kTick, 1}}) {
        game.back();
        game.wait(0.3);
        game.tap(answer);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(quits, expectedQuits);
    }
}

TEST_F(Dialogs, TheMoreButtonShowsTheCredits)
{
    game.wait(5);
    tapAndWait(game.where("more_button.png"));
    game.shot("dialog_credits");
    EXPECT_THAT(wording(), HasSubstr("Two Little Stars"));
    game.tap(kOnlyButton);
    EXPECT_FALSE(isOpen());
}

TEST_F(Dialogs, TheLevelButtonLeadsToTheMapByTouchAlone)
{
    game.openLevel(1);
    tapInPanel("level.png");
    game.shot("dialog_map");
    game.tap(kTick);
    EXPECT_EQ(game.scene(), "LevelScreen");
}

TEST_F(Dialogs, SharingSavesACopyAndSaysWhereOrThatItCouldNot)
{
    game.openLevel(1);
    tapInPanel("share.png");
    game.shot("dialog_share");
    tapAndWait(kTick);
    game.shot("dialog_saved");
    // The album starts out empty in a new temporary folder, so its first entry is the copy.
    const fs::path copy = *fs::directory_iterator(album);
    EXPECT_EQ(Image::load(copy).height, 1024);
    EXPECT_THAT(wording(), testing::AllOf(HasSubstr(copy.filename()), HasSubstr(album)));
    game.tap(kOnlyButton);

    fs::remove_all(album);
    // A plain file in the folder's place makes the second copy fail, even for a user who may write
    // anywhere.
    ASSERT_TRUE(replaceFile(album, "a file is in the way"));
    tapInPanel("share.png");
    tapAndWait(kTick);
    game.shot("dialog_not_saved");
    EXPECT_THAT(wording(), HasSubstr("could not be saved"));
}

TEST(Album, TwoCopiesInOneSecondAreBothKept)
{
    const host::TemporaryFolder folder;
    const auto save = [&](const char* bytes) {
        EXPECT_TRUE(replaceFile(folder.path() / "picture", bytes));
        // Both saves get the same time, so the second has to find another name.
        return host::saveDatedCopy(folder.path() / "picture", folder.path(), 1'800'000'000).value();
    };
    const fs::path first = save("first"), second = save("second");
    // The time is 15 January 2027, 08:00 UTC. In western time zones it is still the 14th, so the
    // last digit is left out.
    EXPECT_THAT(first.filename().string(), HasSubstr("2027-01-1"));
    EXPECT_EQ(readFile(first), "first");
    EXPECT_EQ(readFile(second), "second");
}

}  // namespace
}  // namespace game
