#include "tests/playthroughs/invitation_Card.h"

#include "engine/input/Input.h"

namespace game {

namespace invitation {

void openStep(Play& game, Step step)
{
    const std::string idle = numbered("Inv_Main_thumb_%d.png", step);
    game.tap(game.where(game.sees(idle) ? idle : numbered("Inv_Main_thumb_Press_%d.png", step)));
    game.wait(0.25);
}

Node& placeSticker(Play& game, int number)
{
    game.tap(game.where(numbered("Inv_Sticker_Thumb_%d.png", number)));
    game.wait(0);
    return game.find(numbered("Inv_Sticker_%d.png", number));
}

void tapColour(Play& game, size_t place)
{
    game.tap(Play::where(*game.seen("Color_borde.png").at(2 * place)));  // Each is a rim and its paint.
}

Label& cardText(Play& game)
{
    for (const Ref<Node>& node : game.find("invitation_card_bg.png").parent()->children())
        if (auto* text = dynamic_cast<Label*>(node.get()))
            return *text;
    throw std::runtime_error("The card has no text");
}

}  // namespace invitation

namespace {

using namespace invitation;

void pickOption(Play& game, Step step, const std::string& thumb, const std::string& layer)
{
    openStep(game, step);
    game.forget();
    game.tap(game.where(thumb));
    EXPECT_TRUE(game.sees(layer));
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    game.wait(1.5);
}

void decorate(Play& game)
{
    pickOption(game, kPaper, "Inv_Paper_Thumb_2.png", "Inv_Paper_2.png");
    pickOption(game, kPattern, "Inv_Pattern_Thumb_3.png", "Inv_Paper_Pattern_3.png");
    game.shot("invitation_pattern");
    pickOption(game, kCorners, "Inv_Corner_Thumb_5.png", "Inv_Corners_5.png");
    game.shot("invitation_corners");
    pickOption(game, kTitle, "Inv_Title_Thumb_4.png", "Inv_Title_4.png");
    EXPECT_TRUE(game.sees("Inv_Title_img4.png"));
    tapColour(game, 6);
    EXPECT_EQ(game.find("Inv_Title_4.png").colour(), (Colour{145, 36, 168}));
    game.shot("invitation_title");
}

void addStickers(Play& game)
{
    openStep(game, kStickers);
    for (const auto& [number, spot] : {std::pair{1, Vec2{350, 355}}, {2, Vec2{535, 355}}}) {
        const Node& sticker = placeSticker(game, number);
        game.drag(windowCentre(), spot);
        EXPECT_EQ(sticker.position(), spot);
    }
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), 2);
    game.wait(2);
    game.shot("invitation_stickers");
}

void write(Play& game)
{
    openStep(game, kText);
    input().typeText("!!");
    game.shot("invitation_editor");
    EXPECT_EQ(LevelNo, 4) << "the text is not done yet";
    game.tap(game.where("Txt_Done.png"));
    EXPECT_TRUE(cardText(game).text().ends_with("And bless the lady!!!"));
    tapColour(game, 7);
    EXPECT_EQ(cardText(game).textColour(), (Colour{231, 27, 88}));
}

}  // namespace

void playInvitation(Play& game)
{
    game.shot("invitation_start");
    decorate(game);
    addStickers(game);
    write(game);
    game.expectLevelComplete(4);
    game.shot("invitation_end");
}

}  // namespace game
