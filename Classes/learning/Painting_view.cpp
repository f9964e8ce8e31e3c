#include "Classes/learning/Painting_view.h"

#include "Classes/common/Feedback.h"

namespace game {

namespace {

constexpr Vec2 kBackButton{46.55, 974.24};
constexpr Vec2 kCanvas{329.09, 601.85};
constexpr float kSizePanelY = 984.72, kSizeButtonY = 994.72, kOutOfSight = 500;
constexpr float kFirstSizeButton = -80, kSizeButtonStep = 51;  // From the middle of the window.
constexpr Vec2 kToolBar{384, 108.75};
constexpr Numbered<Vec2, 5> kToolThumbs{
    {{{80.5, 158.56}, {217.77, 164.55}, {383, 144.58}, {540.24, 162.05}, {688.5, 157.06}}}};
constexpr Vec2 kSidePanel{702.99, 640.79}, kSidePanelAway{1302.99, 640.79};

constexpr Vec2 kListParked{1193.99, 385.8};
constexpr float kColourListX = 760, kOtherListX = 735, kListRise = 141;
constexpr double kListScroll = 0.3;

// Side list items' tags: a hundred for each list.
constexpr int kColourTags = 100, kStampTags = 200, kStickerTags = 300, kTagsPerList = 100;

constexpr int kDialogZ = 50, kDialogAboveStickers = 30;
constexpr int kDrawings = 10;

float listY()
{
    return windowCentre().y + kListRise;
}

}  // namespace

Ref<Scene> Painting_view::createScene()
{
    return makeScene<Painting_view>("Painting_view");
}

bool Painting_view::init()
{
    addPage();
    addSizeButtons();
    addToolBar();
    addSideLists();
    resetDialog.addTo(*this, kDialogZ);
    outlineSprite = add(sprite(numbered("outline%d.png", 1 + chance().below(kDrawings))), {.at = kCanvas});
    frameSprite = add(sprite("Color_front.png"), {.at = kCanvas});

    for (ListView* list : {colourList, stampList, stickerList})
        list->scrollToEnd();
    pulseThumb(Pencil);
    schedule("Setscroll", 0.01, [this] { Setscroll(); });
    touchListener = listenToPlayer(*this, touchPoint);
    touchListener->cancelled = [this](const Touch& touch) { abandonTouch(touch); };
    return true;
}

// The paint lies over the blank page and under the line drawing, which is added last.
void Painting_view::addPage()
{
    bgSprite = addBackground(*this, "paint_bg.png");
    backButton = add(sprite("Setting_Back.png"), {.at = kBackButton});
    canvasSprite = add(sprite("Dumy_canvas.png"), {.at = kCanvas});
    paintTexture = add(renderTexture(windowSize()), {.at = windowCentre()});
    touchHitBox = add(sprite("Draw_brush1.png"), {.at = windowCentre(), .z = -1});
}

void Painting_view::addSizeButtons()
{
    sizePanel = add(sprite("Draw_sizepanel.png"), {.at = {windowCentre().x, kSizePanelY}});
    for (int size = 1; size <= kSizes; ++size) {
        const float x = windowCentre().x + kFirstSizeButton + kSizeButtonStep * (size - 1);
        Sprite* button = sizeButtons[size] =
            add(sprite(numbered("Draw_Brush_Size_%d.png", size)), {.at = {x, kSizeButtonY}});
        sizeMarkers[size] = button->add(sprite(numbered("Draw_Brush_Select_Size_%d.png", size)),
                                        {.at = button->middle(), .visible = false});
    }
    sizeMarkers[brushSize]->setVisible(true);
}

void Painting_view::addToolBar()
{
    toolBar = add(sprite("spa_panel.png"), {.at = kToolBar});
    for (int tool = Pencil; tool <= Reset; ++tool)
        toolThumbs[tool] = add(sprite(numbered("Draw_Tutton_thumb_%d.png", tool)), {.at = kToolThumbs[tool]});
    sidePanel = add(sprite("Draw_sidepanel.png"), {.at = kSidePanel});
}

void Painting_view::addSideLists()
{
    colourList = addSideList({200, 585}, 0);
    stampList = addSideList({200, 500}, 20);
    stickerList = addSideList({200, 580}, 20);

    for (int colour = 1; colour <= kColours; ++colour) {
        Node* item = colourList->addItem({160, 60}, kColourTags + colour);
        Sprite* pencil = item->add(sprite("Draw_Pencle_1.png"),
                                   {.at = {80, 30}, .tint = palette[colour], .tag = kColourTags + colour});
        pencil->add(sprite("Draw_Pencle_3.png"), {.at = pencil->middle(), .z = -1});
        pencil->add(sprite("Draw_Pencle_2.png"), {.at = pencil->middle()});
    }
    for (int stamp = 1; stamp <= kStamps; ++stamp)
        stampList->addItem({160, 120}, kStampTags + stamp)
            ->add(sprite(numbered("Draw_brush%d.png", stamp)), {.at = {80, 60}, .tag = kStampTags + stamp});
    for (int kind = 1; kind <= kStickerKinds; ++kind)
        stickerList->addItem({160, 110}, kStickerTags + kind)
            ->add(sprite(numbered("Draw_sticker%d.png", kind)), {.at = {80, 57}, .tag = kStickerTags + kind});
}

ListView* Painting_view::addSideList(Vec2 size, int z)
{
    return add(listView(size, [this](const ListPick& pick) { onListEvent(pick); }),
               {.at = kListParked, .z = z, .anchor = {0.5, 0.5}});
}

void Painting_view::Setscroll()
{
    showList(*colourList);
}

// Parked lists wait at their bottom end, so they roll up into view.
void Painting_view::showList(ListView& list)
{
    list.setPosition({&list == colourList ? kColourListX : kOtherListX, listY()});
    list.scrollToStart(kListScroll, true);
}

void Painting_view::parkLists()
{
    for (ListView* list : {colourList, stampList, stickerList}) {
        list->setPosition(kListParked);
        list->scrollToEnd();
    }
}

ListView* Painting_view::listOf(int tool) const
{
    switch (tool) {
    case Pencil: return colourList;
    case Stamps: return stampList;
    case Stickers: return stickerList;
    default: return nullptr;
    }
}

void Painting_view::onListEvent(const ListPick& pick)
{
    if (bgSprite->isBusy())
        return;
    const int tag = pick.item.tag();
    pick.item.children().front()->run(scaleTo(0.2, 0.9), scaleTo(0.1, 1));  // The picture, about its middle.
    playTap();
    if (tag > kColourTags && tag <= kStampTags)
        colourIndex = tag - kColourTags;
    else if (tag > kStampTags && tag <= kStickerTags)
        stampIndex = tag - kStampTags;
    else if (tag > kStickerTags && tag <= kStickerTags + kTagsPerList)
        stickerIndex = tag - kStickerTags;
    logDebug("access list viwe %d", tag);
}

bool Painting_view::onTouchBegan(const Touch& touch)
{
    fingersOnBackButton.erase(touch.finger);
    if (backButton->isUnder(touchPoint))
        fingersOnBackButton.insert(touch.finger);
    if (resetDialog.isMoving())
        return false;
    if (answerResetDialog())
        return false;
    startOnCanvas();
    return true;
}

void Painting_view::onTouchMoved(const Touch& touch)
{
    moveOnCanvas(touch);
}

void Painting_view::onTouchEnded(const Touch& touch)
{
    logPoint(touchPoint);
    tapBackButton(touch);
    tapSizeButtons();
    tapToolThumbs();
    if (currentTool == Stickers && selectedSticker >= 1)
        releaseSticker();
}

void Painting_view::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::learningHub);
}

