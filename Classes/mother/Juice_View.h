// The juice maker, pushed over the meal to make the juice `GlassNo`. The child drops the recipe's three ingredients
// into the jar, puts the lid on and presses the button; when the glass is full the scene pops itself.
//
// There is no busy lock: the opacities of the table, the loose cap and the button say what can be touched.
#pragma once

#include "Classes/common/SceneFrame.h"

namespace game {

class Juice_View : public Layer {
public:
    static Ref<Scene> createScene();

private:
    static constexpr int kVegCount = 9, kIngredientCount = 3, kPieceCount = 10;
    static constexpr int kNothing = 0, kCap = kVegCount + 1;

    bool init() override;
    void addRecipe();
    void addVegetables();
    void addMixer();
    void addGlass();

    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    // Filling the jar.
    void pickUp();
    void hold(int item);
    void letGo();
    bool isOverJar() const;
    void dragVegetable(int veg);
    void chop(int veg);
    float pileHeight() const;
    void dragCap();

    // The mixer's run. All three parts start with the tap, and keep time by their delays.
    void pressButton();
    void mix();
    void openJar();
    void pour();
    void Complete();
    static void GoBack();

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;
    Sprite* cupboardSprite = nullptr;
    Sprite* tableSprite = nullptr;
    Sprite* hintHand = nullptr;
    Particles* dropRing = nullptr;

    Numbered<int, kIngredientCount> recipe;
    Numbered<Sprite*, kVegCount> vegThumbs;
    Numbered<Sprite*, kVegCount> vegDragged;
    int heldItem = kNothing;  ///< Or a vegetable's number, or `kCap`.

    Sprite* mixerSprite = nullptr;
    Sprite* mixerButton = nullptr;
    Sprite* jarBack = nullptr;
    Sprite* jarFront = nullptr;
    Sprite* jarJuice = nullptr;
    Sprite* jarLid = nullptr;
    Sprite* looseCap = nullptr;
    int jarStage = 1;  ///< The number of the next ingredient to go in.
    Numbered<std::array<Sprite*, kPieceCount>, kIngredientCount> jarPieces;

    Sprite* glassSprite = nullptr;
    ProgressPicture* glassJuice = nullptr;
    Sprite* juiceFlow = nullptr;
};

}  // namespace game
