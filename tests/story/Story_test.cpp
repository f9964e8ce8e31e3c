// The whole game as a child plays it: from start-up through every level in order, by touches alone, going on each
// time by the level-complete panel and the map.
#include "tests/playthroughs/Babby_Bath.h"
#include "tests/playthroughs/Baby_CareHome.h"
#include "tests/playthroughs/Baby_Check.h"
#include "tests/playthroughs/Baby_Dressup.h"
#include "tests/playthroughs/Baby_Food.h"
#include "tests/playthroughs/Cardle_Decoration.h"
#include "tests/playthroughs/Makeup_View.h"
#include "tests/playthroughs/Mom_Checkup.h"
#include "tests/playthroughs/Mom_Food.h"
#include "tests/playthroughs/Packing_View.h"
#include "tests/playthroughs/Play_Main.h"
#include "tests/playthroughs/Sleep_View.h"
#include "tests/playthroughs/Spa_View.h"
#include "tests/playthroughs/Toy_Makeing.h"
#include "tests/playthroughs/Toy_Play.h"
#include "tests/playthroughs/invitation_Card.h"

namespace game {
namespace {

using Playthrough = void (*)(Play&);

const std::array<Playthrough, kLevelCount> kStory{
    playSpa,                // 1
    playMakeup,             // 2
    playMom_Food,           // 3
    playInvitation,         // 4
    playPacking_View,       // 5
    playMom_Checkup,        // 6
    playBaby_Check,         // 7
    playCardle_Decoration,  // 8
    playBaby_CareHome,      // 9
    playBaby_Food,          // 10
    playBabby_Bath,         // 11
    playToy_Play,           // 12
    playBaby_Dressup,       // 13
    playToy_Makeing,        // 14
    playPlay_Main,          // 15
    playSleep_View,         // 16
};

/// The panel's level button asks for the back dialog, whose tick is the back key.
void goOnByThePanel(Play& game)
{
    game.forget();
    game.tap(game.where("level.png"));
    EXPECT_EQ(game.heard("OpenKeyBackDialog"), 1);
    game.back();
    game.waitUntil([&] { return game.scene() == "LevelScreen"; });
}

TEST(Story, IsPlayedFromStartUpThroughEveryLevelByTouchesAlone)
{
    Play game;
    game.openMap();
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(LevelNo, level);
        game.openLevel(level);
        kStory[level - 1](game);
        goOnByThePanel(game);
    }
    EXPECT_EQ(audio().music(), "Science_Bg_Music.mp3") << "the map brings the game's music back after the lullaby";
}

}  // namespace
}  // namespace game
