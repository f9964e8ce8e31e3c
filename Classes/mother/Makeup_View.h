// Level 2: the mother's make-up. Her face is a stack of pictures, one for each feature.
//
// The bar at the bottom pages through eleven categories. A category opens its list at the side, and an item picked
// there flies to her face. The level is complete when every category has been used once.
#pragma once

#include "Classes/common/SceneFrame.h"

namespace game {

class Makeup_View : public Layer {
public:
    static constexpr int kCategoryCount = 11;

    static Ref<Scene> createScene();

private:
    bool init() override;
    void addFace();
    void addItemList(int category);
    void addBar();

    bool onTouchBegan(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    void nextPage();
    void previousPage();
    void leavePage(Sprite& arrow, int step, float exitX);
    void Next_Tap();
    void Prev_Tap();
    void enterPage(float entryX);

    bool isOnButton(int category) const;
    void switchCategory(int category);
    void SetScroll(int category);

    void onListEvent(const ListPick& pick);
    void SetMakeup(int tag);
    void checkCompletion();
    Sprite& layerOf(int category) const;
    std::vector<Vec2> targetsOf(int category) const;

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;  ///< Also the busy lock.

    Sprite* eyeBackSprite = nullptr;
    Sprite* eyeBallSprite = nullptr;
    Sprite* faceSprite = nullptr;
    Sprite* eyeShadowSprite = nullptr;
    Sprite* eyeLineSprite = nullptr;
    Sprite* eyeLashSprite = nullptr;
    Sprite* eyeBrowSprite = nullptr;
    Sprite* lipsSprite = nullptr;
    Sprite* blushSprite = nullptr;
    Sprite* necklaceSprite = nullptr;
    Sprite* noseRingSprite = nullptr;
    Sprite* hairSprite = nullptr;
    Sprite* earringSprite = nullptr;
    Sprite* hairFrontSprite = nullptr;

    Sprite* sidePanel = nullptr;
    Numbered<ListView*, kCategoryCount> itemLists;

    Layer* barLayer = nullptr;
    Sprite* barBack = nullptr;
    Numbered<Sprite*, kCategoryCount> categoryThumbs;
    Sprite* nextArrow = nullptr;
    Sprite* prevArrow = nullptr;

    int pageNo = 1;
    int currentCategory = 0;  ///< The one whose list is open; 0 until the first opens.
    Numbered<bool, kCategoryCount> doneFlags;
    bool completeShown = false;
};

}  // namespace game
