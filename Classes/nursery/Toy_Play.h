// Level 12, toy play: the twins sit behind a table with a drum, a rattle, a xylophone and a ball. Every few seconds one
// of them thinks of a toy, and the child drags that toy onto that baby, who plays with it while the other twin looks on
// and reacts. A wrong toy, or the right one for the wrong baby, is refused and goes back to the table.
//
// The level is complete at the first wish after the eighth toy delivered; play goes on after that. The wanted toy is
// the one whose thumbnail is marked.
#pragma once

#include "Classes/common/Characters.h"
#include "Classes/common/LoopingSound.h"
#include "Classes/common/SceneFrame.h"

namespace game {

class Toy_Play : public Layer {
public:
    static Ref<Scene> createScene();

private:
    static constexpr int kToyCount = 4;
    enum Wisher { kNobody, kBoyWishes, kGirlWishes };

    /// What differs between the boy and the girl.
    struct Traits {
        Wisher wisher;
        const char* blinkingIdle;
        const char* laughSound;
        Rect dropZone;
        const char* idleTimer;
    };

    /// One twin's share of the members.
    struct Baby {
        const Traits& traits;
        Skeleton* skeleton;
        Sprite *bubble, *wish;
        LoopingSound& toySound;
    };

    // Building.
    bool init() override;
    void addTwins();
    void addTable();
    void addBubbles();

    // The twins and their wishes.
    Baby baby(Wisher which);
    void Boy_Idel() { idle(baby(kBoyWishes)); }
    void Girl_Idel() { idle(baby(kGirlWishes)); }
    static void idle(const Baby& child);
    void idleLater(const Baby& child, double seconds);
    void Char_think();
    void Close_think();
    void unmarkToys();

    // Touches.
    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;
    void pickUpToy();
    bool offerTo(const Baby& child);
    void refuse(const Baby& child);
    void deliver(const Baby& receiver, const Baby& watcher);
    void watch(const Baby& watcher);
    void play(const Baby& receiver);

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;  ///< The busy lock; its tag tells that the level-complete panel has opened.

    Skeleton *boySkeleton{}, *girlSkeleton{};
    Layer* tableLayer = nullptr;
    Sprite* tableSprite = nullptr;
    Numbered<Sprite*, kToyCount> toyThumbs{};   ///< On the table; the wanted one is marked.
    Numbered<Sprite*, kToyCount> toyDragged{};  ///< The copies that follow the finger.
    Sprite *boyBubble{}, *boyWish{}, *girlBubble{}, *girlWish{};

    Wisher wisher = kNobody;
    int heldToy = 0;        ///< Its number, or 0.
    int holdingFinger = 0;  ///< The finger that took it.
    int successCount = 0;
    LoopingSound boyToySound, girlToySound;
};

}  // namespace game
