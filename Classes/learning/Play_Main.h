// Level 15, the learning hub: a playroom where the twin stands in the clothes chosen in dress-up, beside a ball that
// bounces when tapped. Four pictures open the alphabet, the colour jars, the shape board and colouring; each game comes
// back here. The button at the top rebuilds the hub for the other twin.
//
// The hub remembers which twin opened which game since the last visit to the level map. It is complete when it is built
// after both twins have opened all four.
#pragma once

#include "Classes/common/SceneFrame.h"
#include "Classes/common/Wardrobe.h"

namespace game {

class Play_Main : public Layer {
public:
    static Ref<Scene> createScene();

private:
    static constexpr int kGameCount = 4;
    /// In `isMin`: 1-4 the boy's visits, 5-8 the girl's, then whether completion has been shown.
    static constexpr int kCompletionMark = 2 * kGameCount + 1;

    bool init() override;
    void addTools();
    void addBaby();
    void Setting_Check();

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchMoved(const Touch&) override {}
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    void Scall_Action();
    void tapBall();
    bool tapSwitchButton();
    void tapGames();
    void gotonext();

    /// The twin that the hub was built for.
    const Twin twin = dressedTwin();

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;
    Layer* toolLayer = nullptr;
    Numbered<Sprite*, kGameCount> gameButtons{};
    Sprite* floatingDecor = nullptr;
    Skeleton* babySkeleton = nullptr;
    Sprite* ballSprite = nullptr;
    Sprite* ballShadow = nullptr;
    Sprite* switchButton = nullptr;
    int selectedGame = 0;
};

}  // namespace game
