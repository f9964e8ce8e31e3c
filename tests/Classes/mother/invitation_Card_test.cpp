#include "tests/playthroughs/invitation_Card.h"

#include "engine/input/Input.h"
#include "engine/widget/TextBox.h"

namespace game {
namespace {

using namespace invitation;

struct Invitation : testing::Test {
    Invitation() { game.openLevel(4); }

    Node& firstSticker()
    {
        openStep(game, kStickers);
        return placeSticker(game, 1);
    }

    Play game;
    const Vec2 centre = windowCentre();
};

TEST_F(Invitation, IsPlayedToItsEnd)
{
    decorate(game);
    addStickers(game);
    EXPECT_EQ(LevelNo, 4) << "the text is not done yet";
    playInvitation(game);
    game.back();
    EXPECT_EQ(game.scene(), "LevelScreen");
}

TEST_F(Invitation, EveryOptionAppliesOnceAndATitleComesInBlack)
{
    const std::array<std::pair<const char*, const char*>, 4> families{
        {{"Inv_Paper_Thumb_%d.png", "Inv_Paper_%d.png"},
         {"Inv_Pattern_Thumb_%d.png", "Inv_Paper_Pattern_%d.png"},
         {"Inv_Corner_Thumb_%d.png", "Inv_Corners_%d.png"},
         {"Inv_Title_Thumb_%d.png", "Inv_Title_%d.png"}}};
    for (int option : {1, 5, 4, 3, 2}) {
        for (Step step : {kPaper, kPattern, kCorners, kTitle}) {
            const auto [thumb, layer] = families[step - 1];
            openStep(game, step);
            game.forget();
            game.tap(game.where(numbered(thumb, option)));
            game.tap(game.where(numbered(thumb, option)));
            EXPECT_EQ(game.heard("tap.mp3"), 1);
            EXPECT_TRUE(game.sees(numbered(layer, option)));
        }
        EXPECT_EQ(game.find(numbered("Inv_Title_%d.png", option)).colour(), kBlack);
        EXPECT_EQ(game.sees("Inv_Title_img4.png"), option == 4);
        EXPECT_EQ(game.sees("Inv_Title_img5.png"), option == 5);
        tapColour(game, 2);
        game.wait(2);
        game.shot(numbered("invitation_design_%d", option));
    }
}

TEST_F(Invitation, AQuickChangeOfStepLeavesNoOptionBehindAndLocksTheButtons)
{
    game.tap(game.where("Inv_Paper_Thumb_3.png"));
    game.tap(game.where("Inv_Main_thumb_2.png"));
    game.tap(game.where("Inv_Main_thumb_3.png"));
    game.wait(1);
    EXPECT_FALSE(game.sees("Inv_Paper_Thumb_3.png"));
    EXPECT_EQ(game.find("Inv_Main_thumb_Press_2.png").opacity(), 254);
}

TEST_F(Invitation, TheEditorShutsOutAllElseAndClosingItKeepsTheText)
{
    const std::string greeting = cardText(game).text();
    const Node& sticker = firstSticker();
    const Vec2 settings = game.where("setting.png");
    EXPECT_EQ(input().focused(), nullptr);
    openStep(game, kText);

    game.forget();
    game.tap(settings);
    game.drag(centre, {500, 600});
    openStep(game, kPaper);
    EXPECT_EQ(game.heard("tap.mp3"), 0);
    EXPECT_EQ(sticker.position(), centre);

    for (int words = 0; words < 60; ++words)
        input().typeText(" Bébé");
    EXPECT_EQ(countCharacters(input().focused()->text()), 300);
    game.shot("invitation_editor_full");
    game.tap(game.where("Txt_close.png"));
    EXPECT_EQ(cardText(game).text(), greeting);
    EXPECT_EQ(input().focused(), nullptr);
    EXPECT_TRUE(game.sees("setting.png"));

    openStep(game, kText);
    EXPECT_EQ(input().focused()->text(), greeting);
    for (size_t left = countCharacters(greeting); left > 0; --left)
        input().eraseCharacter();
    game.tap(game.where("Txt_Done.png"));
    EXPECT_EQ(cardText(game).text(), "");

    openStep(game, kText);
    game.back();
    EXPECT_EQ(input().focused(), nullptr);
}

TEST_F(Invitation, AStickerOffThePaperFadesAndIsThrownAway)
{
    const Node& sticker = firstSticker();
    const Rect paper = game.find("Inv_Paper_1.png").box();
    const Vec2 clearCorner{paper.right() - 3, paper.top() - 3};
    game.press(centre);
    game.move(clearCorner);
    EXPECT_EQ(sticker.opacity(), 150);
    game.move({600, 300});
    game.move({600, 220});
    EXPECT_EQ(sticker.position(), (Vec2{600, 300}));
    EXPECT_EQ(sticker.opacity(), 255);

    game.move(clearCorner);
    game.lift();
    EXPECT_FALSE(game.sees("Inv_Sticker_1.png"));
    EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 1);
}

TEST_F(Invitation, TheTopStickerIsPickedAndOnlyTheSelectedOnesBadgeDeletes)
{
    const Node& lower = firstSticker();
    const Vec2 lowerBadge = game.where("Stiker_close.png");
    const Node& upper = placeSticker(game, 2);
    game.drag(centre, {600, 400});
    EXPECT_EQ(upper.position(), (Vec2{600, 400}));
    EXPECT_EQ(lower.position(), centre);

    game.tap(lowerBadge);
    game.wait(0);
    ASSERT_TRUE(game.sees("Inv_Sticker_1.png"));
    EXPECT_EQ(game.seen("Stiker_close.png").size(), 1);
    game.tap(lowerBadge);
    EXPECT_FALSE(game.sees("Inv_Sticker_1.png"));
    EXPECT_TRUE(game.sees("Inv_Sticker_2.png"));
}

TEST_F(Invitation, TwoFingersScaleWithinBoundsAndTurn)
{
    const Node& sticker = firstSticker();
    game.press(centre);
    game.press(centre - Vec2{0, 100}, 1);
    game.move(centre - Vec2{0, 110}, 1);
    game.move(centre + Vec2{0, 10});
    EXPECT_NEAR(sticker.scale().x, 1.2, 0.001) << "each move counts once";
    EXPECT_NEAR(game.find("Stiker_close.png").scale().x, 1 / 1.2, 0.001);

    game.move(centre + Vec2{-200, 10}, 1);
    EXPECT_NEAR(sticker.scale().x, 1.2, 0.001) << "it would have grown too large";
    EXPECT_NEAR(sticker.rotation(), 90, 0.01);

    game.lift(1);
    game.move({500, 600});
    EXPECT_EQ(sticker.position(), centre);
}

TEST_F(Invitation, ACancelledFingerIsNeverReadAndTheNextLiftEndsTheGesture)
{
    const Node& sticker = firstSticker();
    for (int nextFinger : {0, 1}) {
        game.press(centre);
        game.cancel();
        game.press({500, 700}, nextFinger);
        game.slide({560, 680}, nextFinger);
        game.lift(nextFinger);
        EXPECT_EQ(sticker.position(), centre);
        EXPECT_EQ(sticker.scale(), Scale(1));
        EXPECT_EQ(sticker.rotation(), 0);
    }
    game.drag(centre, {500, 400});
    EXPECT_EQ(sticker.position(), (Vec2{500, 400}));
}

}  // namespace
}  // namespace game
