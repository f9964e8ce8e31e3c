/*
 * Plays the cradle level in one of two ways, chosen by how the scene looks at the start. A fresh
 * scene is built, decorated and checked in detail, with pictures and exact expectations. Any other
 * scene has its popups closed, its missing cradles built and both cradles visited. Both ways end
 * with the room panel open, from which furnishRoom() makes one choice in each of seven categories
 * to complete the level.
 */
#include "tests/playthroughs/Cardle_Decoration.h"

namespace game {

namespace cradles {

void choose(Play& game, const std::string& picture)
{
    game.tap(game.where(picture));
    // Long enough for a popup or list to come to rest; a tap that follows sooner could miss its
    // target.
    game.wait(0.9);
}

void openCradle(Play& game, Vec2 cradle)
{
    game.tap(cradle);
    game.wait(0.35);
}

void fitPart(Play& game, int part)
{
    // Counted from 1: part 3 goes to (385, 441). The workshop must be open and the part still in
    // its list.
    game.drag(game.where(numbered("Cradle_Part_Thumb_%d.png", part)), kSnapSpots[part]);
}

void buildCradle(Play& game, Vec2 cradle)
{
    openCradle(game, cradle);
    for (const int part : {4, 3, 2, 1})
        fitPart(game, part);
    // Waits until the workshop has closed by itself after the fourth part.
    game.wait(2.3);
}

void chooseFrom(Play& game, Category category, const std::string& picture)
{
    // Tapping the category first is what brings its list up, so the picture can be found by the
    // second choose().
    choose(game, numbered("Cradel_Main_Icon_%d.png", category));
    choose(game, picture);
}

Node* placedSticker(Play& game, const std::string& picture)
{
    for (Node* node : game.seen(picture))
        if (!dynamic_cast<Button*>(node))
            return node;
    return nullptr;
}

}  // namespace cradles

namespace {

using namespace cradles;

void buildBoth(Play& game)
{
    openCradle(game, kCradleA);
    game.shot("cradle_workshop");
    // Another order than in buildCradle(), so that between them the parts are seen to fit in more
    // than one order.
    fitPart(game, 1);
    fitPart(game, 4);
    game.wait(0.2);
    game.shot("cradle_half_built");
    fitPart(game, 3);
    fitPart(game, 2);
    // One press sound for each of the four parts and one sparkle for the whole. The counts are
    // exact, so another step before this that plays either sound would break them.
    EXPECT_EQ(game.heard("button_pressed.mp3"), 4);
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), 1);
    // Together with the 0.4 s below this makes the same 2.3 s as in buildCradle(), split to take a
    // picture while the finished cradle still shows.
    game.wait(1.9);
    game.shot("cradle_built");
    game.wait(0.4);
    EXPECT_FALSE(game.sees("Cardle_Shadow.png"));

    openCradle(game, kCradleA);
    EXPECT_FALSE(game.sees("Fade_black.png")) << "decorating waits for the second cradle";
    EXPECT_EQ(game.seen("Inidication_hand.png").size(), 1u);
    game.shot("cradle_one_built");
    buildCradle(game, kCradleB);
    EXPECT_EQ(game.seen("Inidication_hand.png").size(), 2u);
}

void decorateBoth(Play& game)
{
    openCradle(game, kCradleA);
    // Paint is the category that is open at first, so the thumbnail is chosen without
    // chooseFrom().
    choose(game, "Cradle_Color_thumb_4.png");
    game.shot("cradle_painted");
    chooseFrom(game, Pattern, "Cradle_Mid_Thumb_1.png");
    chooseFrom(game, Pictures, "Cradle_Stiker_2.png");
    // A new picture sticker is grabbed at (384, 512) and moved 44 to the left and 12 down. Text
    // stickers are grabbed at (584, 512) instead.
    game.drag({384, 512}, {340, 500});
    chooseFrom(game, Texts, "Cradle_Stiker_Txt5.png");
    game.drag({584, 512}, {500, 498});
    game.shot("cradle_stickers");
    choose(game, "done_button.png");
    // The room panel must wait until the second cradle has been decorated too.
    EXPECT_FALSE(game.sees("Room_Dec_Panel.png"));

    openCradle(game, kCradleB);
    // Scrolls the list on the left, to bring the fifth colour within reach.
    game.drag({90, 400}, {90, 700});
    game.wait(0.5);
    choose(game, "Cradle_Color_thumb_5.png");
    chooseFrom(game, Pattern, "Cradle_Mid_Thumb_2.png");
    chooseFrom(game, Texts, "Cradle_Stiker_Txt2.png");
    game.drag({584, 512}, {520, 498});
    chooseFrom(game, Pictures, "Cradle_Stiker_4.png");
    game.shot("cradle_pictures");
    choose(game, "done_button.png");
    // The numbers of thumbnail and result differ: cradle A was given colour thumbnail 4 and shows
    // front 5.
    EXPECT_EQ(game.where("Main_Cradle_front_5.png"), kCradleA);
    EXPECT_EQ(game.where("Main_Cradle_Sit_3.png"), kCradleB);
    EXPECT_EQ(game.find("Rood_Dec_Icon_6.png").colour(), (Colour{43, 113, 214}));
    EXPECT_EQ(game.find("Rood_Dec_Icon_7.png").colour(), (Colour{209, 37, 171}));
    game.shot("cradle_room_panel");
}

