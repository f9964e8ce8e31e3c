// Level 8: the cradles and the nursery, in three stages. The child builds each cradle from four parts, decorates both
// with paint, cloth and stickers, and then furnishes the room; the level is complete when all seven kinds of furnishing
// have been tried.
//
// Cardle_Decoration.cpp holds the room and routes the touches. _Parts, _Decor, _Stickers and _Nursery hold the stages.
#pragma once

#include <map>

#include "Classes/common/Presses.h"
#include "Classes/common/ResetDialog.h"
#include "Classes/common/SceneFrame.h"

namespace game {

class Cardle_Decoration : public Layer {
public:
    static Ref<Scene> createScene();

private:
    /// A cradle's stage is the opacity of its front.
    enum Progress : uint8_t { Unbuilt = 220, Built = 255, BothBuilt = 254 };
    enum DecorCategory { Paint = 1, Pattern, Pictures, Texts, Reset };
    enum RoomCategory { Wall = 1, Floor, Carpet, Lamp, TopDecoration, HangingA, HangingB };

    static constexpr int kCradleA = 1, kCradleB = 2;
    static constexpr int kFirstSticker = 500;

    /// The three layers of a cradle, from the back, in the room or in the preview.
    struct CradleLayers {
        Sprite *&body, *&sit, *&front;

        void addTo(Node& parent, const Setup& setup) const;
        void dress(int colour, int pattern) const;
        void setVisible(bool visible) const;
    };

    /// One cradle's members, so that each rule is written once.
    struct Cradle {
        CradleLayers inRoom, preview;
        Sprite*& hand;
        int &colour, &pattern;
        uint8_t stickerMark;  ///< The opacity of the stickers that belong to it.
        RoomCategory hangingCategory;
    };

    using ThumbRow = Numbered<Sprite*, 5>;

    // The room and the touches.
    bool init() override;
    void addRoom();
    void addCradles();
    Cradle cradle(int which);
    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;
    bool isHolding() const { return heldPart != 0 || draggedSticker != 0; }
    bool isAnotherFinger(const Touch& touch) const;
    void tapCradles();
    void showPopup(Layer& popup);

    // Building.
    void addPartsPopup();
    void openPartsPopup(const Cradle& chosen);
    void pickUpPart();
    void dragPart();
    void snapPart();
    void finishBuilding();
    void releasePart();

    // Decorating.
    void addDecorPopup();
    void addDecorButtons();
    void addDecorLists();
    void openDecorPopup(int which);
    void liftInDecorPopup();
    void tapDecorButtons();
    void selectDecorCategory(int category);
    void Select(Button& item);
    void choosePaint(int colour);
    void choosePattern(int pattern);
    void askToReset();
    void answerResetDialog();
    void resetCradle();
    void enableDecorLists(bool enabled);
    void finishDecorating();

    // Stickers.
    std::vector<Node*> stickers() const;
    void placeSticker(const std::string& picture, Vec2 at, float scale);
    bool pickUpSticker();
    bool tapCloseBadge();
    void dragSticker();
    void releaseSticker();
    void throwAwayAt(Vec2 point);
    void pasteStickers(Sprite& front);
    void update(double seconds) override;

    // Furnishing.
    void addRoomPanel();
    void addRoomThumbs();
    ThumbRow& thumbsOf(int category);
    void tapRoomButtons();
    void selectRoomCategory(int category);
    void tapRoomThumbs(const Touch& touch);
    void furnish(int choice);
    void hangMobile(Sprite& hanging, Sprite& pole, int choice);
    void tintHangingIcon(const Cradle& below);

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    int holdingFinger = 0;  ///< The finger that took the part or the sticker held.
    Setting_panel* settingPanel = nullptr;
    Sprite* dimOverlay = nullptr;  ///< Clear while no popup is open. It is the busy lock too.

    Sprite *wallSprite = nullptr, *floorSprite = nullptr, *wallBorder = nullptr;
    Sprite *lampSprite = nullptr, *carpetSprite = nullptr, *topDecoration = nullptr;
    Sprite *hangingA = nullptr, *poleA = nullptr, *hangingB = nullptr, *poleB = nullptr;
    Sprite *bodyA = nullptr, *sitA = nullptr, *frontA = nullptr, *handA = nullptr;
    Sprite *bodyB = nullptr, *sitB = nullptr, *frontB = nullptr, *handB = nullptr;

    Layer* partsPopup = nullptr;
    Sprite *popupShade = nullptr, *cradleOutline = nullptr;
    Numbered<Sprite*, 4> partThumbs, partSprites;
    int heldPart = 0;
    int partsPlaced = 0;

    Layer* decorPopup = nullptr;
    Sprite *decorBoard = nullptr, *doneButton = nullptr, *touchHitBox = nullptr;
    Sprite *previewBodyA = nullptr, *previewSitA = nullptr, *previewFrontA = nullptr;
    Sprite *previewBodyB = nullptr, *previewSitB = nullptr, *previewFrontB = nullptr;
    Numbered<Sprite*, Reset> decorButtons, decorIcons;
    Numbered<ScrollView*, Reset> decorLists;
    int decoratedCradle = 0;
    int decorCategory = Paint;
    int colourA = 1, patternA = 1, colourB = 1, patternB = 1;
    ResetDialog resetDialog;
    int categoryBeforeReset = 0;

    RenderTexture* stickerCanvas = nullptr;
    int stickerTagCounter = kFirstSticker;
    int stickerZCounter = 1;
    int draggedSticker = 0, selectedSticker = 0;  ///< Tags; 0 for none.

    Layer* roomPanel = nullptr;
    Sprite *roomPanelBack = nullptr, *roomPanelBase = nullptr;
    Numbered<Sprite*, HangingB> roomButtons, roomIcons;
    ThumbRow wallThumbs, floorThumbs, carpetThumbs, lampThumbs, decorationThumbs, hangingThumbs;
    int roomCategory = Wall;
    Numbered<bool, HangingB> roomFlags;
    Presses presses;
    std::map<const Sprite*, int> thumbAnswers;  ///< When each room thumbnail last furnished, for `presses`.
};

}  // namespace game
