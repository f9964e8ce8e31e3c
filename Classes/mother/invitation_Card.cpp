/*
 * Puts together the card and its controls, and changes the card as the player taps. The controls
 * are built once; those the current step does not use wait off the screen, hidden or at scale 0,
 * and leaveStep and enterStep swap them, with step changed in between. A lifted finger goes to the
 * open editor, else to a held sticker, else to the step buttons and options, while the buttons in
 * the scrolling strips report to Select by their tags. Used steps are noted by finishTask, which
 * opens the settings panel once when all are in.
 */
#include "Classes/mother/invitation_Card.h"

#include <utility>

#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"

namespace game {

namespace {

// Counted from 1, like the colour buttons: entry 5 is the colour of tags 205 and 305. The order
// here is also the order along the strips.
constexpr Numbered<Colour, 18> palette{{{
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {255, 127, 0},
    {255, 0, 255},
    {255, 255, 0},
    {145, 36, 168},
    {231, 27, 88},
    {0, 180, 207},
    {85, 114, 128},
    {9, 248, 5},
    {34, 29, 248},
    {242, 57, 48},
    {88, 0, 5},
    {29, 139, 241},
    {128, 186, 65},
    {245, 76, 31},
    {0, 0, 0},
}}};

constexpr const char* kFont = "PoetsenOne-Regular.ttf";
// Also the first text in the editor, which opens with whatever the card says.
constexpr const char* kGreeting =
    "Join us for a baby Shower Do Come and grace this hour,Let’s welcome the baby And bless the lady!";
constexpr size_t kLongestText = 300;

constexpr int kStickerCount = 10;
// Of the five titles, 4 and 5 have a picture as well; showTitle hides it for 1 to 3.
constexpr int kFirstTitleWithPicture = 4;

// Opacities of the step buttons.
constexpr uint8_t kSelectable = 255, kCurrent = 254;

/// Where something is used, and where it waits off the screen.
struct Places {
    Vec2 shown, parked;
};
constexpr Places kStickerStrip{{0, 15}, {0, -500}};
constexpr Places kTitleColourStrip{{85, 145}, {85, -500}};
constexpr Places kTextColourStrip{{0, 20}, {0, -600}};
constexpr Places kDoneButton{{240, 863}, {240, 1500}};
constexpr Places kCloseButton{{650, 863}, {650, 1500}};

}  // namespace

Ref<Scene> invitation_Card::createScene()
{
    return makeScene<invitation_Card>("invitation_Card");
}

bool invitation_Card::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "invitation_card_bg.png");
    addCard();
    addStepButtons();
    addOptions();
    addStrips();
    addEditor();
    // The step starts as kPaper, and addOptions leaves that row at full size, so marking the
    // button is enough and enterStep is not needed. The buttons must exist by now.
    markStepButton(true);
    setUpdating(true);
    touchListener = listenToPlayer(*this, touchPoint);
    // A cancelled touch does not go the way of a lift, so it presses no button.
    touchListener->cancelled = [this](const Touch& touch) { abandonGesture(touch); };
    return true;
}

void invitation_Card::addCard()
{
    paperSprite = add(sprite("Inv_Paper_1.png"), {.at = {438.5, 578}});
    // Pattern and text are placed from the paper, and the title picture from the title, so they
    // follow if those positions are changed here.
    patternSprite = add(sprite("Inv_Paper_Pattern_1.png"), {.at = paperSprite->position()});
    cornersSprite = add(sprite("Inv_Corners_1.png"), {.at = {435, 581.5}});
    titleSprite = add(sprite("Inv_Title_1.png"), {.at = {428.5, 778}, .tint = kBlack});
    titleImage = add(sprite("Inv_Title_img5.png"), {.at = titleSprite->position(), .visible = false});
    const TextStyle style{
        .font = kFont, .size = 38, .colour = {99, 100, 100}, .outline = 5, .outlineColour = kWhite, .box = {500, 400}};
    cardLabel = add(label(kGreeting, style), {.at = paperSprite->position() - Vec2{0, 40}});
}

void invitation_Card::addStepButtons()
{
    add(sprite("Inv_Side_panel.png"), {.at = {70.5, 575}, .scale = {1, 1.11}});
    float y = 830;
    for (int k = kPaper; k <= kText; ++k) {
        stepThumbs[k] = add(sprite(numbered("Inv_Main_thumb_%d.png", k)), {.at = {70, y}});
        // Each button is spaced by its own height and a gap of 17: after one 100 high at 830, the
        // next lies at 713.
        y -= stepThumbs[k]->height() + 17;
    }
}

