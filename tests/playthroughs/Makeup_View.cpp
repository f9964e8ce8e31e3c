/*
 * Puts a table of looks on the face, one category after another. For each look the bar is paged
 * until the category's button shows, the category is opened, and its list is scrolled to the item,
 * which is tapped. The flight that follows is then judged by its time, its sounds, the picture put
 * on and the point where the star tail ends. The sound counts cover a single look, because the
 * game is told to forget after the category opens and before the item is picked.
 */
#include "tests/playthroughs/Makeup_View.h"

namespace game {

namespace makeup {

void turnPage(Play& game, const char* arrow)
{
    game.tap(game.where(arrow));
    game.wait(0.55);
}

void openCategory(Play& game, const char* button)
{
    game.tap(game.where(button));
    game.wait(0.75);
}

void showCategory(Play& game, const char* button)
{
    // Back to the first page, then on until the button is there.
    constexpr int kPages = 4;
    // Going back stops when the button shows, when the arrow is no longer fully opaque, or after
    // four turns.
    for (int turns = 0; turns < kPages && !game.sees(button) && game.find("Panel_previous.png").opacity() == 255;
         ++turns)
        turnPage(game, "Panel_previous.png");
    // The bound ends the search even if the button never appears.
    for (int turns = 0; turns < kPages && !game.sees(button); ++turns)
        turnPage(game);
}

void pick(Play& game, const std::string& thumb)
{
    constexpr float kListX = 50, kListBottom = 350, kListTop = 750;
    const Node& item = *game.all(thumb).at(0);
    // The item is held by reference, so each round reads where the last drag left it. After six
    // drags it is tapped wherever it is.
    for (int drags = 0; drags < 6; ++drags) {
        const float y = Play::where(item).y;
        if (y >= kListBottom && y <= kListTop)
            break;
        // An item at y 300 is too low, so the finger moves up from 400 to 600; for one at 800 it
        // moves down from 600 to 400.
        const float up = y < kListBottom ? 200 : -200;
        game.drag({kListX, 500 - up / 2}, {kListX, 500 + up / 2});
        game.wait(1.2);
    }
    game.tap(game.where(thumb));
}

}  // namespace makeup

namespace {

struct Choice {
    const char* button;
    const char* thumb;
    const char* look;
    Vec2 target;
    double flightTime;
    // How many sparkle sounds to expect; only the earrings set it, to 2.
    int flights = 1;
};

const std::vector<Choice> kChoices{
    {"Mackup_Hair_Thumb.png", "Makeup_Hair_Thumb_4.png", "Makeup_Hair_4.png", {402.5, 851.5}, 0.5},
    {"Mackup_Eyeball.png", "Makeup_EyeBall_Thumb_1.png", "Makeup_Eye_Ball_2.png", {419, 631}, 0.5},
    {"Mackup_Eyelace_Thumb.png", "Makeup_EyeLash_Thumb_1.png", "Makeup_Eyelash_2.png", {418.5, 642.5}, 0.5},
    {"Mackup_Eye-shadow_Thumb.png", "Makeup_EyeShadow_Thumb_4.png", "Makeup_EyeShadow_5.png", {419, 640}, 0.5},
    {"Mackup_Eyeliner_Thumb.png", "Makeup_EyeLine_Thumb_1.png", "Makeup_Eyeline_2.png", {418.5, 642.5}, 0.5},
    {"Mackup_Eyebrow_Thumb.png", "Makeup_EyeBrow_Thumb_8.png", "Makeup_EyeBrow_9.png", {420, 685}, 0.5},
    {"Mackup_Blush_Thumb.png", "Makeup_Blush_Thumb_3.png", "Makeup_Blush4.png", {417, 547}, 0.5},
    {"Mackup_Lipstick_Thumb.png", "Makeup_Lipstik_Thumb_1.png", "Makeup_Lips2.png", {417, 505}, 0.3},
    {"Mackup_Necklace_Thumb.png", "Makeup_Necklace_Thumb_10.png", "Makeup_Necklace11.png", {422.8, 333}, 0.3},
    {"Machup_Earing_Thumb.png", "Makeup_Earing_Thumb_4.png", "Makeup_Earing_5.png", {588, 517}, 0.3, 2},
    {"Machup_Nosering_thumb.png", "Makeup_Nosering_Thumb_1.png", "Makeup_Nosering_2.png", {434, 562.5}, 0.3},
};

void apply(Play& game, const Choice& choice)
{
    SCOPED_TRACE(choice.look);
    makeup::showCategory(game, choice.button);
    makeup::openCategory(game, choice.button);
    game.forget();
    makeup::pick(game, choice.thumb);

    // The clock starts once pick() has returned, so the scrolling does not count as flight time.
    const double start = game.time();
    game.waitUntil([&] { return game.heard("object_tap_sparkle.mp3") == choice.flights; }, 1);
    EXPECT_NEAR(game.time() - start, choice.flightTime, 0.02);
    EXPECT_TRUE(game.sees(choice.look));
    // Only the last star tail is compared, which matters for a look with two flights.
    EXPECT_EQ(game.all("star_tails.plist").back()->position(), choice.target);
    EXPECT_EQ(game.heard("tap.mp3"), 1);
    EXPECT_EQ(game.heard("object_tap_sparkle.mp3"), choice.flights);
}

}  // namespace

namespace makeup {

void applyLooks(Play& game, size_t count)
{
    for (size_t n = 0; n < count && n < kChoices.size(); ++n) {
        apply(game, kChoices[n]);
        // With all eleven looks, this takes shots after the fourth and the eighth.
        if ((n + 1) % 4 == 0)
            game.shot("makeup_step_" + std::to_string(n + 1));
    }
}

}  // namespace makeup

void playMakeup(Play& game)
{
    game.wait(0.6);
    game.shot("makeup_start");
    makeup::applyLooks(game, kChoices.size());
    // The hair's front is a picture of its own that the table does not name, so apply() has not
    // checked it.
    EXPECT_TRUE(game.sees("Makeup_Hair_Front_4.png"));
    game.expectLevelComplete(2);
    game.wait(1.5);
    game.shot("makeup_complete");
}

}  // namespace game
