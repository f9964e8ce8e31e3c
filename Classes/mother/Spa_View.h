// Level 1, the spa: the child washes the mother's face, brushes on two masks, tidies her eyes, brows and spots, and
// steams her under cucumber slices.
//
// There are five steps. Each slides its tools into the panel, where they are lit one after another. How far a task has
// come is kept in the opacities of what the tool rubs. Spa_View.cpp builds the scene and leads through the steps;
// Spa_View_Tools.cpp holds the rules of the tools.
#pragma once

#include "Classes/common/LoopingSound.h"
#include "Classes/common/SceneFrame.h"

namespace game {

class Spa_View : public Layer {
public:
    static Ref<Scene> createScene();

private:
    static constexpr int kLastStep = 5;

    enum class Tool {
        None,
        Soap,
        Shower,
        Towel,
        Brush1,
        Brush2 = 6,
        RightPad,
        LeftPad,
        Tweezer,
        PimpleTool,
        Cucumber1,
        Cucumber2,
        Steamer
    };
    enum class Hint { None, RubFace, LeftEye, RightEye, Pluck };
    enum class Eye { None, Left, Right };

    /// The sprites of one tool.
    struct Kit {
        Tool tool;
        Sprite* thumb;   ///< What the child touches.
        Sprite* taken;   ///< What leaves the panel: the thumb itself, or the brush that stands in it.
        Sprite* inHand;  ///< What follows the finger.
        Hint hint;
        int z = 25;
    };

    struct PanelPlace {
        Sprite* thumb;
        float x;
        bool litFirst = false;
    };

    // Building.
    bool init() override;
    void addMother();
    void addBlemishes();
    void addWaterAndFoam();
    void addPanel();
    void addProgressBar();
    void addTools();

    // The steps.
    std::vector<PanelPlace> thumbsOfStep() const;
    void Next_Tap();
    void Scroll();
    void endStep();
    static ActionPtr brighten();
    static ActionPtr dim();
    static bool isReady(const Sprite& thumb);

    // The eyes, the hint and the bar.
    void EyeBlink();
    void shutEyes();
    void Hint_set(Hint type);
    void pointAt(const Sprite& eyeSpot, float shift);
    void showPlucking();
    void hideHint();
    void showProgress();
    void advanceProgress();
    void completeProgress();

    // Picking up and putting back.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;
    std::array<Kit, 12> kits() const;
    Kit heldKit() const;
    void pickUp(const Kit& kit);
    void prepareTool();
    void follow(Vec2 hitBoxOffset = {});
    void putBack();
    void showPimpleRings(bool shown);
    void finishTask(Vec2 starsAt);
    void finishTask() { finishTask(soapDirt->position()); }
    void reward(Vec2 starsAt);

    // The rules, each applied at every move of the finger.
    void soundOnFace(const std::string& file);
    void dragSoap();
    void dragShower();
    void rinse(Sprite& cell);
    std::vector<Sprite*> layersToRinse() const;
    void finishRinsing();
    void dragTowel();
    void dragBrush(Sprite& overlay);
    void dragPad(Sprite& spot, Vec2 restPoint, const Sprite& otherSpot);
    void finishPads();
    void dragTweezer();
    void dragPimpleTool();
    void testStep4();
    void dragCucumber(Eye& slot, Eye otherSlot);
    void layCucumber(Vec2 restPoint, Vec2 starsAt);
    bool hasCucumberOn() const { return cucumber1Slot != Eye::None || cucumber2Slot != Eye::None; }
    void dragSteamer();
    void steamFace();
    void dropCucumberFrom(Eye eye);

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint, panelPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;

    Sprite *bodySprite{}, *hairSprite{};
    Sprite *eyeBackSprite{}, *eyeBallSprite{}, *eyelashSprite{}, *closedEyeSprite{};
    Sprite *leftEyeSpot{}, *rightEyeSpot{};
    Sprite *mask1Dirt{}, *mask2Dirt{}, *soapDirt{};
    Sprite *mask1Overlay{}, *mask2Overlay{};
    Numbered<Sprite*, 9> pimples, eyebrowHairs;
    Numbered<Particles*, 9> pimpleRings;
    Numbered<Sprite*, 15> waterDrops;   ///< The first one's opacity is also the steam level.
    Numbered<Sprite*, 35> bubbleCells;  ///< Foam in step 1; afterwards an unseen grid for the brushes and the shower.

    Layer* panelLayer = nullptr;
    Sprite* panelBack = nullptr;
    Sprite *soapThumb{}, *showerThumb{}, *towelThumb{};
    Sprite *mask1Thumb{}, *brush1Thumb{}, *mask2Thumb{}, *brush2Thumb{};
    Sprite *padPlate{}, *rightPadThumb{}, *leftPadThumb{}, *padPlateFront{}, *tweezerThumb{}, *pimpleThumb{};
    Sprite *cucumberPlate{}, *cucumber1Thumb{}, *cucumber2Thumb{}, *steamerThumb{};

    Sprite *soapUse{}, *showerUse{}, *towelUse{}, *brush1Use{}, *brush2Use{};
    Sprite *rightPadUse{}, *leftPadUse{}, *tweezerUse{}, *pimpleUse{};
    Sprite *cucumber1Use{}, *cucumber2Use{}, *steamerUse{};
    Particles* showerSpray = nullptr;
    Sprite* touchHitBox = nullptr;

    Sprite* progressBack = nullptr;
    ProgressPicture* progressBar = nullptr;
    Sprite* hintHand = nullptr;

    int stepNo = 1;
    Tool heldTool = Tool::None;
    LoopingSound loopSoundId;
    int doneCount = 0;  ///< Cells, drops or pimples finished in the running task.
    int pluckCount = 0;
    Eye cucumber1Slot = Eye::None, cucumber2Slot = Eye::None;
};

}  // namespace game