// The four rows lie on top of each other; all but the current step's are at scale 0.
void invitation_Card::addOptions()
{
    add(sprite("Inv_Down_panel.png"), {.at = {windowCentre().x, 85}});
    Vec2 at{130, 70}, titleAt{115, 70};
    for (int k = 1; k <= OptionThumbs::size(); ++k) {
        paperThumbs[k] = add(sprite(numbered("Inv_Paper_Thumb_%d.png", k)), {.at = at});
        patternThumbs[k] = add(sprite(numbered("Inv_Pattern_Thumb_%d.png", k)), {.at = at, .scale = 0});
        cornerThumbs[k] = add(sprite(numbered("Inv_Corner_Thumb_%d.png", k)), {.at = at, .scale = 0});
        titleThumbs[k] = add(sprite(numbered("Inv_Title_Thumb_%d.png", k)), {.at = titleAt, .scale = 0});
        // The paper thumb's width spaces all four rows. Titles start 15 further left but gain 10 a
        // thumb, so the fifth ends up 25 to the right of the others.
        at.x += paperThumbs[k]->width() + 30;
        titleAt.x += paperThumbs[k]->width() + 40;
    }
}

void invitation_Card::addStrips()
{
    const auto addStrip = [this](float width, float innerWidth, Vec2 at, int tag) {
        return add(scrollView(Axis::Horizontal, {width, 120}, {innerWidth, 120}), {.at = at, .z = 8, .tag = tag});
    };
    stickerStrip = addStrip(768, 1500, kStickerStrip.parked, 1001);
    titleColourStrip = addStrip(600, 1500, kTitleColourStrip.parked, 1002);
    textColourStrip = addStrip(1024, 1700, {0, -500}, 1002);

    // Tags run from 101 to 110 and x from 100 to 1315, inside the strip's 1500. Select takes tags
    // up to 200 for stickers, which bounds their number.
    for (int i = 1; i <= kStickerCount; ++i)
        addStripButton(*stickerStrip, numbered("Inv_Sticker_Thumb_%d.png", i), 100 + 135 * (i - 1),
                       kStickerButtons + i);
    addColourButtons(*titleColourStrip, kTitleColourButtons);
    addColourButtons(*textColourStrip, kTextColourButtons);
    colourPanel = add(sprite("Inc_Color_Panel.png"), {.at = {windowCentre().x, -500}, .rotation = 90});
}

void invitation_Card::addColourButtons(ScrollView& strip, int tags)
{
    // Eighteen buttons, 80 apart, reach from 40 to 1400, which fits both strips.
    for (int j = 1; j <= palette.size(); ++j) {
        Button* rim = addStripButton(strip, "Color_borde.png", 40 + 80 * (j - 1), tags + j);
        // The same picture again, tinted and at 0.9 of the size, so that the plain one behind
        // shows as a rim.
        rim->add(sprite("Color_borde.png"), {.at = rim->middle(), .scale = 0.9, .tint = palette[j]});
    }
}

// Strip buttons of every kind end in Select, which tells them apart by tag alone.
Button* invitation_Card::addStripButton(ScrollView& strip, const std::string& picture, float x, int tag)
{
    return strip.content().add(button(picture, [this](Button& sender) { Select(sender); }),
                               {.at = {x, 60}, .tag = tag});
}

void invitation_Card::addEditor()
{
    // Its opacity is also the editor's state: isEditorOpen takes anything but 0 as open.
    dimOverlay = add(sprite("Fade_black.png"), {.at = windowCentre(), .z = 20, .opacity = 0});
    const TextStyle style{.font = kFont, .size = 30, .colour = kBlack};
    textBox = add(std::make_shared<TextBox>("Text_box.png", Vec2{400, 500}, style, kLongestText),
                  {.at = {-900, -900}, .z = 20});
    doneButton = add(sprite("Txt_Done.png"), {.at = kDoneButton.parked, .z = 20});
    closeButton = add(sprite("Txt_close.png"), {.at = kCloseButton.parked, .z = 20});
}

