// Level 11, the twins' bath. First the child looks at their dusty hands through a magnifying glass and taps the germs
// away. Then the panel offers two pages: washing tools, to play with at will, and toys that the twins wish for.
//
// The level is finished when each twin has four toys.
#pragma once

#include "Classes/common/Characters.h"
#include "Classes/common/LoopingSound.h"
#include "Classes/common/SceneFrame.h"

namespace game {

class Babby_Bath : public Layer {
public:
    static Ref<Scene> createScene();

private:
    enum Tool { kNoTool = 0, kShampoo = 3, kSoap, kTowel, kShower, kMagnifier };
    enum Page { kWashingPage = 1, kToyPage };
    enum Wisher { kNobody, kGirlWishes, kBoyWishes };
    static constexpr int kToyCount = 4;

    /// One kind of lather on one baby.
    struct Foam {
        std::vector<Sprite*> bubbles{};
        int count = 0;  ///< Bubbles raised since the last rinse.
    };

    struct Baby {
        Twin twin;
        Skeleton* skeleton = nullptr;
        bool busy = false;  ///< A reaction is playing.

        Particles* dustA = nullptr;  ///< Its tag tells whether the baby has been inspected.
        Particles* dustB = nullptr;

        Sprite* hintHand = nullptr;
        Foam shampoo{}, soap{};
        std::vector<Sprite*> drops{};
        int towelCount = 0;

        Numbered<Particles*, kToyCount> rings{};
        Sprite* bubble = nullptr;
        Sprite* wish = nullptr;
        int toyCount = 0;

        bool isGirl() const { return twin == Twin::Girl; }

        /// This twin's version of the animation.
        std::string own(const std::string& animation) const { return isGirl() ? animation + "_G" : animation; }
    };

    bool init() override;
    void addTubWithTwins();
    void addPanel();

    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    void Boy_Idel();
    void Girl_Idel();
    void idle(Baby& baby) { baby.isGirl() ? Girl_Idel() : Boy_Idel(); }
    std::array<Baby*, 2> twins() { return {&boy, &girl}; }
    Baby& otherTwin(const Baby& baby) { return baby.isGirl() ? boy : girl; }

    // The panel's pages.
    void tapArrows();
    void turnPage(Sprite& arrow, Page page);
    void Next_Tap();
    void fadeShower(bool enabled);

    // The magnifier and the germs (Babby_Bath_Germs.cpp).
    void addMagnifier();
    void addDust();
    void addGermPopup();
    bool pickUpMagnifier();
    void dragMagnifier();
    void inspect(Baby& baby, Vec2 first, Vec2 second);
    void releaseMagnifier();
    void Set_Popup();
    bool isPopupOpen() const;
    void tapGerms();
    void closePopup();

    // The washing tools (Babby_Bath_Washing.cpp).
    void addShower();
    void addToolThumbs();
    void addLatherAndDrops(Baby& baby);
    void addHeldTools();
    void addHintHands();
    bool pickUpTool();
    void takeTool(Tool tool, Sprite& thumb, Sprite& held);
    void takeShower();
    void dragShampoo();
    void dragSoap();
    void dragTowel();
    void dragShower();
    void rinse(Baby& baby);
    void wipeDrops(Baby& baby);
    void enjoy(Baby& baby, const std::string& animation);
    Baby* babyUnderTool();
    void reward(Vec2 at);
    void releaseTool();

    // The toys (Babby_Bath_Toys.cpp).
    void addRingsAndBubble(Baby& baby);
    void addToys();
    void Char_think();
    void cancelWish();
    void pickUpToy();
    void showFreeRings(Baby& baby);
    void dropToy();
    void offerToy();
    void giveToy(Baby& baby, Particles& ring);
    void react(Baby& baby);
    void cheer(Baby& baby, const std::string& sound);
    void perform(Baby& baby, const std::string& animation, double seconds);
    bool hasAllToys() const { return boy.toyCount == kToyCount && girl.toyCount == kToyCount; }

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;
    Sprite* touchHitBox = nullptr;
    Tool mode = kNoTool;
    Baby boy{.twin = Twin::Boy, .shampoo = {.count = 1}};
    Baby girl{.twin = Twin::Girl};

    Layer* panelLayer = nullptr;
    Sprite* nextArrow = nullptr;
    Sprite* prevArrow = nullptr;
    Page pageNo = kWashingPage;

    Sprite* magnifier = nullptr;
    Sprite* dimOverlay = nullptr;
    Layer* germPopup = nullptr;
    Numbered<Skeleton*, 3> germs;
    Numbered<Vec2, 5> germSpots;
    int germTapCount = 0;

    Sprite* shampooThumb = nullptr;
    Sprite* soapThumb = nullptr;
    Sprite* towelThumb = nullptr;
    Sprite* showerHead = nullptr;
    Particles* showerSpray = nullptr;
    Sprite* heldShampoo = nullptr;
    Sprite* heldSoap = nullptr;
    Sprite* heldTowel = nullptr;
    LoopingSound loopSound;

    Numbered<Sprite*, kToyCount> toyThumbs;
    Numbered<Sprite*, kToyCount> toyDragCopies;
    int heldToy = 0;  ///< Its number, or 0.
    Wisher wisher = kNobody;
};

}  // namespace game
