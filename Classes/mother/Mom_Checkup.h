// Level 6: the mother's check-up. Nine tools are used in a fixed order, three on the table at a time, and after the
// last the twins are born.
//
// There is no busy lock: only the current tool's thumb is fully opaque, and only such a thumb can be picked up.
#pragma once

#include "Classes/common/LoopingSound.h"
#include "Classes/common/SceneFrame.h"

namespace game {

class Mom_Checkup : public Layer {
public:
    static Ref<Scene> createScene();

private:
    enum Tool { kNone, kThermometer, kIceBag, kTissue, kStethoscope, kMedicine, kWater, kCuff, kGel, kProbe };
    static constexpr int kToolCount = kProbe, kDropCount = 8;

    /// Opacities. A marked box has been used up, and the marked cuff lies on the arm.
    static constexpr uint8_t kLit = 255, kMarked = 254, kDimmed = 150;

    static constexpr Vec2 kOutOfSight{-500, -500};
    static constexpr float kMeterIn = 80, kMeterOut = -180;

    bool init() override;
    void addMother();
    void addTools();
    void addThermoMeter();
    void addSweatDrops();
    void addPressureMeter();
    void addUltrasound();
    void addTheatre();

    // From one tool to the next.
    void ToolAction();
    void Set_InDication(int type);
    void Complete();
    void settleThumb(int tool);
    void slideThumbs(int first, float by);
    void startBirth();
    void swingDoors();
    void Idel_2();

    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    // Handling any tool.
    void pickUp(int tool);
    void followFinger();
    bool isOnTarget();
    const Sprite& hitBoxAt(Vec2 offset);
    double flyBack(int tool, double wait = 0);
    double finishTool(int tool, double wait = 0);

    // What each tool does at its target.
    void takeTemperature();
    void Set_temperature();
    void coolForehead();
    void Set_RedMask();
    void wipe(bool onFace);
    void listenToHeart();
    void giveMedicine();
    void giveWater();
    void layCuff();
    void pumpCuff();
    void spreadGel();
    void scanBelly();

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;
    Skeleton* momSkeleton = nullptr;
    Sprite* hintHand = nullptr;
    Sprite* touchHitBox = nullptr;
    Sprite* mouthMarker = nullptr;

    Layer* tableLayer = nullptr;
    Sprite* tableSprite = nullptr;
    Numbered<Sprite*, kToolCount> toolThumbs;  ///< Each tag is the thumb's home y.
    Numbered<Sprite*, kToolCount> toolPictures;
    int currentTool = kThermometer;  ///< One past the last when all are done.
    int heldTool = kNone;
    LoopingSound loopSound;

    Sprite* thermoMeter = nullptr;
    Sprite* meterLine = nullptr;
    Label* thermoLabel = nullptr;
    int temperatureStep = 0;

    Numbered<Sprite*, kDropCount> sweatDrops;  ///< The first one's tag is the opacity that all fade to next.
    int wipedDrops = 0;

    Particles* stethoscopeRing = nullptr;
    Particles* cuffRing = nullptr;
    Sprite* bpMeter = nullptr;
    ProgressPicture* bpBar = nullptr;
    Label* bpLabel = nullptr;  ///< Its tag counts the pumps.

    Sprite* gelSpot = nullptr;  ///< Its opacity is the amount of gel, its tag the picture shown, from 0.
    Particles* gelRing = nullptr;
    Sprite* ultrasoundMachine = nullptr;
    Sprite* monitorScreen = nullptr;
    Sprite* monitorBabyA = nullptr;  ///< Its tag is 1 once the babies have been found.
    Sprite* monitorBabyB = nullptr;

    Sprite* bornBack = nullptr;
    Sprite* fadeOverlay = nullptr;
    Layer* doorLayer = nullptr;
    Sprite* doorLeft = nullptr;
    Sprite* doorRight = nullptr;
    Sprite* doorWall = nullptr;
    Sprite* theatreLights = nullptr;
    LoopingSound crying;
};

}  // namespace game
