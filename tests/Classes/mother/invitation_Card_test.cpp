#include "tests/playthroughs/invitation_Card.h"

#include "engine/input/Input.h"
#include "engine/widget/TextBox.h"
#include "host/headless/NodeInfo.h"
#include "tests/support/Aim.h"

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

// At its full size the longest text would run far out of its box, over the title and off the card.
TEST_F(Invitation, TheLongestTextIsSetSmallerToStayInItsBoxOnTheCard)
{
    const Ink paper = game.ink(game.find("Inv_Paper_1.png"));
    openStep(game, kText);
    for (size_t left = countCharacters(cardText(game).text()); left > 0; --left)
        input().eraseCharacter();
    for (int words = 0; words < 60; ++words)
        input().typeText("Bébé ");
    game.tap(game.where("Txt_Done.png"));
    ASSERT_EQ(countCharacters(cardText(game).text()), 300);
    game.wait(0.1);
    game.shot("invitation_longest_text");

    const Rect box = host::boxInWindow(cardText(game)), text = game.ink(cardText(game)).box;
    EXPECT_EQ(box.overlap(paper.box), box);
    EXPECT_EQ(text.overlap(box), text);
    EXPECT_GT(text.height, box.height * 0.75) << "it need not be set smaller than that";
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
    EXPECT_EQ(game.seen("Stiker_close.png").size(), 0);
    game.tap(centre);
    game.wait(0);
    EXPECT_EQ(game.seen("Stiker_close.png").size(), 1);
    game.tap(lowerBadge);
    EXPECT_FALSE(game.sees("Inv_Sticker_1.png"));
    EXPECT_TRUE(game.sees("Inv_Sticker_2.png"));
}

// Where stickers overlap, a press on what shows of the lower one through the clear corner of the upper one lifts the
// lower one, and a press where neither is drawn lifts none.
TEST_F(Invitation, AStickerIsPickedWhereItIsDrawnAndNotThroughTheClearCornerOfAnother)
{
    Node& lower = firstSticker();
    const Vec2 lowerSpot = centre - Vec2{110, 0};
    game.drag(centre, lowerSpot);
    Node& upper = placeSticker(game, 2);
    upper.childByTag(1)->setVisible(false);
    const Ink shown = game.ink(lower), upperInk = game.ink(upper);
    const Rect upperBox = host::boxInWindow(upper);
    std::vector<Vec2> through, bare;
    for (float x = upperBox.x + 2; x < upperBox.right(); x += 4)
        for (float y = upperBox.y + 2; y < upperBox.top(); y += 4) {
            if (shown.covers({x, y}) && lower.isUnder({x, y}))
                through.push_back({x, y});
            if (!lower.isUnder({x, y}) && !upperInk.covers({x, y}))
                bare.push_back({x, y});
            if (bare.size() > 3)
                bare.pop_back();
        }
    ASSERT_FALSE(through.empty()) << "the lower sticker does not show beside the upper one";
    ASSERT_FALSE(bare.empty()) << "the upper sticker has no clear corner";

    upper.childByTag(1)->setVisible(true);
    const Vec2 press = through[through.size() / 2];
    game.press(press);
    game.slide(press + Vec2{0, 150});
    game.lift();
    EXPECT_EQ(lower.position(), (press + Vec2{0, 150})) << "pressed at " << testing::PrintToString(press);
    EXPECT_EQ(upper.position(), centre);

    game.press(bare.front());
    game.slide(bare.front() + Vec2{0, -150});
    game.lift();
    EXPECT_EQ(upper.position(), centre) << "pressed at " << testing::PrintToString(bare.front());
}

