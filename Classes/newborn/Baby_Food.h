// Level 10, feeding: the twins sit in their high chairs, and one of them after another wishes for milk, cereal or a
// cookie. The child prepares the food, brings it to that baby's mouth and wipes the face if it got messy.
//
// The level is complete once both have had all three foods and have been wiped; the wishes go on after that. What is
// ready to be used is kept in the opacities of the things on the table. Baby_Food.cpp holds the twins, their wishes and
// the touches; Baby_Food_Panel.cpp the foods and the tissue; Baby_Food_Cereal.cpp the popup where cereal is made.
#pragma once

#include "Classes/common/Characters.h"
#include "Classes/common/LoopingSound.h"
#include "Classes/common/SceneFrame.h"

namespace game {

class Baby_Food : public Layer {
public:
    static Ref<Scene> createScene();

private:
    enum class Held { None, Bottle, PowderSpoon, CerealSpoon, Cookie, Milk, Flakes, Sugar, Tissue };
    enum class Wish { None, Milk, Cereal, Cookie, CerealEaten = 5, CookieEaten = 10 };
    enum Task { kWiped = 1, kHadMilk, kHadCereal, kHadCookie, kCompletionShown };

    static constexpr int kDirtSlots = 6;
    static constexpr uint8_t kUnmarked = 255, kMarked = 254;
    static constexpr uint8_t kBowlFull = 255, kBowlHalf = 254, kBowlEmpty = 253;
    static constexpr Vec2 kOutOfSight{-500, -500}, kOverBowl{516.5, 280.5};

    /// What differs between the boy and the girl.
    struct Traits {
        const char* blinkingIdle;
        const char* eating;
        Vec2 bottleAt, spoonAt;  ///< While the baby drinks, and eats.
        std::array<int, 3> firstSmears, secondSmears;
    };

    /// One twin's share of the members.
    struct Baby {
        const Traits& traits;
        Skeleton* skeleton;
        Sprite *mouthMarker, *bubble, *bubbleFood;
        bool& busy;
        Numbered<bool, 5>& check;
    };

    // Building.
    bool init() override;
    void addTwins();
    void addBubbles();
    void addPanel();
    void addPopup();
    void addHeldItems();

    // The twins and their wishes.
    Baby baby(Twin twin);
    Baby wishing() { return baby(wishChild); }
    void Boy_Idel() { idle(baby(Twin::Boy)); }
    void Girl_Idel() { idle(baby(Twin::Girl)); }
    static void idle(const Baby& child);
    void react(const Baby& child, const char* animation);
    static void squirm(const Baby& child);
    void Char_think();
    void Char_Hungary();
    void ToolComplet(Vec2 at);
    ActionPtr rewardAt(const Node& place);

    // Touches.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;
    bool pickUp();
    bool touchesAny(std::initializer_list<const Sprite*> items) const;
    void hold(Held what, Sprite& inHand, Vec2 at);
    void letFall(Sprite& inHand);

    // Milk.
    bool pickUpPowder();
    void dragPowder();
    void shakeBottle();
    bool pickUpBottle();
    void dragBottle();
    void putBackBottle();
    void drink(const Baby& child);

    // Cereal and cookie.
    bool pickUpCereal();
    void takeSpoonful();
    void dragCerealSpoon();
    void finishBowl(const Baby& child);
    bool pickUpCookie();
    void dragCookie();
    void bite(const Baby& child, Task task);
    void Set_Dust();

    // Wiping.
    void offerTissue(double after);
    bool pickUpTissue();
    void dragTissue();
    void wipe(const Baby& child);
    void fadeDirt(const Baby& child);
    void finishWiping(const Baby& child);
    void stopWiping();

    // The cereal popup.
    bool isPopupOpen() const;
    bool pickUpIngredient(Held what, Sprite& item, Sprite& inHand);
    void putBackIngredient(Sprite& item, Sprite& inHand);
    bool bringToRing(Sprite& inHand, Vec2 pouringEnd, float reach);
    void dragMilk();
    void dragFlakes();
    void dragSugar();
    void tipOverBowl(Sprite& item, Sprite& inHand, const std::string& sound);
    void Rese_Milk();

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint, popupPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;

    Skeleton *boySkeleton{}, *girlSkeleton{};
    Sprite *boyMouthMarker{}, *girlMouthMarker{};  ///< Their tags tell the state of the face.
    Sprite *boyBubble{}, *boyBubbleFood{}, *girlBubble{}, *girlBubbleFood{};

    Layer* panelLayer = nullptr;
    Sprite* panelBar = nullptr;     ///< Also the lock that paces the wiping.
    Sprite* tissueThumb = nullptr;  ///< Marked while a face needs wiping.
    Sprite* powderBox = nullptr;    ///< Marked once the powder is in the bottle.
    Sprite* bottle = nullptr;       ///< Marked when it is ready to drink.
    Sprite* bottleCap = nullptr;    ///< Marked once it has been taken off.
    Sprite *bottleMilk{}, *spoonThumb{};
    Sprite *cerealBox{}, *bowl{}, *bowlCereal{}, *bowlFront{}, *cerealSpoonThumb{}, *cookieThumb{};

    Sprite *heldBottle{}, *heldSpoon{}, *spoonPowder{}, *heldCerealSpoon{}, *spoonCereal{};
    Sprite *heldCookie{}, *heldTissue{};
    Sprite *touchHitBox{}, *handHint{};

    Layer* popupLayer = nullptr;
    Sprite* popupBackground = nullptr;  ///< Its tag tells whether a baby squirms under the tissue.
    Sprite *popupBoard{}, *popupTable{};
    Sprite *popupBowl{}, *popupBowlMilk{}, *popupBowlFlakes{}, *popupBowlFront{};
    Particles* popupRing = nullptr;
    Sprite *milkItem{}, *flakesItem{}, *sugarItem{};
    Sprite *heldMilk{}, *heldFlakes{}, *heldSugar{}, *pouringBottle{}, *milkFlow{};

    Held mode = Held::None;
    Twin wishChild = Twin::Boy;
    Wish wishFood = Wish::None;
    LoopingSound hungrySoundId, cleaningSoundId;
    bool boyBusy = false, girlBusy = false;
    Numbered<bool, 5> Check_Boy, Check_Girl;  ///< By `Task`.
};

}  // namespace game