bool invitation_Card::onTouchBegan(const Touch& touch)
{
    // A finger that comes down starts afresh. Were it still listed, its next lift would be
    // ignored.
    std::erase(spentFingers, touch.finger);
    if (isEditorOpen())
        return true;
    // With a sticker in hand, another finger joins the gesture. Otherwise the close badge goes
    // first, before the touch can pick up a sticker.
    if (heldSticker)
        addFinger(touch);
    else if (!tapCloseBadge())
        pickSticker(touch);
    return true;
}

void invitation_Card::onTouchMoved(const Touch& touch)
{
    logDebug("touchNumber %zu selected_sticker_Tag %d", touchCount, selectedSticker);
    if (heldSticker)
        moveSticker(touch);
}

void invitation_Card::onTouchEnded(const Touch& touch)
{
    logPoint(touchPoint);
    if (std::erase(spentFingers, touch.finger) > 0)
        return;  // It was part of a pinch, and presses no button.
    if (isEditorOpen()) {
        tapEditor();
    } else if (heldSticker) {
        releaseSticker(touch);
    } else {
        // A lift with no sticker in hand also drops the selection.
        selectedSticker = 0;
        tapStepButtons();
        // If the same tap has just changed the step, the lock on bgSprite keeps it from picking an
        // option in the new row.
        tapOptions();
    }
}

void invitation_Card::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

void invitation_Card::Select(Button& sender)
{
    playTap();
    const int tag = sender.tag();
    // The ranges are tested from the top down. Tag 305 gives the text colour 5, tag 203 gives the
    // title colour 3, and tag 104 places sticker 4.
    if (tag > kTextColourButtons)
        cardLabel->setTextColour(palette[tag - kTextColourButtons]);
    else if (tag > kTitleColourButtons)
        titleSprite->setTint(palette[tag - kTitleColourButtons]);
    else
        placeSticker(sender, tag - kStickerButtons);
}

void invitation_Card::tapStepButtons()
{
    for (int k = kPaper; k <= kText; ++k) {
        // The current step's button fails the opacity test at 254, which looks the same as 255.
        if (!stepThumbs[k]->isUnder(touchPoint) || stepThumbs[k]->opacity() != kSelectable || bgSprite->isBusy())
            continue;
        playTap();
        // Lasts as long as the new row takes to grow in enterStep, so half-grown options cannot be
        // tapped.
        lock(*bgSprite, 0.2);
        // Both calls go by step, so the old one must be left before it changes.
        leaveStep();
        step = k;
        enterStep();
    }
}

void invitation_Card::markStepButton(bool current)
{
    // Goes by step, so it marks or clears the button of the step as it is at the time of the call.
    stepThumbs[step]->setPicture(numbered(current ? "Inv_Main_thumb_Press_%d.png" : "Inv_Main_thumb_%d.png", step));
    // The text button stays live, to open the editor again.
    stepThumbs[step]->setOpacity(current && step != kText ? kCurrent : kSelectable);
}

void invitation_Card::leaveStep()
{
    markStepButton(false);
    // Stickers and text have no row of thumbs, and get null here.
    if (OptionThumbs* options = optionsOfStep()) {
        for (Sprite* thumb : *options) {
            thumb->stopActions();  // A pulse would bring it back, among the next step's options.
            thumb->setScale(0);
        }
    }
    if (step == kTitle) {
        titleColourStrip->scrollToStart();
        titleColourStrip->setPosition(kTitleColourStrip.parked);
        colourPanel->setVisible(false);
    } else if (step == kStickers) {
        stickerStrip->setPosition(kStickerStrip.parked);
    } else if (step == kText) {
        textColourStrip->setPosition(kTextColourStrip.parked);
    }
}

void invitation_Card::enterStep()
{
    markStepButton(true);
    if (OptionThumbs* options = optionsOfStep())
        for (Sprite* thumb : *options)
            thumb->run(easeBackOut(scaleTo(0.2, 1)));
    if (step == kTitle) {
        // The panel waits below the screen until the first visit to the title step. After that it
        // stays in place and is just hidden and shown.
        colourPanel->setPosition({windowCentre().x, 205});
        colourPanel->setVisible(true);
        titleColourStrip->setPosition(kTitleColourStrip.shown);
        titleColourStrip->scrollToStart();
    } else if (step == kStickers) {
        stickerStrip->setPosition(kStickerStrip.shown);
    } else if (step == kText) {
        // The text colours do not appear yet; closeEditor brings them in.
        openEditor();
    }
}

