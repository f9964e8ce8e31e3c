// Level 7, the newborns' check-up: the child wipes the twins' noses, listens to their hearts, takes their temperature,
// cools their foreheads and gives them a pill and a spoonful of syrup.
//
// The six tools lie on three pages of the panel and can be used in any order, again and again. The level is complete
// when each has been used on both babies. Baby_Check.cpp builds the scene and holds the pages and the babies' routines;
// Baby_Check_Tools.cpp holds the rules of the tools.
#pragma once

#include "Classes/common/LoopingSound.h"
#include "Classes/common/SceneFrame.h"

namespace game {

class Baby_Check : public Layer {
public:
    static Ref<Scene> createScene();

private:
    /// A tool's number is also that of its pair of flags in `taskDone`. No tool has the reserved pair.
    enum class Tool { None, Tissue, Stethoscope, Thermometer, IcePack, Medicine, Reserved, Spoon };

    static constexpr int kBoySide = 1, kGirlSide = 2;
    static constexpr float kBabyScale = 0.97;

    /// What is different about a twin.
    struct Traits {
        int side;
        std::string name;  ///< The start of its timers' names.
        const char *eyebrows, *wiped, *sad, *sadSound, *happy, *happySound;
        Vec2 stars, tissueStars, stethoscopeRest, spoonRest, heartbeatAt;
        float outwards;  ///< 1 if the nearer edge of the window is the right one, else -1.
    };
    static const Traits kBoy, kGirl;

    /// One twin's share of the members, so that each rule is written once.
    struct Baby {
        using Routine = void (Baby_Check::*)();

        const Traits& traits;
        Skeleton*& skeleton;
        Sprite *&mouthMarker, *&faceMarker, *&noseHand, *&mouthHand;
        Sprite*& wipeTimer;  ///< Busy for a moment after each wipe.
        Particles *&chestRing, *&headRing;
        bool &busy, &noseClean;
        float &redAlpha, &bubbleAlpha;
        int& wipes;
        Routine idle, makeBubble, removeRed;
    };

    struct PanelPlace {
        Sprite* thumb;
        int page;
        Vec2 at;
    };

    // Building.
    bool init() override;
    void addBabies();
    void addPanel();
    void addMarkers();
    void addHints();
    void addInstruments();
    void addTools();

    // The pages.
    std::array<PanelPlace, 7> panelPlaces() const;
    void Next_Tap();
    void tapArrows();
    void turnPage(Sprite& arrow, int step);

    // The babies.
    std::array<Baby*, 2> babies() { return {&boy, &girl}; }
    Baby& babyOf(int side) { return side == kBoySide ? boy : girl; }
    Baby& otherThan(const Baby& baby) { return &baby == &boy ? girl : boy; }
    void Boy_Idel();
    void Girl_Idel();
    void idle(const Baby& baby) { (this->*baby.idle)(); }
    void idleAfter(const Baby& baby, double seconds);
    void cancelIdle(const Baby& baby);
    void Boy_MakeBabul() { growBubble(boy); }
    void Girl_MakeBabul() { growBubble(girl); }
    static void growBubble(Baby& baby);
    void RemoveRed() { easeFever(boy); }
    void RemoveGRed() { easeFever(girl); }
    static void easeFever(Baby& baby);
    void Char_Expression(int side, int kind);

    // The tasks.
    void markDone(Tool tool, const Baby& baby);
    void testCompletion();
    void ToolComplet(int side);
    void reward(Vec2 starsAt);
    void finishHappily(const Baby& baby, double seconds);

    // Picking up and putting back.
    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;
    void pickUp();
    void take(Tool tool);
    void takeMedicine();
    void pourSyrup();
    Sprite& heldPicture() const;
    void showHints(bool shown);
    void putBack();
    void flyBack(Sprite& thumb, Vec2 target, Vec2 timedTo);
    void dropTissue();
    void dropMedicine();

    // The tools at work.
    bool reaches(const Baby& baby);
    void useOn(Baby& baby);
    void dragTissue();
    void wipe(Baby& baby);
    void finishNose(Baby& baby);
    void listenTo(Baby& baby);
    void showHeartbeat(const Traits& traits);
    void takeTemperature(Baby& baby);
    void Set_temperature();
    void cool(Baby& baby);
    void giveMedicine(Baby& baby);
    void giveSyrup(Baby& baby);

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;

    Skeleton *boySkeleton{}, *girlSkeleton{}, *stethoscopeSkeleton{};

    Layer* panelLayer = nullptr;
    Sprite *panelSprite{}, *nextArrow{}, *prevArrow{};
    Sprite *tissueThumb{}, *stethoscopeThumb{}, *thermometerThumb{}, *icePackThumb{}, *medicineThumb{};
    Sprite *syrupThumb{}, *syrupShadow{}, *spoonThumb{}, *spoonThumbSyrup{}, *syrupStream{};

    Sprite *tissuePicture{}, *stethoscopePicture{}, *thermometerPicture{}, *icePackPicture{}, *medicinePicture{};
    Sprite *spoonPicture{}, *spoonPictureSyrup{};

    Sprite *touchHitBox{}, *boyMouthMarker{}, *girlMouthMarker{}, *boyFaceMarker{}, *girlFaceMarker{};
    Particles *boyChestRing{}, *girlChestRing{}, *boyHeadRing{}, *girlHeadRing{};
    Sprite *boyNoseHand{}, *girlNoseHand{}, *boyMouthHand{}, *girlMouthHand{};

    Sprite *tempMeter{}, *tempLine{};
    Label* tempLabel = nullptr;
    Sprite *iceClock{}, *iceClockFace{}, *iceClockHand{};

    int currentPage = 1;
    int arrowFinger = -1;  ///< The finger that came down on an arrow, and may turn the page when it lifts.
    Tool heldTool = Tool::None;
    std::array<bool, 14> taskDone{};  ///< For each tool, the boy's flag and then the girl's.
    bool checkupDone = false;
    bool boyBusy = false, girlBusy = false;  ///< The baby is reacting, and has yet to return to its idles.
    bool boyNoseClean = false, girlNoseClean = false;
    float boyRedAlpha = 1, girlRedAlpha = 1;
    float boyBubbleAlpha = 1, girlBubbleAlpha = 1;
    int boyWipes = 0, girlWipes = 0;
    LoopingSound tissueSoundId;
    int temperatureStep = 0;

    // clang-format off
    Baby boy{kBoy, boySkeleton, boyMouthMarker, boyFaceMarker, boyNoseHand, boyMouthHand, bgSprite,
             boyChestRing, boyHeadRing, boyBusy, boyNoseClean, boyRedAlpha, boyBubbleAlpha, boyWipes,
             &Baby_Check::Boy_Idel, &Baby_Check::Boy_MakeBabul, &Baby_Check::RemoveRed};
    Baby girl{kGirl, girlSkeleton, girlMouthMarker, girlFaceMarker, girlNoseHand, girlMouthHand, girlMouthMarker,
              girlChestRing, girlHeadRing, girlBusy, girlNoseClean, girlRedAlpha, girlBubbleAlpha, girlWipes,
              &Baby_Check::Girl_Idel, &Baby_Check::Girl_MakeBabul, &Baby_Check::RemoveGRed};
    // clang-format on
};

}  // namespace game
