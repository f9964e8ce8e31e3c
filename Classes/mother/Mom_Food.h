// Level 3, the mother's meal. Four menus put fruit, juice, coconuts and dishes on her plate, and the child carries them
// to her mouth. A juice has to be made first, in the juice maker, while this scene waits beneath it.
//
// The level is finished when she has had something from each of the four menus.
#pragma once

#include "Classes/common/SceneFrame.h"

namespace game {

class Mom_Food : public Layer {
public:
    static Ref<Scene> createScene();

private:
    enum Category { kFruits = 1, kJuices, kCoconuts, kDishes };
    static constexpr int kMenuCount = 4;

    bool init() override;
    void addMother();
    void addTable();
    void addList(int category);

    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    // The menus.
    void tapMenus();
    void switchMenu(int category);
    void SetScroll(int category);
    void onListEvent(int category, const ListPick& pick);

    // The plate.
    void SetPlat(int category, int n);
    void clearPlate();
    Sprite* serve(const std::string& picture, Vec2 offset, int tag, int z = 0);
    void serveFruit(int n);
    void serveJuice(int n);
    void serveCoconut(int n);
    void serveDish(int n);

    // Feeding.
    void pickUp();
    bool isDrawnUnderFinger(Sprite& item) const;
    bool isDrawnOver(int item, int other) const;
    void putBack();
    void eat(Sprite& piece);
    void drinkCoconut(Sprite& coconut);
    void drinkJuice(Sprite& glass);
    void drink(Sprite& vessel);
    void startMeal(const char* animation, const char* sound, double seconds);
    void Complete();

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;
    Skeleton* momSkeleton = nullptr;
    Sprite* mouthMarker = nullptr;
    Layer* tableLayer = nullptr;
    Sprite* tableSprite = nullptr;
    Sprite* plateSprite = nullptr;

    Numbered<Sprite*, kMenuCount> menuThumbs;
    Sprite* sidePanel = nullptr;
    Numbered<ListView*, kMenuCount> itemLists;
    int currentCategory = kFruits;

    Numbered<Sprite*, 2> plateItems;
    int plateCount = 0;
    int heldItem = 0;  ///< Its number in `plateItems`, or 0.
    Vec2 heldHome;
    int coconutNo = 0;      ///< The coconut last served, until it is drunk.
    int plateCategory = 0;  ///< The menu that what lies on the plate was picked from.

    Numbered<bool, kMenuCount> doneFlags;
    bool completeShown = false;
};

}  // namespace game
