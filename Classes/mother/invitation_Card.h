// Level 4: the child designs an invitation to the baby shower. A column of buttons offers six steps, in any order:
// paper, pattern, corners, title, stickers and text. The level is complete once each has been used.
//
// invitation_Card.cpp has the steps and the text editor, invitation_Card_Stickers.cpp all that stickers do.
#pragma once

#include "Classes/common/SceneFrame.h"
#include "engine/widget/TextBox.h"

namespace game {

class invitation_Card : public Layer {
public:
    static Ref<Scene> createScene();

private:
    /// Each step is also a task.
    enum Step { kPaper = 1, kPattern, kCorners, kTitle, kStickers, kText };
    using OptionThumbs = Numbered<Sprite*, 5>;

    // A strip's buttons are tagged from one above its number.
    static constexpr int kStickerButtons = 100, kTitleColourButtons = 200, kTextColourButtons = 300;

    bool init() override;
    void addCard();
    void addStepButtons();
    void addOptions();
    void addStrips();
    void addColourButtons(ScrollView& strip, int tags);
    Button* addStripButton(ScrollView& strip, const std::string& picture, float x, int tag);
    void addEditor();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;
    void Select(Button& sender);

    void tapStepButtons();
    void markStepButton(bool current);
    void leaveStep();
    void enterStep();
    OptionThumbs* optionsOfStep();

    void tapOptions();
    bool pickOption(int& current, int option, Node& target);
    void showTitle();
    void finishTask(Step task);

    bool isEditorOpen() const { return dimOverlay->opacity() != 0; }
    void openEditor();
    void tapEditor();
    void closeEditor();

    void placeSticker(Button& button, int number);
    void catchTouches(Sprite& sticker);
    std::vector<Node*> stickers() const;
    bool tapCloseBadge();
    bool isDrawnAt(Node& sticker, Vec2 windowPoint);
    void pickSticker(const Touch& touch);
    void addFinger(const Touch& touch);
    bool isInGesture(const Touch& touch) const;
    void endGesture(const Touch& touch);
    void abandonGesture(const Touch& touch);
    void moveSticker(const Touch& touch);
    void dragSticker(Node& sticker);
    void tryBasicToolsGesturesMoved(Node& sticker, const Touch& touchA, const Touch& touchB);
    void releaseSticker(const Touch& touch);
    void puffAway(Vec2 at);
    void update(double) override;

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;

    Sprite* paperSprite = nullptr;
    Sprite* patternSprite = nullptr;
    Sprite* cornersSprite = nullptr;
    Sprite* titleSprite = nullptr;
    Sprite* titleImage = nullptr;
    Label* cardLabel = nullptr;

    Numbered<Sprite*, kText> stepThumbs;
    OptionThumbs paperThumbs, patternThumbs, cornerThumbs, titleThumbs;
    ScrollView* stickerStrip = nullptr;
    ScrollView* titleColourStrip = nullptr;
    ScrollView* textColourStrip = nullptr;
    Sprite* colourPanel = nullptr;

    Sprite* dimOverlay = nullptr;
    TextBox* textBox = nullptr;
    Sprite* doneButton = nullptr;
    Sprite* closeButton = nullptr;

    int step = kPaper;
    int currentPaper = 0, currentPattern = 0, currentCorners = 0, currentTitle = 0;  ///< 0 until one is picked.
    Numbered<bool, kText> tasksDone;
    bool completed = false;

    int stickerTagCounter = 501;
    int stickerZCounter = 10;
    int selectedSticker = 0, heldSticker = 0;  ///< Tags; 0 for none.
    std::vector<Touch> touches;                ///< The fingers of the gesture, the one that picked the sticker first.
    size_t touchCount = 0;
    std::vector<int> spentFingers;  ///< Of a gesture that has ended, still down.
    struct {
        Vec2 position;
        Scale scale{1};
        float rotation = 0;
    } heldFrom;  ///< How the held sticker lay when it was picked up.
    float prevAngle = 0;
    bool rotationStarted = false;
};

}  // namespace game
