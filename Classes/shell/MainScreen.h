// The main menu: the title, the waving mother, and the play, sound, music and more buttons.
//
// Each time it is built the story starts over: level 1 is selected and the twins' clothes are forgotten.
#pragma once

#include "Classes/common/SceneFrame.h"

namespace game {

class MainScreen : public Layer {
public:
    static Ref<Scene> createScene();

private:
    bool init() override;
    void addCharacters();
    void addButtons();

    bool onTouchBegan(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    void tapTitle();
    void tapPlay();
    void tapToggle(Sprite& toggle, bool& muted);
    void tapCharacter();
    void tapMore();
    static void GotoMore();

    void queueCharacterIdles();
    void showMuteFlags();

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Sprite* bgSprite = nullptr;
    Skeleton* titleSkeleton = nullptr;
    Skeleton* characterSkeleton = nullptr;
    Sprite* playButton = nullptr;
    Sprite* playIcon = nullptr;
    Sprite* musicToggle = nullptr;
    Sprite* soundToggle = nullptr;
    Sprite* moreButton = nullptr;
};

}  // namespace game
