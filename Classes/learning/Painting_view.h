// The colouring page of the learning corner. A line drawing, picked at random, lies on a white page; the child paints
// under its lines with a pencil in 22 colours and four sizes, prints stamps, rubs paint out with an eraser, and places
// and moves stickers over it. The reset dialog clears the page. Nothing is kept: leaving the game discards the picture.
//
// Painting_view.cpp holds the page, the side lists, the tool bar and the dialog; _Canvas holds what the tools do on
// the page.
#pragma once

#include <set>

#include "Classes/common/ResetDialog.h"
#include "Classes/common/SceneFrame.h"

namespace game {

class Painting_view : public Layer {
public:
    static Ref<Scene> createScene();

private:
    enum Tool { Pencil = 1, Stamps, Eraser, Stickers, Reset };

    static constexpr int kColours = 22, kStamps = 10, kStickerKinds = 10, kSizes = 4;
    static constexpr int kFirstSticker = 500;

    /// The pencils' colours, in the order of their list.
    static constexpr Numbered<Colour, kColours> palette{{{
        {255, 0, 0},    {0, 255, 0},   {0, 0, 255},    {255, 127, 0},  {255, 0, 255}, {255, 255, 0},
        {145, 36, 168}, {231, 27, 88}, {0, 180, 207},  {85, 114, 128}, {9, 248, 5},   {34, 29, 248},
        {242, 57, 48},  {88, 0, 5},    {29, 139, 241}, {128, 186, 65}, {245, 76, 31}, {110, 75, 62},
        {255, 232, 53}, {129, 14, 53}, {20, 192, 218}, {0, 0, 0},
    }}};

    // The page and its tools.
    bool init() override;
    void addPage();
    void addSizeButtons();
    void addToolBar();
    void addSideLists();
    ListView* addSideList(Vec2 size, int z);
    void Setscroll();
    void showList(ListView& list);
    void parkLists();
    ListView* listOf(int tool) const;
    void onListEvent(const ListPick& pick);

    // The touches.
    bool onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override;
    void onTouchEnded(const Touch&) override;
    void onKeyReleased(Key key) override;
    void abandonTouch(const Touch& touch);
    void tapBackButton(const Touch& touch);
    void tapSizeButtons();
    void tapToolThumbs();
    void chooseTool(int tool);
    void placeSizePanel(bool shown);
    void pulseThumb(int tool);
    void stopThumb(int tool);

    // The reset dialog.
    void askToReset();
    bool answerResetDialog();
    void returnToPreviousTool();
    void clearPage();

    // The canvas tools.
    void startOnCanvas();
    void moveOnCanvas(const Touch& touch);
    std::vector<Vec2> strokePoints(Vec2 current, Vec2 previous) const;
    void paintStroke(const std::vector<Vec2>& points);
    void eraseStroke(const std::vector<Vec2>& points);
    void printStamp();
    void print(Sprite& tip, const std::vector<Vec2>& points, const Rect& area);
    void hideStickerUnderEraser();
    bool pickSticker();
    bool isStickerUnder(Vec2 point) const;
    void letGoOfHeldSticker();
    void placeSticker();
    void dragSticker();
    void releaseSticker();
    /// Null for 0, or for a tag that is no longer there.
    Node* sticker(int tag) const { return tag >= kFirstSticker ? childByTag(tag) : nullptr; }

    TouchListener* touchListener = nullptr;
    Vec2 touchPoint;
    Sprite* bgSprite = nullptr;

    Sprite *backButton = nullptr, *canvasSprite = nullptr, *outlineSprite = nullptr, *frameSprite = nullptr;
    RenderTexture* paintTexture = nullptr;
    Sprite* touchHitBox = nullptr;
    Sprite* sizePanel = nullptr;
    Numbered<Sprite*, kSizes> sizeButtons, sizeMarkers;
    Sprite* toolBar = nullptr;
    Numbered<Sprite*, Reset> toolThumbs;
    Sprite* sidePanel = nullptr;
    ListView *colourList = nullptr, *stampList = nullptr, *stickerList = nullptr;
    ResetDialog resetDialog;

    int colourIndex = 1;
    int stampIndex = 1;
    int stickerIndex = 1;
    int brushSize = 1;
    int currentTool = Pencil;
    int previousTool = 0;
    int stickerTagCounter = kFirstSticker;
    int stickerZCounter = 1;
    int selectedSticker = 0;            ///< The tag of the sticker under the finger; 0 for none.
    std::set<int> fingersOnBackButton;  ///< Those that came down on the back button, and only they can press it.
};

}  // namespace game
