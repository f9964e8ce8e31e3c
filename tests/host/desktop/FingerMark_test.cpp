/*
 * Checks the mark drawn for the second finger that Ctrl adds to the mouse. handle() takes an SDL
 * event through Pointers and then shows the mark at the place Pointers gives, so mouse and key
 * events change the picture in one step. Pixels read before the first event serve as the bare
 * picture to compare with.
 */
#include "host/desktop/FingerMark.h"

#include "host/desktop/Pointers.h"
#include "tests/support/Play.h"

namespace game {
namespace {

// The window is as large as the game, so that a point in it is (x, 1024 - y) in design units.
struct SecondFinger : testing::Test {
    SecondFinger()
    {
        game.wait(4.6);
        pointers.setWindowSize({768, 1024});
    }

    void handle(SDL_Event event)
    {
        pointers.handle(event);
        pointers.deliver();
        mark.show(pointers.secondFingerAt());
    }

    void mouse(Uint32 type)
    {
        SDL_Event event{type};
        event.button.button = SDL_BUTTON_LEFT;
        // Window coordinates go downwards: y = 600 is 1024 - 600 = 424 in design units.
        std::tie(event.button.x, event.button.y) = std::pair(300, 600);
        handle(event);
    }

    void ctrl(Uint32 type)
    {
        SDL_Event event{type};
        // Carries the modifiers as they are after the event, so releasing the key reports none.
        event.key.keysym.mod = type == SDL_KEYDOWN ? KMOD_LCTRL : KMOD_NONE;
        handle(event);
    }

    Play game;
    host::Pointers pointers;
    host::FingerMark mark;
};

TEST_F(SecondFinger, IsMarkedWhereItRestsWhileCtrlIsHeld)
{
    constexpr Vec2 kMouse{300, 424}, kRests{460, 424};
    const Pixel bare = game.pixel(kRests), mouseBare = game.pixel(kMouse);
    mouse(SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(game.pixel(kRests), bare) << "one finger, no mark";
    ctrl(SDL_KEYDOWN);
    // Ends the test if the finger rests elsewhere, as the pixel checks below would then look at
    // the wrong point.
    ASSERT_EQ(pointers.secondFingerAt(), kRests);
    EXPECT_NE(game.pixel(kRests), bare);
    game.shot("second_finger");
    EXPECT_EQ(game.pixel(kMouse), mouseBare) << "the mouse's own finger needs no mark";

    ctrl(SDL_KEYUP);
    EXPECT_EQ(game.pixel(kRests), bare);
    // The mouse is still down, so the finger rests again until the release takes it away with Ctrl
    // held.
    ctrl(SDL_KEYDOWN);
    mouse(SDL_MOUSEBUTTONUP);
    EXPECT_EQ(game.pixel(kRests), bare) << "nothing rests while the mouse is up";
}

}  // namespace
}  // namespace game
