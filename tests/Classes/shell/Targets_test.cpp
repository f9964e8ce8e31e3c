// Each button and character of the menu, the map and the settings panel takes a tap anywhere on the middle third of
// what is drawn of it: the middle itself and the corners of the middle third, as a child aims.
#include "tests/support/Play.h"

namespace game {
namespace {

struct Target {
    const char* name;                       ///< Its picture, or its skeleton's file.
    std::function<void(Play&)> open;        ///< Brings it on the screen, ready for a tap.
    std::function<bool(Play&)> taken;       ///< After the tap and a short wait.
    std::function<Node&(Play&)> node = {};  ///< Where it isn't the topmost of its name.
};

void menu(Play& game)
{
    game.wait(4.6);
}

void map(Play& game)
{
    game.openMap();
    game.wait(0.3);
}

void mapOnLevel2(Play& game)
{
    map(game);
    game.tap(game.where("Level_Next.png"));
    game.wait(0.3);
}

void panel(Play& game)
{
    game.openLevel(1);
}

void unfoldedPanel(Play& game)
{
    panel(game);
    game.tap(game.where("setting.png"));
    game.wait(1.1);
}

bool tapped(Play& game, const char* skeleton)
{
    return game.character(skeleton).animation() == "Tap";
}

const Target kTargets[]{
    {"Main_Screen_Title.json", menu, [](Play& game) { return tapped(game, "Main_Screen_Title.json"); }},
    {"Main_Screen_Character.json", menu, [](Play& game) { return tapped(game, "Main_Screen_Character.json"); }},
    {"play_button.png", menu, [](Play& game) { return game.heard("buttonHint.mp3") == 1; }},
    {"sound_on.png", menu, [](Play&) { return isSoundOnOff; }},
    {"music_on.png", menu, [](Play&) { return isMusicOnOff; }},
    {"more_button.png", menu, [](Play& game) { return game.heard("moreApps") == 1; }},

    {"Level_Next.png", map, [](Play&) { return LevelNo == 2; }},
    {"Setting_Back.png", mapOnLevel2, [](Play&) { return LevelNo == 1; }},
    {"home.png", map, [](Play& game) { return game.scene() == "MainScreen"; }},
    {"main_thumb_panel.png", map, [](Play& game) { return game.heard("Particle.mp3") == 1; },
     [](Play& game) -> Node& { return *game.find("LevelMain_Thumb_1.png").parent(); }},

    {"setting.png", panel, [](Play& game) { return game.sees("share.png"); }},
    {"level.png", unfoldedPanel, [](Play& game) { return game.heard("OpenKeyBackDialog") == 1; }},
    {"sound.png", unfoldedPanel, [](Play&) { return isSoundOnOff; }},
    {"musicon.png", unfoldedPanel, [](Play&) { return isMusicOnOff; }},
    {"share.png", unfoldedPanel, [](Play& game) { return game.heard("ShowShareDailog") == 1; }},
};

void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

class Targets : public testing::TestWithParam<Target> {};

TEST_P(Targets, TakeATapOnTheMiddleThirdOfWhatIsDrawn)
{
    const Target& target = GetParam();
    const std::vector<Vec2> aims = [&] {
        Play game;
        target.open(game);
        return game.ink(target.node ? target.node(game) : game.find(target.name)).aims();
    }();
    ASSERT_FALSE(aims.empty());
    for (const Vec2 aim : aims) {
        Play game;
        target.open(game);
        game.forget();
        game.tap(aim);
        game.wait(0.5);
        EXPECT_TRUE(target.taken(game)) << "a tap at " << testing::PrintToString(aim);
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, Targets, testing::ValuesIn(kTargets), [](const auto& info) {
    std::string name = info.param.name;
    name.resize(name.find('.'));
    return name;
});

}  // namespace
}  // namespace game
