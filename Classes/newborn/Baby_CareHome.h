// Level 9, care at home. The twins lie on a bed, and the bar offers six kinds of care on two pages. Pacifiers, diapers
// and toys open a panel of ten items each; lotion, powder and milk are picked up from the bar itself.
//
// The level is finished when both have had a pacifier, a diaper, lotion and milk, a toy has been chosen and the powder
// has been picked up.
#pragma once

#include "Classes/common/Characters.h"
#include "Classes/common/LoopingSound.h"
#include "Classes/common/SceneFrame.h"

namespace game {

class Baby_CareHome : public Layer {
public:
    static Ref<Scene> createScene();

private:
    enum Category { kNone, kPacifier, kDiaper, kToy, kLotion, kPowder, kMilk, kRubbingHand };
    enum Task {
        kBoyPacifier = 1,
        kGirlPacifier,
        kBoyDiaper,
        kGirlDiaper,
        kToyChosen,
        kPowderTaken,
        kBoyLotion,
        kGirlLotion,
        kBoyMilk,
        kGirlMilk
    };
    static constexpr int kCategoryCount = 6, kItemCount = 10, kItemsPerPage = 5, kDropCount = 8;
    static constexpr double kReturnPace = 100;
    using Items = Numbered<Sprite*, kItemCount>;

    /// All in which the twins differ.
    struct Traits {
        Twin twin;
        Vec2 at, mouth, faceHint, diaperHint, diaperBurst, bottle, lotionBurst;
        Rect diaperArea, rubArea;
        Numbered<Vec2, kDropCount> drops;
        const char *idleTimer, *eyebrow, *blinkingIdle, *sadOdd, *sadEven, *happy;
        Task pacifierTask, diaperTask, lotionTask, milkTask;
    };
    static const Traits kBoy, kGirl;

    struct Baby {
        const Traits& traits;
        Skeleton* skeleton = nullptr;
        Sprite* mouth = nullptr;
        Sprite* faceHint = nullptr;
        Sprite* diaperHint = nullptr;
        Numbered<Sprite*, kDropCount> drops{};
        int pacifier = 0;  ///< The item in its mouth, or 0.
        int diaper = 0;    ///< The item that it wears, or 0.
        bool busy = false;
        int dropCount = 0;
        int rubStep = 0;
        float creamAlpha = 0;
    };

    bool init() override;
    void addBars();
    void addBaby(Baby& baby);
    void addItems();
    void addTools();
    void addHints(Baby& baby);

    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    // The bar and the tool panel.
    void pressCategories();
    void pressItems();
    bool tapArrows();
    void flipBar(bool forward);
    void openToolPanel();
    void closeToolPanel();
    void hideItems();
    void flipToolPanel(bool forward);
    Items& itemsOf(int category);
    int itemUnderFinger(const Items& items) const;
    static int pageOf(int item) { return item > kItemsPerPage ? 2 : 1; }
    /// The page of items that shows, or 0 while none does.
    int shownPage(const Items& items) const;

    // Whatever is in the hand.
    bool isHolding() const { return currentCategory >= kLotion || chosenItem != 0; }
    void takeFromBar(Sprite& tool);
    void takeItem(Sprite& dragged, const Items& items, int item);
    void carry(Sprite& tool, Vec2 reach = {});
    void letGo();
    void dropItem();
    double returnToBar(Sprite& tool, double after = 0);

    // The twins.
    std::array<Baby*, 2> babies() { return {&boy, &girl}; }
    Baby& twinOf(const Baby& baby) { return &baby == &boy ? girl : boy; }
    Baby& randomBaby() { return chance().coinFlip() ? girl : boy; }
    Baby* mouthReached();
    void Boy_Idel() { idle(boy); }
    void Girl_Idel() { idle(girl); }
    void idle(Baby& baby);
    void idleAfter(Baby& baby, double seconds);
    void react(Baby& baby, const char* animation, double seconds);
    void starBurst(Vec2 at, int z);
    void finish(Task task);
    void Setting_Check();

    // Pacifiers, diapers, toys, powder and milk.
    void pickPacifier(int item);
    void dragPacifier();
    void pullPacifier();
    void setPacifier(Baby& baby, int item);
    void pickDiaper(int item);
    void dragDiaper();
    void putOnDiaper(Baby& baby);
    void chooseToy();
    bool isToyUnderFinger() const;
    void playWithToy();
    void laugh(Baby& baby, double seconds);
    void pickPowder();
    void dragPowder();
    void dragMilk();
    void drink(Baby& baby);

    // Lotion.
    void addDrops(Baby& baby);
    void pickLotion();
    void dragLotion();
    void applyDrop(Baby& baby, int drop);
    double returnLotion();
    /// Both babies are rubbed in, and the hand is on its way out.
    bool isRubbedIn() const;
    void takeHand();
    void dragHand();
    void rub(Baby& baby);
    void finishRubbing(Baby& baby);
    void returnHand();
    void clearDrops(Baby& baby, int tag);
    void resetLotion();

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;
    Sprite* bedSprite = nullptr;
    Baby boy{kBoy}, girl{kGirl};

    Layer* panelLayer = nullptr;
    Sprite* bottomBar = nullptr;
    Sprite* categoryNext = nullptr;
    Sprite* categoryPrev = nullptr;
    Numbered<Sprite*, kCategoryCount> categoryThumbs;
    Sprite* toolPanel = nullptr;
    Sprite* toolNext = nullptr;
    Sprite* toolPrev = nullptr;
    Items pacifierThumbs, toyThumbs, diaperThumbs;

    Sprite* hitBox = nullptr;
    Sprite* pacifierDrag = nullptr;
    Sprite* diaperDrag = nullptr;
    Sprite* powderTool = nullptr;
    Sprite* milkTool = nullptr;
    Sprite* lotionTool = nullptr;
    Sprite* rubHand = nullptr;
    Sprite* toyDisplay = nullptr;

    int currentCategory = kNone;
    int chosenItem = 0;  ///< The pacifier or diaper under the finger, or 0.
    int toyChoice = 0;
    int pressedToyPage = 0;  ///< The page of toys that showed when the finger came down.
    LoopingSound loopSoundId;

    Numbered<bool, kGirlMilk> taskFlags;
    bool completionShown = false;
};

}  // namespace game
