/*
 * Holds the ink measurement to what the engine knows of its nodes: a picture's ink must stay
 * within its box, give or take a unit, and be gone once the node is hidden, and a slot's ink must
 * be part of its character's.
 */
#include "tests/support/Play.h"

#include "host/headless/NodeInfo.h"

namespace game {
namespace {

// The map's level panels: a picture with clear corners, one of them half covered by the next panel.
TEST(Ink, IsWhereAPictureShowsAndNotWhereItsBoxIsClearOrCovered)
{
    Play game;
    game.openMap();
    game.wait(0.5);
    Node& button = game.find("Level_Next.png");
    const Rect box = host::boxInWindow(button);
    const Ink ink = game.ink(button);

    EXPECT_TRUE(ink.box.hasArea());
    EXPECT_GE(ink.box.x, box.x - 1);
    EXPECT_LE(ink.box.right(), box.right() + 1);
    EXPECT_GE(ink.box.y, box.y - 1);
    EXPECT_LE(ink.box.top(), box.top() + 1);
    EXPECT_TRUE(ink.covers(ink.box.centre()));
    EXPECT_FALSE(ink.covers({box.x - 5, box.y - 5}));
    EXPECT_FALSE(ink.aims().empty());
    for (Vec2 aim : ink.aims())
        EXPECT_TRUE(ink.middleThird().contains(aim) && ink.covers(aim));
    EXPECT_TRUE(button.isVisible());

    // The lambda hides the button just before it is measured, and the button stays hidden.
    const Ink hidden = [&] {
        button.setVisible(false);
        return game.ink(button);
    }();
    EXPECT_FALSE(hidden.box.hasArea());
    EXPECT_TRUE(hidden.aims().empty());
}

TEST(Ink, OfASlotIsThatPartOfTheCharacterAlone)
{
    Play game;
    game.wait(4.6);
    Skeleton& mother = game.character("Main_Screen_Character.json");
    const Ink whole = game.ink(mother);
    const Ink face = game.ink(mother, "Face");
    EXPECT_TRUE(face.box.hasArea());
    // The overlap equals the face's box only if the face lies wholly inside the character.
    EXPECT_TRUE(whole.box.overlap(face.box) == face.box);
    // Ink of the whole figure instead of the slot would fail here.
    EXPECT_LT(face.box.height * 3, whole.box.height);
    EXPECT_EQ(mother.slotAlpha("Face"), 1);
}

}  // namespace
}  // namespace game
