// Level 5: packing the toys for the trip. Fifteen toys lie about the room, and the strip at the bottom shows the ones
// wanted next, five at a time, in a shuffled order. A toy on the strip that is dragged onto the open suitcase drops
// into it, and the next toy of the order takes its place on the strip.
//
// The fifteenth toy packed finishes the level. There is no busy lock: a toy that is moving can't be picked up, and a
// packed one is marked (254).
#pragma once

#include "Classes/common/SceneFrame.h"

namespace game {

class Packing_View : public Layer {
public:
    static Ref<Scene> createScene();

private:
    static constexpr int kToyCount = 15, kShownAtOnce = 5;

    bool init() override;
    void addToys();
    void addSuitcase();
    void shuffleOrder();
    void addThumbs();
    void listThumb(Sprite& thumb, Vec2 slot);
    void addHintHand();

    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    const Sprite* looseToyDrawnAt(Vec2 point) const;
    void pickUp(int toy);
    void putBack();

    // Packing (in the order in which they run).
    void Check();
    Sprite* listedThumbOf(int toy) const;
    void pack(Sprite& toy);
    void listNextInto(Vec2 slot);
    void finish();

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;
    Sprite* suitcaseBack = nullptr;
    Sprite* suitcaseFront = nullptr;
    Numbered<Sprite*, kToyCount> toys;  ///< Each toy's tag is its number.
    Sprite* hintHand = nullptr;

    Sprite* thumbStrip = nullptr;
    std::array<Sprite*, kToyCount> thumbs{};  ///< In listing order; each tag is its toy's number + 100.
    std::array<int, kToyCount> listOrder{};   ///< Toy numbers.
    int listedCount = kShownAtOnce;           ///< Thumbnails shown so far, at least once.
    int packCount = 1;                        ///< One more than the toys packed.

    int heldToy = 0;  ///< Its number, or 0.
    Vec2 heldStart;   ///< Where it lay.
};

}  // namespace game
