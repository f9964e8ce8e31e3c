// Level 14: the child makes a soft toy. A button on the bar below picks one of its five parts (body colour, eyes,
// nose, mouth, ribbon) and the column on the left shows five choices for it; a tapped choice flies to the toy as a
// trail of stars, and the toy takes it with a little squash, tilt or hop. Once every part has been chosen at least
// once, the level is complete; the toy can still be changed afterwards.
#pragma once

#include "Classes/common/Presses.h"
#include "Classes/common/SceneFrame.h"

namespace game {

class Toy_Makeing : public Layer {
public:
    static Ref<Scene> createScene();

    /// Gives the part (1-5) the picture of its item (1-5), with a star burst and, if the toy stands still, a reaction;
    /// then opens the level-complete panel if this was the last part yet to be chosen.
    void Set_Parts(int part, int item);

private:
    enum Part { BodyColour = 1, Eyes, Nose, Mouth, Ribbon };
    static constexpr int kParts = Ribbon, kChoices = 5;

    using ThumbColumn = Numbered<Sprite*, kChoices>;

    bool init() override;
    void addToy();
    void addChoices();
    bool onTouchBegan(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;

    void tapPartButtons();
    void selectPart(int part);
    void tapThumbs(const Touch& touch);
    void react(int part);

    ThumbColumn& thumbsOf(int part);
    Sprite& spriteOf(int part);

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Setting_panel* settingPanel = nullptr;
    Sprite* bgSprite = nullptr;
    Sprite *toyBody = nullptr, *toyEyes = nullptr, *toyNose = nullptr, *toyMouth = nullptr, *toyRibbon = nullptr;
    Sprite *sidePanel = nullptr, *bottomPanel = nullptr;
    ThumbColumn colourThumbs, eyeThumbs, noseThumbs, mouthThumbs, ribbonThumbs;
    Numbered<Sprite*, kParts> partButtons, partIcons;
    int currentPart = BodyColour;
    Numbered<bool, kParts> partFlags;
    bool isComplete = false;  ///< The panel has been opened.
    Presses presses;
    std::map<const Sprite*, int> thumbAnswers;  ///< When each thumbnail last sent its trail, for `presses`.
};

}  // namespace game
