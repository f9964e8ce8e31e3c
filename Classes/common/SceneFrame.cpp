#include "Classes/common/SceneFrame.h"

#include "Classes/common/Setting_panel.h"

namespace game {

Setting_panel* addSettingPanel(Layer& screen, int z)
{
    Setting_panel* panel = screen.add(std::make_shared<Setting_panel>(), {.z = z});
    panel->init();
    return panel;
}

Sprite* addBackground(Layer& screen, const std::string& picture)
{
    return screen.add(sprite(picture), {.at = windowCentre()});
}

TouchListener* listenToPlayer(Layer& screen, Vec2& touchPoint)
{
    const auto bind = [&screen, &touchPoint](auto handler) {
        return [&screen, &touchPoint, handler](const Touch& touch) {
            touchPoint = screen.toLocal(touch.point);
            return (screen.*handler)(touch);
        };
    };
    screen.listenForKeys([&screen](Key key) { screen.onKeyReleased(key); });
    return screen.listenForTouches({.began = bind(&Layer::onTouchBegan),
                                    .moved = bind(&Layer::onTouchMoved),
                                    .ended = bind(&Layer::onTouchEnded)});
}

void leaveOnBackKey(Key key, routes::Route destination)
{
    if (key != Key::Back)
        return;
    audio().stopAllEffects();
    playTap();
    stage().replace(destination());
}

void playTap()
{
    audio().play("tap.mp3");
}

void logPoint(Vec2 point)
{
    logDebug("Vec2(%0.2f,%0.2f)", point.x, point.y);
}

}  // namespace game
