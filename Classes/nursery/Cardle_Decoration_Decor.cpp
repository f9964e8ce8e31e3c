// Decorating a cradle: the popup with its preview, categories and lists, the reset, and Done.
#include "Classes/common/Feedback.h"
#include "Classes/nursery/Cardle_Decoration.h"

namespace game {

namespace {

// One category's scrolling list: height is that of the scrolled content, and firstY is where the
// first item is put, with the others going down from there.
struct DecorList {
    float height;
    float firstY = 0;
    int items = 0;
    const char* picture = nullptr;
    bool offersNone = false;  ///< The first item takes the choice off again, and stands a little apart.
};

// Indexed by category. The last entry, Reset's, has no items; its empty list is still built, so
// that enableDecorLists finds a list for that category too.
constexpr Numbered<DecorList, 5> kLists{{{
    {700, 630, 6, "Cradle_Color_thumb_%d.png", true},
    {700, 630, 6, "Cradle_Mid_Thumb_%d.png", true},
    {1140, 1085, 10, "Cradle_Stiker_%d.png"},
    {900, 850, 10, "Cradle_Stiker_Txt%d.png"},
    {900},
}}};

constexpr Vec2 kListSize{200, 555};
constexpr Vec2 kListParked{1193.99, 385.8};
constexpr Vec2 kListHome{10, 315.8}, kListChosen{10, 307.8};
// Lists are 200 wide, so one at x -510 lies wholly to the left of the window.
constexpr Vec2 kListPutAway{-510, 315.8}, kListReplaced{-510, 290.8};

/// An item's tag is this many times its category, plus its place in the list.
constexpr int kTagsPerList = 100;

/// The tag of a cradle's body once it has been opened for decorating.
constexpr int kVisited = 5;

constexpr Vec2 kPreview{444, 512};

std::string itemPicture(const DecorList& list, int place)
{
    // Where the first item means no choice, the numbered pictures start one place later: place 1
    // gives number 0 and the "non" picture, place 2 gives picture 1. In the other lists place 1
    // gives picture 1.
    const int number = list.offersNone ? place - 1 : place;
    return number == 0 ? "Cradel_non.png" : numbered(list.picture, number);
}

}  // namespace

// The popup is built at scale 0 and stays unseen until openDecorPopup shows it. The buttons have
// to exist before selectDecorCategory repaints them, and the lists before the one for Paint is
// brought in from its parked spot.
void Cardle_Decoration::addDecorPopup()
{
    decorPopup = add(layer(), {.z = 5, .scale = 0});
    decorBoard = decorPopup->add(sprite("Car_Popup2.png"), {.at = windowCentre()});
    touchHitBox = decorPopup->add(sprite("brush.png"), {.at = {-500, -500}, .visible = false});
    for (const int which : {kCradleA, kCradleB})
        cradle(which).preview.addTo(*decorPopup, {.at = kPreview});
    doneButton = decorPopup->add(sprite("done_button.png"), {.at = {718.5, 867}});
    addDecorButtons();
    addDecorLists();
    selectDecorCategory(Paint);
    decorLists[Paint]->setPosition(kListHome);
}

void Cardle_Decoration::addDecorButtons()
{
    Vec2 at{225, 215};
    for (int category = Paint; category <= Reset; ++category) {
        Sprite* tile = decorButtons[category] = decorPopup->add(sprite("MToy_Button.png"), {.at = at});
        decorIcons[category] = tile->add(sprite(numbered("Cradel_Main_Icon_%d.png", category)), {.at = tile->middle()});
        at.x += tile->width() + 10;
    }
}

void Cardle_Decoration::addDecorLists()
{
    for (int category = Paint; category <= Reset; ++category) {
        const DecorList& list = kLists[category];
        decorLists[category] = decorPopup->add(scrollView(Axis::Vertical, kListSize, {kListSize.x, list.height}),
                                               {.at = kListParked, .z = 20});
        Vec2 at{80, list.firstY};
        for (int place = 1; place <= list.items; ++place) {
            const Ref<Button> item = button(itemPicture(list, place), [this](Button& tapped) { Select(tapped); });
            // The tag is all that Select has to go by: category 2, place 3 gives 203, which it
            // splits again into 2 and 3. A list must therefore stay below 100 items.
            decorLists[category]->content().add(item, {.at = at, .tag = category * kTagsPerList + place});
            at.y -= item->height() + (list.offersNone && place == 1 ? 20 : 10);
        }
    }
}

void Cardle_Decoration::openDecorPopup(int which)
{
    decoratedCradle = which;
    const Cradle chosen = cradle(which);
    chosen.hand->setVisible(false);
    chosen.inRoom.body->setTag(kVisited);
    for (const int each : {kCradleA, kCradleB})
        cradle(each).preview.setVisible(each == which);
    // Both cradles' stickers are children of this popup, so those with the other cradle's mark are
    // hidden here. resetCradle relies on that visibility to tell them apart.
    for (Node* sticker : stickers())
        sticker->setVisible(sticker->opacity() == chosen.stickerMark);

    // This has to come before selectDecorCategory, which overwrites decorCategory. If Paint was
    // the category left open, its list is moved away and then straight back.
    decorLists[decorCategory]->setPosition(kListPutAway);
    selectDecorCategory(Paint);
    decorLists[Paint]->setPosition(kListChosen);
    showPopup(*decorPopup);
}

// A sticker is let go first, wherever the finger lifts: one dragged onto Done must not be pasted.
void Cardle_Decoration::liftInDecorPopup()
{
    // Letting go of a dragged sticker keeps it selected if it lies on the cradle. Lifting the
    // finger without a drag clears the selection, and update then hides the close badge.
    if (draggedSticker)
        releaseSticker();
    else
        selectedSticker = 0;

    if (resetDialog.isOpen())
        return;
    if (doneButton->isUnder(touchPoint))
        finishDecorating();
    tapDecorButtons();
}

void Cardle_Decoration::tapDecorButtons()
{
    for (int category = Paint; category <= Reset; ++category) {
        if (category == decorCategory || !decorButtons[category]->isUnder(touchPoint))
            continue;
        playTap();
        // Reset brings in no list of its own. The current one stays where it is behind the
        // question, so that Cancel can carry on with it.
        if (category == Reset) {
            askToReset();
        } else {
            decorLists[decorCategory]->setPosition(kListReplaced);
            decorLists[category]->setPosition(kListChosen);
        }
        selectDecorCategory(category);
        return;
    }
}

// Only repaints the buttons; moving the lists is up to the caller. The old button is put back
// before decorCategory changes, and the new one is painted last, so choosing the current category
// again still leaves it highlighted.
void Cardle_Decoration::selectDecorCategory(int category)
{
    decorButtons[decorCategory]->setPicture("MToy_Button.png");
    decorIcons[decorCategory]->setPicture(numbered("Cradel_Main_Icon_%d.png", decorCategory));
    decorCategory = category;
    decorButtons[category]->setPicture("MToy_Button_Select.png");
    decorIcons[category]->setPicture(numbered("Cradel_Main_Icon_sel_%d.png", category));
}

// The lists take their own touches, so the busy lock is tested here too: a choice after Done would be lost.
void Cardle_Decoration::Select(Button& item)
{
    if (resetDialog.isOpen() || dimOverlay->isBusy())
        return;
    item.run(pulse());
    playTap();
    const int place = item.tag() % kTagsPerList;
    switch (item.tag() / kTagsPerList) {
    case Paint: return choosePaint(place);
    case Pattern: return choosePattern(place);
    case Pictures: return placeSticker(item.picture(), {384, 512}, 0.7);
    case Texts: return placeSticker(item.picture(), {584, 512}, 0.85);
    }
}

void Cardle_Decoration::choosePaint(int colour)
{
    const Cradle chosen = cradle(decoratedCradle);
    // The chosen bundle is const, yet its colour refers to the cradle's lasting value, so this
    // assignment is what finishDecorating reads later.
    chosen.colour = colour;
    chosen.preview.dress(colour, chosen.pattern);
    // Cradle B's icon gets its tint in finishDecorating, which does it for either cradle.
    if (decoratedCradle == kCradleA)
        tintHangingIcon(chosen);
    addStarBurst(*decorPopup, kPreview, 10);
    playSparkle();
}

void Cardle_Decoration::choosePattern(int pattern)
{
    const Cradle chosen = cradle(decoratedCradle);
    chosen.pattern = pattern;
    chosen.preview.dress(chosen.colour, pattern);
    addStarBurst(*decorPopup, kPreview, 10);
    playSparkle();
}

void Cardle_Decoration::askToReset()
{
    // Has to be noted now: on return, tapDecorButtons makes Reset the current category.
    categoryBeforeReset = decorCategory;
    resetDialog.open();
    // The lists handle their own touches, so an open dialog would not keep them from scrolling.
    enableDecorLists(false);
}

void Cardle_Decoration::answerResetDialog()
{
    const ResetDialog::Answer answer = resetDialog.press(touchPoint);
    // A touch that hits neither answer leaves the dialog waiting and the lists switched off.
    if (answer == ResetDialog::Answer::None)
        return;
    enableDecorLists(true);
    if (answer == ResetDialog::Answer::Cancel) {
        logDebug("Last_press %d", categoryBeforeReset);
        selectDecorCategory(categoryBeforeReset);
    } else {
        // If Paint was open before, this moves its list away only for the last line to bring it
        // home again.
        decorLists[categoryBeforeReset]->setPosition(kListPutAway);
        selectDecorCategory(Paint);
        resetCradle();
    }
    decorLists[decorCategory]->setPosition(kListHome);
}

void Cardle_Decoration::resetCradle()
{
    const Cradle chosen = cradle(decoratedCradle);
    // Colour and pattern 1 are the first items of their lists, the ones that take a choice off.
    // Only the preview changes here; the cradle in the room follows on Done.
    chosen.colour = chosen.pattern = 1;
    chosen.preview.dress(chosen.colour, chosen.pattern);
    // The loop runs over a separate vector of pointers, so removing a sticker from the popup does
    // not disturb it. Hidden stickers belong to the other cradle and are kept.
    for (Node* sticker : stickers())
        if (sticker->isVisible())
            sticker->removeFromParent();
}

void Cardle_Decoration::enableDecorLists(bool enabled)
{
    for (ScrollView* list : decorLists)
        list->setTouchEnabled(enabled);
}

void Cardle_Decoration::finishDecorating()
{
    playTap();
    selectedSticker = 0;
    // The furnishing panel comes up once both cradles have been opened for decorating. Clearing
    // one of the two tags keeps a later Done on cradle A from starting the slide again.
    if (bodyA->tag() == kVisited && bodyB->tag() == kVisited) {
        bodyB->setTag(0);
        roomPanel->run(easeBackOut(moveTo(0.2, {0, 0})));
    }
    decorPopup->run(scaleTo(0.3, 0));
    dimOverlay->run(fadeTo(0.3, 0));

    // Until here only the preview wore the choices. Now the cradle in the room is dressed from the
    // same values, and the stickers are painted into one picture on its front.
    const Cradle chosen = cradle(decoratedCradle);
    tintHangingIcon(chosen);
    chosen.inRoom.dress(chosen.colour, chosen.pattern);
    pasteStickers(*chosen.inRoom.front);
}

}  // namespace game