// A cancelled touch is an abandoned gesture: a stroke goes no further, and a held sticker is let go where it is, as
// from a lift off the page. Moving the finger off the window would paint and erase all the way to the edge.
void Painting_view::abandonTouch(const Touch& touch)
{
    fingersOnBackButton.erase(touch.finger);
    if (currentTool != Stickers || selectedSticker < 1)
        return;
    touchPoint = -windowSize();
    releaseSticker();
}

// Only a touch that came down on the back button leaves the game and throws the picture away: not a stroke or a sticker
// brought there. A sticker let go in the top corner of the page lies over a corner of the button's box, and is drawn
// above it: a tap there is the sticker's.
void Painting_view::tapBackButton(const Touch& touch)
{
    if (fingersOnBackButton.erase(touch.finger) == 0 || !backButton->isUnder(touchPoint) || isStickerUnder(touchPoint))
        return;
    backButton->run(pulse(0.9));
    playTap();
    stage().replace(routes::learningHub(), 0.25);
}

void Painting_view::tapSizeButtons()
{
    for (int size = 1; size <= kSizes; ++size) {
        if (!sizeButtons[size]->isUnder(touchPoint) || currentTool == Reset)
            continue;
        playTap();
        sizeMarkers[brushSize]->setVisible(false);
        brushSize = size;
        sizeMarkers[size]->setVisible(true);
    }
}

