// What every screen of the game is built on. A screen is a Layer with a static `createScene()`, whose `init()` builds
// all its nodes and ends with `listenToPlayer`.
//
// The design canvas is stretched over the whole frame, so the window is always 768 x 1024 units with the screen's layer
// at its origin, and nothing needs scaling to the device.
//
// A busy lock is a delay run on a node, usually the background: `lock(*bgSprite, 0.3)`, then `bgSprite->isBusy()`.
#pragma once

#include "Classes/common/Routes.h"

namespace game {

class Setting_panel;

/// A scene whose only child is a newly built layer of the class; it stays empty if the build fails.
template <class Screen>
Ref<Scene> makeScene(const char* name)
{
    auto scene = std::make_shared<Scene>(name);
    if (const Ref<Layer> screen = std::make_shared<Screen>(); screen->init())
        scene->add(screen);
    return scene;
}

Setting_panel* addSettingPanel(Layer& screen, int z = 10);
Sprite* addBackground(Layer& screen, const std::string& picture);

/// Binds the screen's touch and key handlers. Each touch is stored in `touchPoint` before its handler runs, whichever
/// finger it is. A cancelled touch moves off the window and lifts there.
TouchListener* listenToPlayer(Layer& screen, Vec2& touchPoint);

/// If it is the back key: stops all effects, clicks, and changes to that scene at once.
void leaveOnBackKey(Key key, routes::Route destination);

inline void lock(Node& node, double seconds)
{
    node.run(delay(seconds));
}

/// Plays "tap.mp3", the sound of a button.
void playTap();

/// The debug line that most screens write when a finger lifts.
void logPoint(Vec2 point);

}  // namespace game
