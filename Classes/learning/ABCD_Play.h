// The alphabet game of the learning corner. A board holds the 26 letters as wooden tiles. The child taps one: it is
// spoken and vanishes, and a popup offers six pictures; the one whose name begins with that letter takes the letter's
// place on the board, any other shows a cross. When all 26 are matched, glitter falls and the back button pulses.
//
// The dim overlay keeps the state of the popup: clear means closed, and while it runs an action no touch counts.
#pragma once

#include "Classes/common/SceneFrame.h"

namespace game {

class ABCD_Play : public Layer {
public:
    static Ref<Scene> createScene();

private:
    static constexpr int kLetterCount = 26, kOptionCount = 6;

    // Building.
    bool init() override;
    void addBoard();
    void addPopup();
    void playIntro();

    // Play.
    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override {}
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;
    bool isOverlayIdle() const;
    void tapBoard();
    void sayPicture(int letter);
    void askFor(int letter);
    void Set_Options();
    void shuffleOptions();
    void answer(int option);
    void acceptAnswer(Sprite& option);
    void refuseAnswer(Sprite& option);
    void Complet();
    void back_main();

    Vec2 touchPoint;
    TouchListener* touchListener = nullptr;
    Sprite* bgSprite = nullptr;
    Numbered<Sprite*, kLetterCount> letters{};
    Numbered<Sprite*, kLetterCount> letterObjects{};
    Numbered<int, kLetterCount> optionIds{};
    std::array<Sprite*, kOptionCount> options{};
    Sprite* dimOverlay = nullptr;
    Sprite* introPanel = nullptr;
    Layer* popupLayer = nullptr;
    Sprite* popupPicture = nullptr;
    Sprite* popupTextPanel = nullptr;
    Sprite* popupLetter = nullptr;
    Sprite* backButton = nullptr;
    int currentLetter = 0;
    int rightCount = 0;
};

}  // namespace game
