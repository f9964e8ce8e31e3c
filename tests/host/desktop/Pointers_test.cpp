/*
 * Checks how SDL mouse, key and finger events turn into touches in design coordinates when the
 * window is wider than the design. Each event goes through handle() and deliver(), the scene's
 * touch listener updates the map of fingers that are down, and the test compares that map.
 * Successive calls of after() build on each other, because the pointers and the map last for the
 * whole test.
 */
#include "host/desktop/Pointers.h"

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Pointing : EngineTest {
    // The frame is 300 x 400, between margins of 100.
    Pointing()
    {
        stage().setDesignSize({768, 1024});
        pointers.setWindowSize({500, 400});
        scene->listenForTouches({.began = [this](const Touch& t) { return down.emplace(t.finger, t.point).second; },
                                 .moved = [this](const Touch& t) { down[t.finger] = t.point; },
                                 .ended = [this](const Touch& t) { down.erase(t.finger); }});
    }

    /// Where the fingers are after the event.
    std::vector<Vec2> after(const SDL_Event& event)
    {
        pointers.handle(event);
        pointers.deliver();
        std::vector<Vec2> points;
        for (const auto& [finger, point] : down)
            points.push_back(point);
        return points;
    }

    static SDL_Event mouse(Uint32 type, int x, int y)
    {
        SDL_Event event{type};
        event.button.button = SDL_BUTTON_LEFT;
        // SDL_Event is a union, so the position is written through both views and one helper
        // serves button and motion events.
        std::tie(event.button.x, event.button.y) = std::tie(event.motion.x, event.motion.y) = std::tie(x, y);
        return event;
    }

    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x)
    {
        SDL_Event event{type};
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        return event;
    }

    host::Pointers pointers;
    // Ordered by finger number, which gives ElementsAre a stable order.
    std::map<int, Vec2> down;
};

TEST_F(Pointing, TheMouseIsOneFingerInsideTheFrameAndCtrlAddsAnother)
{
    // Across, (175 - 100) / 300 * 768 = 192. Window y runs down and design y runs up, so 100 of
    // 400 from the top becomes 768 of 1024.
    EXPECT_THAT(after(mouse(SDL_MOUSEBUTTONDOWN, 175, 100)), ElementsAre(Vec2(192, 768)));
    SDL_Event ctrl{SDL_KEYDOWN};
    ctrl.key.keysym.mod = KMOD_LCTRL;
    after(ctrl);
    // The mouse is held to the frame's corner, while the second finger stays where Ctrl put it, at
    // 192 + 160 = 352.
    EXPECT_THAT(after(mouse(SDL_MOUSEMOTION, 20, 900)), ElementsAre(Vec2(0, 0), Vec2(352, 768)));
    EXPECT_THAT(after(mouse(SDL_MOUSEBUTTONUP, 20, 900)), ElementsAre());
}

TEST_F(Pointing, ATouchScreenGivesManyFingers)
{
    after(finger(SDL_FINGERDOWN, 77, 0.2));
    after(finger(SDL_FINGERDOWN, 78, 0.8));
    // A finger's x is a share of the whole window, margins included: 0.5 * 500 = 250 is the middle
    // of the frame, and 0.8 * 500 = 400 is its right edge, 768.
    EXPECT_THAT(after(finger(SDL_FINGERMOTION, 77, 0.5)), ElementsAre(Vec2(384, 1024), Vec2(768, 1024)));
    EXPECT_THAT(after(finger(SDL_FINGERUP, 77, 0.5)), ElementsAre(Vec2(768, 1024)));
}

}  // namespace
}  // namespace engine
