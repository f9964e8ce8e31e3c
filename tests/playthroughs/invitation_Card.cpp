/*
 * Makes an invitation card by touch: paper, pattern, corners, title, stickers and text, with
 * checks on what the card then shows. `playInvitation` first checks that the scene is consistent,
 * then closes an open editor and clears stickers off the step buttons, because the later steps
 * need those buttons. `openStep` leads into a step, and `pickOption` handles the four that offer
 * five options.
 */
#include "tests/playthroughs/invitation_Card.h"

#include "engine/input/Input.h"
#include "host/headless/NodeInfo.h"

namespace game {

namespace invitation {

void openStep(Play& game, Step step)
{
    const std::string idle = numbered("Inv_Main_thumb_%d.png", step);
    // A button shows one of two pictures, idle or pressed, so the pressed one is looked for when
    // the idle one is not in view.
    game.tap(game.where(game.sees(idle) ? idle : numbered("Inv_Main_thumb_Press_%d.png", step)));
    game.wait(0.25);
}

Node& placeSticker(Play& game, int number)
{
    const std::string thumb = numbered("Inv_Sticker_Thumb_%d.png", number);
    const Node& button = *game.all(thumb).at(0);
    // A drag pulls the strip 500 to the right. The thumbnail's place is read again before another
    // drag, and four drags are the limit.
    for (int drags = 0; drags < 4 && Play::where(button).x < 60; ++drags) {  // Back towards the start of the strip.
        game.drag({200, 75}, {700, 75});
        game.wait(1);
    }
    game.tap(Play::where(button));
    game.wait(0);
    return game.find(numbered("Inv_Sticker_%d.png", number));
}

void tapColour(Play& game, size_t place)
{
    // Two pictures per colour mean that place 7 is entry 14; `at` throws if fewer are in view.
    game.tap(Play::where(*game.seen("Color_borde.png").at(2 * place)));  // Each is a rim and its paint.
}

Label& cardText(Play& game)
{
    // The text is found as the first label among the background's siblings, which keeps the
    // editor's own text out of it.
    for (const Ref<Node>& node : game.find("invitation_card_bg.png").parent()->children())
        if (auto* text = dynamic_cast<Label*>(node.get()))
            return *text;
    throw std::runtime_error("The card has no text");
}

}  // namespace invitation

namespace {

using namespace invitation;

/// Picks the option, or the one after it if the card shows that already: picking it again would do nothing.
int pickOption(Play& game, Step step, const char* thumbs, const char* layers, int option)
{
    if (game.sees(numbered(layers, option)))
        option = option % 5 + 1;
    openStep(game, step);
    // Forgotten after the step is opened, so that the one tap sound counted below belongs to the
    // option.
    game.forget();
    game.tap(game.where(numbered(thumbs, option)));
    EXPECT_TRUE(game.sees(numbered(layers, option)));
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    game.wait(1.5);
    // The caller needs the option really picked, as `decorate` does to find the title's picture
    // and colour.
    return option;
}

void write(Play& game)
{
    openStep(game, kText);
    input().typeText("!!");
    game.shot("invitation_editor");
    game.tap(game.where("Txt_Done.png"));
    // Two of the three marks are the ones just typed, so the text must have ended in "lady!"
    // before.
    EXPECT_TRUE(cardText(game).text().ends_with("And bless the lady!!!"));
    tapColour(game, 7);
    EXPECT_EQ(cardText(game).textColour(), (Colour{231, 27, 88}));
}

}  // namespace

namespace invitation {

void decorate(Play& game)
{
    pickOption(game, kPaper, "Inv_Paper_Thumb_%d.png", "Inv_Paper_%d.png", 2);
    pickOption(game, kPattern, "Inv_Pattern_Thumb_%d.png", "Inv_Paper_Pattern_%d.png", 3);
    game.shot("invitation_pattern");
    pickOption(game, kCorners, "Inv_Corner_Thumb_%d.png", "Inv_Corners_%d.png", 5);
    game.shot("invitation_corners");
    const int title = pickOption(game, kTitle, "Inv_Title_Thumb_%d.png", "Inv_Title_%d.png", 4);
    EXPECT_TRUE(game.sees(numbered("Inv_Title_img%d.png", title)));
    tapColour(game, 6);
    EXPECT_EQ(game.find(numbered("Inv_Title_%d.png", title)).colour(), (Colour{145, 36, 168}));
    game.shot("invitation_title");
}

void addStickers(Play& game)
{
    openStep(game, kStickers);
    for (const auto& [number, spot] : {std::pair{1, Vec2{350, 355}}, {2, Vec2{535, 355}}}) {
        const Node& sticker = placeSticker(game, number);
        // A new sticker is picked up at the middle of the window, so the first must be moved away
        // before the second is placed.
        game.drag(windowCentre(), spot);
        EXPECT_EQ(sticker.position(), spot);
    }
    // Counted from the last `forget`, which in the playthrough is the one made for the title in
    // `decorate`.
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), 2);
    game.wait(2);
    game.shot("invitation_stickers");
}