// The active tool's thumb chooses nothing, and neither does any while the dialog is open.
void Painting_view::tapToolThumbs()
{
    if (currentTool == Reset)
        return;
    for (int tool = Pencil; tool <= Reset; ++tool)
        if (tool != currentTool && toolThumbs[tool]->isUnder(touchPoint))
            return chooseTool(tool);
}

void Painting_view::chooseTool(int tool)
{
    playTap();
    stopThumb(currentTool);
    releaseSticker();  // Or one let go over the tool bar would stay held, enlarged, and outlive a reset.
    previousTool = currentTool;
    currentTool = tool;
    placeSizePanel(tool != Stickers && tool != Reset);
    if (tool == Reset) {
        askToReset();
    } else {
        parkLists();
        if (ListView* list = listOf(tool))
            showList(*list);
    }
    pulseThumb(tool);
}

void Painting_view::placeSizePanel(bool shown)
{
    const float lift = shown ? 0 : kOutOfSight;
    sizePanel->setY(kSizePanelY + lift);
    for (Sprite* button : sizeButtons)
        button->setY(kSizeButtonY + lift);
}

void Painting_view::pulseThumb(int tool)
{
    toolThumbs[tool]->run(forever(pulse()));
}

void Painting_view::stopThumb(int tool)
{
    toolThumbs[tool]->stopActions();
    toolThumbs[tool]->setScale(1);
}

void Painting_view::askToReset()
{
    parkLists();
    sidePanel->setPosition(kSidePanelAway);
    resetDialog.setZ(stickerZCounter + kDialogAboveStickers);
    resetDialog.open();
}

// True if a button of the open dialog took the touch.
bool Painting_view::answerResetDialog()
{
    switch (resetDialog.press(touchPoint)) {
    case ResetDialog::Answer::None: return false;
    case ResetDialog::Answer::Cancel: returnToPreviousTool(); return true;
    case ResetDialog::Answer::Confirm: clearPage(); return true;
    }
    return false;
}

// The eraser brings back neither the side panel nor a list.
void Painting_view::returnToPreviousTool()
{
    stopThumb(currentTool);
    currentTool = previousTool;
    if (ListView* list = listOf(currentTool)) {
        sidePanel->setPosition(kSidePanel);
        showList(*list);
    }
    if (currentTool != Stickers)
        placeSizePanel(true);
    pulseThumb(currentTool);
}

// The choices of colour, stamp, sticker and size stay.
void Painting_view::clearPage()
{
    placeSizePanel(true);
    paintTexture->clear();
    stopThumb(currentTool);
    sidePanel->setPosition(kSidePanel);
    currentTool = previousTool = Pencil;
    showList(*colourList);
    pulseThumb(Pencil);
    for (int tag = kFirstSticker; tag <= stickerTagCounter; ++tag)
        if (Node* placed = sticker(tag))
            placed->removeFromParent();
    stickerTagCounter = kFirstSticker;
    stickerZCounter = 1;
    selectedSticker = 0;  // A finger may still be down on a sticker that is gone now.
}

}  // namespace game