/// The front of a cradle in the room, whatever its paint. Its opacity tells how far the cradle has come.
const Node& roomFront(const Play& game, Vec2 cradle)
{
    // Goes through all six paints, as the front's file changes with the colour. The position must
    // match the cradle's constant exactly.
    for (int colour = 1; colour <= 6; ++colour)
        for (const Node* front : game.all(numbered("Main_Cradle_front_%d.png", colour)))
            if (Play::where(*front) == cradle)
                return *front;
    throw std::runtime_error("no cradle at " + std::to_string(cradle.x));
}

bool isUnbuilt(const Play& game, Vec2 cradle)
{
    // An unbuilt cradle is drawn slightly see-through, at 220.
    return roomFront(game, cradle).opacity() == 220;
}

/// Closes whatever popup was left open: the reset dialog is answered, the cradle is built, the decorating is done.
void closePopups(Play& game)
{
    // Lets any movement under way finish before the screen is read.
    game.wait(1);
    // The dialog goes first, since Done is tapped further down and the dialog would be in its way.
    if (game.sees("Pop_cancle.png"))
        choose(game, "Pop_cancle.png");
    if (game.sees("Cardle_Shadow.png")) {
        for (int part = 1; part <= 4; ++part)
            if (game.sees(numbered("Cradle_Part_Thumb_%d.png", part)))
                fitPart(game, part);
        game.wait(2.3);
    }
    if (game.sees("done_button.png"))
        choose(game, "done_button.png");
}

/// Whatever was done before: the panel slides in at the Done of the second cradle opened.
void buildAndVisitBoth(Play& game)
{
    closePopups(game);
    // Both cradles must be built before either is visited, as a built one does not open for
    // decorating while the other is unbuilt. Hence two loops.
    for (const Vec2 cradle : {kCradleA, kCradleB})
        if (isUnbuilt(game, cradle))
            buildCradle(game, cradle);
    for (const Vec2 cradle : {kCradleA, kCradleB}) {
        openCradle(game, cradle);
        choose(game, "done_button.png");
    }
}

void furnishRoom(Play& game, bool fresh)
{
    // For each category, the thumbnail to tap and the picture that must then be seen in the room.
    const Numbered<std::pair<const char*, const char*>, 7> thumbsAndResults{{{
        {"Room_Dec_Wall_thumb4.png", "Room_dec_Wall4.png"},
        {"Room_Dec_Floor_thumb3.png", "Room_dec_Floor3.png"},
        {"Room_Dec_Carpet_thumb2.png", "Room_dec_Carpet2.png"},
        {"Room_Dec_Lamp_thumb3.png", "Room_dec_Lamp3.png"},
        {"Room_Dec_thumb2.png", "Room_dec_Demoration2.png"},
        {"Room_Jhumer_thumb1.png", "Room_dec_Jhumer1.png"},
        {"Room_Jhumer_thumb3.png", "Room_dec_Jhumer3.png"},
    }}};
    for (int category = 1; category <= 7; ++category) {
        const auto [thumb, result] = thumbsAndResults[category];
        if (fresh) {
            // Checked before each choice, the seventh included, so in a fresh scene the level may
            // not complete before the last category is done.
            EXPECT_EQ(LevelNo, 8);
        }
        const std::string icon = numbered("Rood_Dec_Icon_%d.png", category);
        // The icon's plain picture is missing while its category is the chosen one, and tapping is
        // then needless.
        if (game.sees(icon))  // Not the chosen category already.
            choose(game, icon);
        choose(game, thumb);
        EXPECT_TRUE(game.sees(result)) << result;
    }
    EXPECT_EQ(game.where("Room_dec_Jhumer3.png").x, 657.5);
}

}  // namespace

void playCardle_Decoration(Play& game)
{
    game.forget();
    // Must be read before anything is touched. The overlay is checked first, so a scene with an
    // open popup counts as not fresh at once, whatever its cradles look like.
    const bool fresh = !game.sees("Fade_black.png") && isUnbuilt(game, kCradleA) && isUnbuilt(game, kCradleB);
    if (fresh) {
        game.shot("cradle_start");
        buildBoth(game);
        decorateBoth(game);
    } else {
        buildAndVisitBoth(game);
    }
    // Needs the room panel, which either branch leaves open after the second Done.
    furnishRoom(game, fresh);
    game.expectLevelComplete(8);
    game.wait(2);
    if (fresh)
        game.shot("cradle_complete");
}

}  // namespace game