// Low on the card a sticker is drawn over the title colours: a touch on what is drawn of it must lift it, not tint the
// title; a touch on a colour that shows through the sticker's clear corner still tints it.
TEST_F(Invitation, AStickerDrawnOverTheTitleColoursIsPickedUpThere)
{
    Node& sticker = firstSticker();
    const Vec2 low{300, 265};
    game.drag(centre, low);
    ASSERT_EQ(sticker.opacity(), 255) << "it should lie on the card";
    openStep(game, kTitle);

    Node& badge = *sticker.childByTag(1);
    badge.setVisible(false);
    const Ink drawn = game.ink(sticker);
    badge.setVisible(true);
    const Rect stickerBox = host::boxInWindow(sticker);
    std::optional<Vec2> over, beside;  // The middle of a colour button, or a corner of its middle third.
    const Node* besidePaint = nullptr;
    const std::vector<Node*> rimsAndPaints = game.seen("Color_borde.png");
    for (size_t rim = 0; rim + 1 < rimsAndPaints.size(); rim += 2) {
        const Rect box = host::boxInWindow(*rimsAndPaints[rim]);
        const Rect middle{box.x + box.width / 3, box.y + box.height / 3, box.width / 3, box.height / 3};
        for (Vec2 point : {box.centre(), Vec2{middle.x, middle.y}, Vec2{middle.right(), middle.y},
                           Vec2{middle.x, middle.top()}, Vec2{middle.right(), middle.top()}}) {
            if (!over && drawn.covers(point))
                over = point;
            if (!beside && stickerBox.contains(point) && !drawn.covers(point))
                beside = point, besidePaint = rimsAndPaints[rim + 1];
        }
    }
    ASSERT_TRUE(over && beside) << "the sticker does not lie over the colours as expected";

    game.tap(*beside);
    EXPECT_EQ(game.find("Inv_Title_1.png").colour(), besidePaint->colour());
    game.tap({750, 600});  // Nothing is selected.
    game.forget();
    game.press(*over);
    game.slide(*over + Vec2{0, 200});
    game.lift();
    EXPECT_EQ(sticker.position(), (*over + Vec2{0, 200})) << "pressed at " << testing::PrintToString(*over);
    EXPECT_EQ(game.find("Inv_Title_1.png").colour(), besidePaint->colour());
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

// A cancel abandons the gesture: the sticker lies as it did when it was picked up, nothing is thrown away, and the
// fingers still down from it press nothing when they lift.
TEST_F(Invitation, ACancelledGestureLeavesTheStickerAsItLayAndItsOtherFingersPressNothing)
{
    Node& sticker = firstSticker();
    openStep(game, kPaper);
    const Vec2 spot{450, 600}, paperThumb = game.where("Inv_Paper_Thumb_3.png");
    game.drag(centre, spot);
    game.forget();

    game.press(spot);
    game.slide({740, 600});
    ASSERT_EQ(sticker.opacity(), 150);
    game.cancel();
    EXPECT_EQ(sticker.position(), spot);
    EXPECT_EQ(sticker.opacity(), 255);
    EXPECT_EQ(game.heard("Dustbeen_move.mp3"), 0);

    for (bool cancelTheFirst : {false, true}) {
        game.press(spot);
        game.press(spot - Vec2{0, 100}, 1);
        game.move(spot - Vec2{30, 95}, 1);
        game.move(spot - Vec2{60, 90}, 1);
        ASSERT_NE(sticker.rotation(), 0);
        game.cancel(cancelTheFirst ? 0 : 1);
        EXPECT_EQ(sticker.scale(), Scale(1));
        EXPECT_EQ(sticker.rotation(), 0);
        const int left = cancelTheFirst ? 1 : 0;
        game.slide(paperThumb, left);
        game.lift(left);
        EXPECT_EQ(sticker.position(), spot);
        EXPECT_FALSE(game.sees("Inv_Paper_3.png")) << "a finger of the gesture picked a paper";
    }

    // A pinch ended by a lift: the other finger is spent too.
    game.press(spot);
    game.press(spot - Vec2{0, 100}, 1);
    game.lift();
    game.slide(paperThumb, 1);
    game.lift(1);
    EXPECT_FALSE(game.sees("Inv_Paper_3.png"));

    // A finger that holds nothing moves no sticker, and the next drag moves it as usual.
    game.press({740, 300}, 1);
    game.press(spot);
    game.move({740, 310}, 1);
    EXPECT_EQ(sticker.position(), spot);
    game.slide({500, 400});
    EXPECT_EQ(sticker.position(), (Vec2{500, 400}));
    game.lift();
    game.lift(1);
    game.tap(paperThumb);
    EXPECT_TRUE(game.sees("Inv_Paper_3.png"));
}

// Each round taps every button and option at one point of its drawing, near its middle or near an edge, and drags a
// sticker by one point of it onto one point of the middle of the drawn card.
class InvitationAims : public Invitation, public testing::WithParamInterface<size_t> {
protected:
    // The middle of the drawing, a corner of its middle third, or a point near one of its edges, even where that is as
    // pale as what lies behind it, like the middle of a paper's thumbnail.
    Vec2 aimAt(Node& node)
    {
        const Ink drawn = game.ink(node);
        std::vector<Vec2> aims = aimsWithin(drawn);
        for (Vec2 nearEdge : nearEdgesOf(drawn))
            aims.push_back(nearEdge);
        return aims.at(GetParam());
    }

    void tapAt(Node& node)
    {
        game.tap(aimAt(node));
        game.wait(0.25);
    }

    // Each colour button is a rim with the paint inside it: the second of each pair. Those whole in view.
    std::vector<Node*> paints()
    {
        std::vector<Node*> found;
        const std::vector<Node*> seen = game.seen("Color_borde.png");
        for (size_t paint = 1; paint < seen.size(); paint += 2)
            if (Play::where(*seen[paint]).x < 640)
                found.push_back(seen[paint]);
        return found;
    }

    // Without its close badge, which has a target of its own.
    Ink stickerInk(Node& sticker)
    {
        Node& badge = *sticker.childByTag(1);
        badge.setVisible(false);
        const Ink ink = game.ink(sticker);
        badge.setVisible(true);
        return ink;
    }
};

TEST_P(InvitationAims, EveryButtonAndOptionTakesATapOnItsDrawingAndTheCardAStickerOnItsMiddle)
{
    const Ink card = game.ink(game.find("Inv_Paper_1.png"));
    for (Step step : {kPattern, kCorners, kTitle, kStickers, kPaper}) {
        tapAt(game.find(numbered("Inv_Main_thumb_%d.png", step)));
        EXPECT_TRUE(game.sees(numbered("Inv_Main_thumb_Press_%d.png", step))) << "step " << step;
    }
    const std::array<std::pair<const char*, const char*>, 4> families{
        {{"Inv_Paper_Thumb_%d.png", "Inv_Paper_%d.png"},
         {"Inv_Pattern_Thumb_%d.png", "Inv_Paper_Pattern_%d.png"},
         {"Inv_Corner_Thumb_%d.png", "Inv_Corners_%d.png"},
         {"Inv_Title_Thumb_%d.png", "Inv_Title_%d.png"}}};
    for (Step step : {kPaper, kPattern, kCorners, kTitle}) {
        openStep(game, step);
        for (int option = 1; option <= 5; ++option) {
            const auto [thumb, layer] = families[step - 1];
            tapAt(game.find(numbered(thumb, option)));
            EXPECT_TRUE(game.sees(numbered(layer, option))) << numbered(thumb, option);
        }
    }
    for (Node* paint : paints()) {
        tapAt(*paint);
        EXPECT_EQ(game.find("Inv_Title_5.png").colour(), paint->colour());
    }

    openStep(game, kStickers);
    for (int number = 1; number <= 5; ++number) {
        tapAt(game.find(numbered("Inv_Sticker_Thumb_%d.png", number)));
        ASSERT_TRUE(game.sees(numbered("Inv_Sticker_%d.png", number))) << "sticker button " << number;
    }
    Node& sticker = game.find("Inv_Sticker_5.png");
    game.forget();
    const Ink drawnSticker = stickerInk(sticker);
    std::vector<Vec2> grips = drawnSticker.aims();  // Its middle, or near an edge.
    for (Vec2 nearEdge : nearEdgesOf(drawnSticker))
        if (drawnSticker.covers(nearEdge))
            grips.push_back(nearEdge);
    ASSERT_FALSE(grips.empty());
    const Vec2 grip = grips[GetParam() % grips.size()];
    game.press(grip);
    EXPECT_EQ(game.heard("tap.mp3"), 1) << "the sticker was not picked up at " << testing::PrintToString(grip);
    const Vec2 middleFromFinger = stickerInk(sticker).box.centre() - grip;
    game.slide(game::aimAt(card, GetParam()) - middleFromFinger);
    game.lift();
    game.wait(0.1);
    EXPECT_TRUE(game.sees("Inv_Sticker_5.png"));
    EXPECT_EQ(sticker.opacity(), 255);
    tapAt(*sticker.childByTag(1));
    EXPECT_FALSE(game.sees("Inv_Sticker_5.png")) << "its close badge did not take the tap";

    openStep(game, kText);
    tapAt(game.find("Txt_close.png"));
    EXPECT_FALSE(game.sees("Txt_close.png"));
    for (Node* paint : paints()) {
        tapAt(*paint);
        EXPECT_EQ(cardText(game).textColour(), paint->colour());
    }
    tapAt(game.find("Inv_Main_thumb_Press_6.png"));
    tapAt(game.find("Txt_Done.png"));
    EXPECT_FALSE(game.sees("Txt_Done.png"));
}

// A tap clearly beside a button, an option, a colour, the editor's buttons or a close badge, 25 units past its drawing
// where no other target lies, does nothing.
TEST_F(Invitation, NothingTakesATapClearlyBesideItsDrawing)
{
    std::vector<Rect> targets;  // All that a tap may take in the step under test.
    const auto clearOfAll = [&](Vec2 point) {
        return Rect::of(windowSize()).contains(point) &&
               std::ranges::none_of(targets, [&](const Rect& box) { return box.contains(point); });
    };
    // Those of the nodes whose middle lies in the box are tried; all of them are targets.
    const auto besideEach = [&](const std::vector<Node*>& all, const std::function<void(Node&, Vec2)>& expectNothing,
                                Rect within = Rect::of(windowSize())) {
        targets.clear();
        std::vector<Node*> nodes;
        for (Node* node : all) {
            targets.push_back(host::boxInWindow(*node));
            if (within.contains(Play::where(*node)))
                nodes.push_back(node);
        }
        size_t tried = 0;
        for (Node* node : nodes)
            for (Vec2 beside : besideOf(game.ink(*node)))
                if (clearOfAll(beside)) {
                    expectNothing(*node, beside);
                    ++tried;
                }
        EXPECT_GT(tried, 0u);
    };
    const auto expectNoSound = [&](Node& node, Vec2 beside) {
        game.forget();
        game.tap(beside);
        game.wait(0.25);
        EXPECT_EQ(game.heard("tap.mp3"), 0)
            << host::nameOf(node) << " took a tap at " << testing::PrintToString(beside);
    };

    const auto stepButtons = [&] {
        std::vector<Node*> steps;
        for (int step = kPaper; step <= kText; ++step)
            for (const char* look : {"Inv_Main_thumb_%d.png", "Inv_Main_thumb_Press_%d.png"})
                if (game.sees(numbered(look, step)))
                    steps.push_back(&game.find(numbered(look, step)));
        return steps;
    };
    besideEach(stepButtons(), expectNoSound);
    openStep(game, kPattern);  // So that the first is live.
    besideEach(stepButtons(), expectNoSound);
    openStep(game, kPaper);

    std::vector<Node*> papers;
    for (int option = 1; option <= 5; ++option)
        papers.push_back(&game.find(numbered("Inv_Paper_Thumb_%d.png", option)));
    besideEach(papers, expectNoSound);

    openStep(game, kText);
    besideEach({&game.find("Txt_Done.png"), &game.find("Txt_close.png")}, [&](Node& button, Vec2 beside) {
        game.tap(beside);
        EXPECT_TRUE(game.sees("Txt_Done.png"))
            << host::nameOf(button) << " took a tap at " << testing::PrintToString(beside);
    });
    game.tap(game.where("Txt_close.png"));

    openStep(game, kTitle);
    besideEach(game.seen("Color_borde.png"),
               [&](Node&, Vec2 beside) {
                   const Colour before = game.find("Inv_Title_1.png").colour();
                   game.tap(beside);
                   EXPECT_EQ(game.find("Inv_Title_1.png").colour(), before)
                       << "a colour took a tap at " << testing::PrintToString(beside);
               },
               {85, 0, 555, 1024});  // Those whole in the strip's view.

    openStep(game, kStickers);
    Node& sticker = placeSticker(game, 1);
    game.drag(centre, {450, 600});
    game.tap(game.where("Inv_Sticker_1.png"));
    Node& badge = *sticker.childByTag(1);
    ASSERT_TRUE(badge.isVisible());
    targets = {host::boxInWindow(sticker)};
    for (Vec2 beside : besideOf(game.ink(badge)))
        if (clearOfAll(beside)) {
            game.tap(beside);
            EXPECT_TRUE(game.sees("Inv_Sticker_1.png")) << "the badge took a tap at " << testing::PrintToString(beside);
            game.tap(game.where("Inv_Sticker_1.png"));
        }
}

// A sticker let go with its middle just inside an edge of the drawn card stays; one let go with its middle 25 units
// beside it is thrown away. The card's left edge lies by the step buttons, and below it the stickers don't follow.
TEST_F(Invitation, TheCardKeepsAStickerToItsDrawnEdgesAndNoneBesideThem)
{
    const Ink card = game.ink(game.find("Inv_Paper_1.png"));
    const Rect box = card.box;
    openStep(game, kStickers);
    for (Vec2 inside : nearEdgesOf(card, 20)) {  // Inside its pinked rim.
        ASSERT_TRUE(card.covers(inside)) << testing::PrintToString(inside);
        Node& kept = placeSticker(game, 2);
        game.press(centre);
        game.slide(inside);
        game.lift();
        EXPECT_EQ(kept.scale(), Scale(1)) << "thrown away with its middle at " << testing::PrintToString(inside);
        game.tap({384, 1000});  // Nothing is selected.
    }
    for (Vec2 off : {Vec2{box.right() + 25, box.centre().y}, Vec2{box.centre().x, box.top() + 25}}) {
        Node& thrown = placeSticker(game, 3);
        game.press(centre);
        game.slide(off);
        game.lift();
        EXPECT_EQ(thrown.scale(), Scale(0)) << "kept with its middle at " << testing::PrintToString(off);
    }
}

INSTANTIATE_TEST_SUITE_P(OnePointOfEachTargetARound, InvitationAims, testing::Range<size_t>(0, 9));

}  // namespace
}  // namespace game
