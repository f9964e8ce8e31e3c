/*
 * Plays the check-up from whichever tool's turn it is, which is read from the thumbs each time and
 * not remembered here. A tool is picked up, rubbed along its path until the turn moves on, and let
 * go. The cuff takes a second stage: once it lies on the arm, its bulb is tapped until it comes
 * off. The state of the table is checked once, before play goes on.
 */
#include "tests/playthroughs/Mom_Checkup.h"

namespace game {
namespace checkup {

namespace {

struct Use {
    const char* thumb;
    std::vector<Vec2> path;  ///< Of the finger.
};

// Looked up by tool number, so the entries must keep the order of the Tool enum.
const Numbered<Use, 9> kUses{{{
    {"Mom_Thermometer_thumb.png", {{554, 822}, {556, 824}}},
    {"Mom_ice_bag_thumb.png", {{384, 940}, {386, 942}}},
    {"Mom_Tissue_Paper_thumb.png", {{345, 870}, {415, 870}, {415, 780}, {345, 780}}},
    {"Mom_Stethoscope_Thumb.png", {{312, 557}, {314, 559}}},
    {"Mom_Medicine_Box.png", {{384, 757}, {386, 759}}},
    {"Mom_Water_glass_thumb.png", {{384, 757}, {386, 759}}},
    {"Mom_blood_pressure_thumb.png", {{608, 486}, {610, 488}}},
    {"Mom_Gel_Thumb.png", {{500, 490}, {560, 490}}},
    {"Mom_Ultrasound_thumb.png", {{500, 345}, {560, 345}}},
}}};

bool isCuffOnArm(const Play& game)
{
    // An opacity of 254, not 255, marks the cuff as being on the arm.
    return std::ranges::any_of(game.all("Mom_blood_pressure_use1.png"),
                               [](Node* cuff) { return cuff->opacity() == 254; });
}

void use(Play& game, int tool)
{
    const auto isDone = [&] { return currentTool(game) > tool; };
    // If play is joined with the cuff already on, there is nothing to pick up and only the pumping
    // is left.
    if (!isCuffOnArm(game)) {
        pickUp(game, tool);
        // The cuff can land before the turn moves on, so its landing must end the rubbing too.
        apply(game, tool, [&] { return isDone() || isCuffOnArm(game); });
        game.lift();
    }
    for (int pumps = 0; pumps < 9 && isCuffOnArm(game); ++pumps) {
        game.tap(kBulb);
        game.wait(0.6);
    }
    game.waitUntil(isDone);
}

}  // namespace

Node& thumb(const Play& game, int tool)
{
    return *game.all(kUses[tool].thumb).at(0);
}

int currentTool(const Play& game)
{
    for (int tool = kThermometer; tool <= kProbe; ++tool)
        if (thumb(game, tool).opacity() >= 254)
            return tool;
    // No thumb is lit either before the first turn or after the last. A probe thumb still left of
    // the screen means the former.
    return thumb(game, kProbe).x() < 0 ? kThermometer : kBirth;
}

void pickUp(Play& game, int tool)
{
    const Node& wanted = thumb(game, tool);
    game.waitUntil([&] { return wanted.opacity() == 255 && wanted.isVisible() && wanted.x() > 150; });
    game.press(Play::where(wanted));
}

void apply(Play& game, int tool, const std::function<bool()>& until)
{
    game.rub(kUses[tool].path, until);
}

void playUpTo(Play& game, int tool)
{
    // use() returns only when the turn has passed its tool, so each round moves on by at least
    // one.
    while (currentTool(game) < tool)
        use(game, currentTool(game));
}

void expectShownAsItIs(const Play& game)
{
    const int current = currentTool(game);
    for (int tool = kThermometer; tool <= kProbe; ++tool) {
        const Node& picked = thumb(game, tool);
        EXPECT_EQ(picked.opacity() == 255, tool == current) << "thumb " << tool << ", the turn of " << current;
        // Tools go in threes: in the turn of tool 5, thumbs 4 to 6 must be on the screen and the
        // other six off it.
        const bool inItsGroup = (tool - 1) / 3 == (current - 1) / 3 && current <= kProbe;
        EXPECT_EQ(Play::where(picked).x > 0 && Play::where(picked).x < windowSize().x, inItsGroup)
            << "thumb " << tool << ", the turn of " << current;
    }
    for (const char* tool :
         {"Mom_Thermometer_use.png", "Mom_ice_bag_use.png", "Mom_Tissue_Use.png", "Mom_Stethoscope_Use.png",
          "Mom_Water_Glass_Use.png", "Mom_Gel_Use.png", "Mom_Ultrasound-Machineuse.png"})
        EXPECT_FALSE(game.sees(tool)) << tool;
    EXPECT_FALSE(game.sees("Ring_Hint.plist"));
    EXPECT_EQ(game.sees("Inidication_hand.png"), isCuffOnArm(game));
    EXPECT_EQ(game.all("Ultrasound_Machine_use1.png").at(0)->x() > 0, current == kProbe) << "the turn of " << current;
}

}  // namespace checkup

void playMom_Checkup(Play& game)
{
    game.wait(4.5);  // Lets any tool that is at work finish.
    checkup::expectShownAsItIs(game);
    checkup::playUpTo(game, checkup::kBirth);
    game.expectLevelComplete(6);
}

}  // namespace game