void clearStepButtons(Play& game)
{
    constexpr float kColumnRight = 140;
    constexpr Vec2 kCardMiddle{438, 578};
    // One sticker is moved per pass and the search is then made anew, since moving one may change
    // which others are in the way. After 20 moves it gives up quietly.
    for (int moves = 0; moves < 20; ++moves) {
        const Node* inTheWay = nullptr;
        for (int number = 1; number <= 10; ++number)
            for (const Node* sticker : game.seen(numbered("Inv_Sticker_%d.png", number)))
                if (host::boxInWindow(*sticker).x < kColumnRight)
                    inTheWay = sticker;
        if (!inTheWay)
            return;
        game.drag(Play::where(*inTheWay), kCardMiddle);
    }
}

void expectShownAsItIs(const Play& game)
{
    std::vector<int> current;
    for (int step = kPaper; step <= kText; ++step)
        if (game.sees(numbered("Inv_Main_thumb_Press_%d.png", step)))
            current.push_back(step);
    // This has to end the function on failure, because `current[0]` is read below.
    ASSERT_EQ(current.size(), 1u);
    const std::array families{"Inv_Paper_Thumb_%d.png", "Inv_Pattern_Thumb_%d.png", "Inv_Corner_Thumb_%d.png",
                              "Inv_Title_Thumb_%d.png"};
    // In the sticker and text steps no family matches the current step, so all twenty thumbnails
    // must have a scale of 0.
    for (int step = kPaper; step <= kTitle; ++step)
        for (int option = 1; option <= 5; ++option)
            EXPECT_EQ(game.all(numbered(families[step - 1], option)).at(0)->scale(), Scale(step == current[0] ? 1 : 0))
                << numbered(families[step - 1], option) << " in step " << current[0];
    EXPECT_LE(game.seen("Stiker_close.png").size(), 1u);
    for (int number = 1; number <= 10; ++number)
        for (const Node* sticker : game.seen(numbered("Inv_Sticker_%d.png", number))) {
            EXPECT_EQ(sticker->opacity(), 255) << "a sticker off the card was kept";
            // The badge undoes its sticker's scale: on a sticker at 2 it must be at 0.5.
            EXPECT_NEAR(sticker->childByTag(1)->scale().x * sticker->scale().x, 1, 0.001);
        }
    const bool editing = game.all("Fade_black.png").at(0)->opacity() != 0;
    EXPECT_EQ(game.sees("Txt_Done.png") && game.sees("Txt_close.png"), editing);
    // The editor may be open in the text step alone.
    EXPECT_TRUE(!editing || current[0] == kText);
}

}  // namespace invitation

void playInvitation(Play& game)
{
    game.wait(0.3);
    expectShownAsItIs(game);
    game.shot("invitation_start");
    // Small hands may have left the text open, or stickers over the step buttons, where a touch picks them up.
    if (game.sees("Txt_close.png"))
        game.tap(game.where("Txt_close.png"));
    // The editor is shut by now, so that these drags reach the stickers on the card.
    clearStepButtons(game);
    decorate(game);
    addStickers(game);
    write(game);
    game.expectLevelComplete(4);
    game.shot("invitation_end");
}

}  // namespace game