invitation_Card::OptionThumbs* invitation_Card::optionsOfStep()
{
    switch (step) {
    case kPaper: return &paperThumbs;
    case kPattern: return &patternThumbs;
    case kCorners: return &cornerThumbs;
    case kTitle: return &titleThumbs;
    default: return nullptr;
    }
}

void invitation_Card::tapOptions()
{
    const OptionThumbs* options = optionsOfStep();
    if (!options || bgSprite->isBusy())
        return;
    for (int k = 1; k <= options->size(); ++k) {
        if (!(*options)[k]->isUnder(touchPoint))
            continue;
        // The step is tested first because pickOption changes things: it notes the choice, marks
        // the task and starts the flight. The picture changes only if it returns true.
        if (step == kPaper && pickOption(currentPaper, k, *paperSprite))
            paperSprite->setPicture(numbered("Inv_Paper_%d.png", k));
        else if (step == kPattern && pickOption(currentPattern, k, *patternSprite))
            patternSprite->setPicture(numbered("Inv_Paper_Pattern_%d.png", k));
        else if (step == kCorners && pickOption(currentCorners, k, *patternSprite))
            cornersSprite->setPicture(numbered("Inv_Corners_%d.png", k));
        else if (step == kTitle && pickOption(currentTitle, k, *titleSprite))
            showTitle();
    }
}

// False if the option is on the card already.
bool invitation_Card::pickOption(int& current, int option, Node& target)
{
    // The current numbers start at 0, so tapping option 1 counts as a choice although its picture
    // is on the card from the start.
    if (option == current)
        return false;
    current = option;
    finishTask(static_cast<Step>(step));
    playTap();
    Sprite* thumb = (*optionsOfStep())[option];
    thumb->run(pulse());
    flyItem(*this, {.from = thumb->position(), .to = target.position(), .seconds = 0.5, .z = 500});
    return true;
}

void invitation_Card::showTitle()
{
    // A new title begins in black, whatever colour the last one was given.
    titleSprite->setTint(kBlack);
    titleSprite->setPicture(numbered("Inv_Title_%d.png", currentTitle));
    titleImage->setVisible(currentTitle >= kFirstTitleWithPicture);
    if (titleImage->isVisible())
        titleImage->setPicture(numbered("Inv_Title_img%d.png", currentTitle));
}

void invitation_Card::finishTask(Step task)
{
    tasksDone[task] = true;
    // exchange runs only when all tasks are done, and returns the old value. The first time that
    // is false and the panel opens; later calls find true.
    if (allSet(tasksDone) && !std::exchange(completed, true))
        settingPanel->OpenSettingPanel();
}

void invitation_Card::openEditor()
{
    textBox->open();
    // Starts from the card's text, so that closing without Done leaves the card as it was.
    textBox->setText(cardLabel->text());
    textBox->setPosition(paperSprite->position());
    doneButton->setPosition(kDoneButton.shown);
    closeButton->setPosition(kCloseButton.shown);

    dimOverlay->setOpacity(255);
    // The depth comes from the sticker counter, not from the 20 set in addEditor. With the counter
    // at 10, the overlay lies at 10 and the box and buttons at 11, above it.
    dimOverlay->setZ(stickerZCounter);
    for (Node* part : std::array<Node*, 3>{textBox, closeButton, doneButton})
        part->setZ(stickerZCounter + 1);
    settingPanel->setVisible(false);  // Its buttons would take taps through the overlay.
}

void invitation_Card::tapEditor()
{
    // Done copies the text before closeEditor empties the box. The close button skips the copy but
    // still completes the task; a tap elsewhere leaves the editor open.
    if (doneButton->isUnder(touchPoint))
        cardLabel->setText(textBox->text());
    else if (!closeButton->isUnder(touchPoint))
        return;
    playTap();
    closeEditor();
    finishTask(kText);
}

void invitation_Card::closeEditor()
{
    textBox->close();
    textBox->setText("");
    textBox->setPosition({-800, -8000});
    doneButton->setPosition(kDoneButton.parked);
    closeButton->setPosition(kCloseButton.parked);
    // This is what closes the editor for isEditorOpen, and lets touches reach the card again.
    dimOverlay->setOpacity(0);
    settingPanel->setVisible(true);

    textColourStrip->scrollToStart();
    // Reached by either button, so the text colours are offered even if the text was not changed.
    textColourStrip->setPosition(kTextColourStrip.shown);
}

}  // namespace game
