// The whole game in a test's hands: fingers to play it with, and eyes and ears on what a child would see and hear.
//
// A finger outside the window, and any missing file, slot or animation, fails the test.
#pragma once

#include <gtest/gtest.h>

#include "Classes/common/GameState.h"
#include "Classes/common/Toolkit.h"
#include "host/headless/HeadlessGame.h"
#include "tests/support/Printers.h"

namespace game {

/// What of a thing a child sees on the screen: the pixels that change when it is taken away.
struct Ink {
    int width = 0, height = 0;
    std::vector<bool> pixels;  ///< Bottom row first, like the window's units.
    Rect box;                  ///< Around all of them; without area when nothing shows.

    bool covers(Vec2 point) const;

    /// The middle third of the box on each axis.
    Rect middleThird() const;

    /// Where a child aims: the middle of the box and the corners of its middle third, those of them on the ink.
    std::vector<Vec2> aims() const;
};

class Play {
public:
    /// Starts at the main menu.
    explicit Play(uint32_t seed = 1) : Play(host::HeadlessOptions{.seed = seed}) {}
    explicit Play(const host::HeadlessOptions& options) : headless(options) {}
    ~Play();

    // Getting about, by touch.

    /// From the main menu.
    void openMap();

    /// From the main menu or the map, until the level's fade is over.
    void openLevel(int level);
    void back() { input().releaseKey(Key::Back); }

    // Time.

    void wait(double seconds) { headless.wait(seconds); }
    double time() const { return headless.time(); }

    /// Frame by frame. Throws, and so ends the test, if the condition doesn't come true in time.
    void waitUntil(const std::function<bool()>& condition, double atMost = 15);

    // Fingers. Only moving takes time: a frame for each move.

    void press(Vec2 point, int finger = 0);
    void lift(int finger = 0);
    void cancel(int finger = 0) { input().touchCancel(finger); }
    void tap(Vec2 point, int finger = 0);

    /// One move, straight there.
    void move(Vec2 point, int finger = 0);

    /// Many small moves.
    void slide(Vec2 point, int finger = 0);

    /// Press, slide and lift.
    void drag(Vec2 from, Vec2 to);

    /// Slides the pressed finger round and round the points until the condition holds. Throws if it doesn't in time.
    void rub(const std::vector<Vec2>& points, const std::function<bool()>& until, double atMost = 60);

    // Looking. A node's name is its picture, its text, or its particle or JSON file.

    std::string scene() const { return stage().runningScene()->name(); }

    /// All of that name in drawing order, hidden ones too.
    std::vector<Node*> all(std::string_view name) const;

    /// Those of them that can be seen: shown, not clear, not scaled to 0 and not outside the window.
    std::vector<Node*> seen(std::string_view name) const;
    bool sees(std::string_view name) const { return !seen(name).empty(); }

    /// The topmost that can be seen. Throws if there is none.
    Node& find(std::string_view name) const;

    /// The middle of a node, in the window.
    static Vec2 where(const Node& node);
    Vec2 where(std::string_view name) const { return where(find(name)); }

    /// Counted in drawing order.
    Skeleton& character(std::string_view json, size_t index = 0) const;

    /// Draws the frame and reads it there.
    Pixel pixel(Vec2 point) const;

    /// Where the node, with its children, shows on the screen now, what lies over it aside. Hides it for a moment.
    Ink ink(Node& node) const;

    /// Where those nodes show together, as one thing drawn in parts does.
    Ink ink(const std::vector<Node*>& nodes) const;

    /// Where the slot of the character shows. Sets its alpha to 0 for a moment, and then holds it at what it was.
    Ink ink(Skeleton& character, std::string_view slot) const;

    /// Draws the frame; and saves it as "<name>.png" in the folder that the environment variable SHOTS names, if set.
    void shot(const std::string& name) const;

    /// The row of buttons is out and its level button pulses. Lets no time pass.
    bool isLevelComplete() const;

    /// Waits for that, and checks that the map's selection has moved on from `level`.
    void expectLevelComplete(int level);

    // Listening.

    /// How often a sound or music file was started, or a host method asked for, since `forget`.
    int heard(std::string_view name);
    void forget();

    engine::Application& application() const { return headless.application(); }

private:
    void collectEvents();
    bool stepTowards(Vec2 point, int finger);

    host::HeadlessGame headless;
    std::map<int, Vec2> fingers;
    std::vector<Event> events;
};

}  // namespace game
