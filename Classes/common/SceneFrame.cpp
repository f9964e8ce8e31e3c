#include "Classes/common/SceneFrame.h"

#include <algorithm>
#include <array>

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

namespace {

// Far enough past the window's nearest edge that nothing held, with the reach a tool has beside the finger, lies over
// anything there is to touch.
Vec2 offTheWindow(Vec2 point)
{
    constexpr float kBeyond = 400;
    const Vec2 size = windowSize();
    const std::array<std::pair<float, Vec2>, 4> edges{{{point.x, {-kBeyond, point.y}},
                                                       {size.x - point.x, {size.x + kBeyond, point.y}},
                                                       {point.y, {point.x, -kBeyond}},
                                                       {size.y - point.y, {point.x, size.y + kBeyond}}}};
    return std::ranges::min(edges, {}, &std::pair<float, Vec2>::first).second;
}

}  // namespace

TouchListener* listenToPlayer(Layer& screen, Vec2& touchPoint)
{
    const auto bind = [&screen, &touchPoint](auto handler) {
        return [&screen, &touchPoint, handler](const Touch& touch) {
            touchPoint = screen.toLocal(touch.point);
            return (screen.*handler)(touch);
        };
    };
    screen.listenForKeys([&screen](Key key) { screen.onKeyReleased(key); });
    // A cancelled touch is an abandoned gesture: the finger leaves the window and lifts out there, so that what it held
    // goes back as from any drop away from every target, its sounds stop, and nothing is applied.
    const auto abandon = [&screen, &touchPoint, moved = bind(&Layer::onTouchMoved),
                          ended = bind(&Layer::onTouchEnded)](const Touch& touch) {
        const Vec2 away = offTheWindow(touch.point);
        moved(Touch{touch.finger, away, touch.point});
        ended(Touch{touch.finger, away, away});
    };
    return screen.listenForTouches({.began = bind(&Layer::onTouchBegan),
                                    .moved = bind(&Layer::onTouchMoved),
                                    .ended = bind(&Layer::onTouchEnded),
                                    .cancelled = abandon});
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
