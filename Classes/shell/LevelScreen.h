// The level map: the sixteen levels as a row of pictures, centred on `LevelNo`.
//
// Each time it is built it clears what the dress-up scene and the learning hub remember of a visit, and brings back the
// game's music after bedtime.
#pragma once

#include <map>

#include "Classes/common/GameState.h"
#include "Classes/common/SceneFrame.h"

namespace game {

class LevelScreen : public Layer {
public:
    static Ref<Scene> createScene();

private:
    bool init() override;
    static void forgetLastVisit();
    void addPanels();

    bool onTouchBegan(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    void pressArrow(Sprite& arrow, int step);
    void pressHome();
    void tapPanel(Sprite& panel);
    void showSelection();
    static void GotoPlay();

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Sprite* bgSprite = nullptr;
    Numbered<Sprite*, kLevelCount> levelPanels;
    Sprite* nextArrow = nullptr;
    Sprite* prevArrow = nullptr;
    Sprite* homeButton = nullptr;
    std::map<int, int> pressedLevel;  ///< By finger: the level centred when it pressed, 0 if the press was refused.
    bool levelChosen = false;
};

}  // namespace game
