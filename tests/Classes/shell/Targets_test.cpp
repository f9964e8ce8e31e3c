// Each button and character of the menu, the map and the settings panel takes a tap anywhere on the middle third of
// what is drawn of it: the middle itself and the corners of the middle third, as a child aims, and near its edges. A
// tap clearly beside what is drawn, 25 units past it on each side, is refused.
#include "tests/support/Aim.h"

namespace game {
namespace {

struct Target {
    const char* name;                       ///< Its picture, or its skeleton's file.
    std::function<void(Play&)> open;        ///< Brings it on the screen, ready for a tap.
    std::function<bool(Play&)> taken;       ///< After the tap and a short wait.
    std::function<Node&(Play&)> node = {};  ///< Where it isn't the topmost of its name.
    /// The title and the mother take taps in a fixed area around their figures, wider than what is drawn.
    Rect givenArea = {};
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
    {"Main_Screen_Title.json",
     menu,
     [](Play& game) { return tapped(game, "Main_Screen_Title.json"); },
     {},
     {60, 750, 600, 300}},
    {"Main_Screen_Character.json",
     menu,
     [](Play& game) { return tapped(game, "Main_Screen_Character.json"); },
     {},
     {105.5, 32.5, 250, 740}},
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

class Targets : public testing::TestWithParam<Target> {
protected:
    struct Drawn {
        std::vector<Vec2> aims;       ///< Its middle third.
        std::vector<Vec2> nearEdges;  ///< 6 units into the ink, from each side, level with its middle.
        std::array<Vec2, 4> beside;   ///< Clearly beside it.
    };

    /// Where a child aims on what is drawn of it, and the points clearly beside it, found while the game runs.
    Drawn drawn() const
    {
        Play game;
        target().open(game);
        const Ink ink = game.ink(target().node ? target().node(game) : game.find(target().name));
        std::vector<Vec2> nearEdges;
        const Vec2 middle = ink.box.centre();
        for (const Vec2 side : besideOf(ink, 0)) {
            const Vec2 inwards = (middle - side) / distance(middle, side);
            for (float in = 0; in < distance(middle, side); ++in)
                if (const Vec2 point = side + inwards * (in + 6);
                    ink.covers(side + inwards * in) && ink.covers(point)) {
                    nearEdges.push_back(point);
                    break;
                }
        }
        return {ink.aims(), nearEdges, besideOf(ink)};
    }

    const Target& target() const { return GetParam(); }

    bool tapTakes(Vec2 point) const
    {
        Play game;
        target().open(game);
        game.forget();
        game.tap(point);
        game.wait(0.5);
        return target().taken(game);
    }
};

TEST_P(Targets, TakeATapOnTheMiddleThirdOfWhatIsDrawn)
{
    const std::vector<Vec2> aims = drawn().aims;
    ASSERT_FALSE(aims.empty());
    for (const Vec2 aim : aims)
        EXPECT_TRUE(tapTakes(aim)) << "a tap at " << testing::PrintToString(aim);
}

TEST_P(Targets, TakeATapNearTheEdgesOfWhatIsDrawn)
{
    const std::vector<Vec2> nearEdges = drawn().nearEdges;
    ASSERT_EQ(nearEdges.size(), 4u) << "nothing drawn level with its middle";
    for (const Vec2 aim : nearEdges)
        EXPECT_TRUE(tapTakes(aim)) << "a tap at " << testing::PrintToString(aim);
}

TEST_P(Targets, RefuseATapClearlyBesideWhatIsDrawn)
{
    int tried = 0;
    constexpr Rect kWindow{0, 0, 768, 1024};
    for (const Vec2 beside : drawn().beside) {
        if (!kWindow.contains(beside) || target().givenArea.contains(beside))
            continue;
        ++tried;
        EXPECT_FALSE(tapTakes(beside)) << "a tap at " << testing::PrintToString(beside);
    }
    EXPECT_GT(tried, 0) << "no side of it lies in the window";
}

INSTANTIATE_TEST_SUITE_P(Shell, Targets, testing::ValuesIn(kTargets), [](const auto& info) {
    std::string name = info.param.name;
    name.resize(name.find('.'));
    return name;
});

}  // namespace
}  // namespace game
