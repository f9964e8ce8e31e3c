/*
 * Runs the care scene around two fields, currentCategory and chosenItem, from which isHolding
 * works out whether the finger has something in it. A touch tries the bar, the babies, the panel
 * items and the rubbing hand in turn; a move goes to the drag method of the current category; a
 * release puts the held thing back before arrows and toys get their turn. Both babies go through
 * the same methods and differ by the Traits they refer to. A finished care sets its flag through
 * finish, and Setting_Check opens the settings panel once all flags are set.
 */
#include "Classes/newborn/Baby_CareHome.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/common/qHelper.h"

namespace game {

namespace {

// Places by category number: 1 to 3 make up the first page of the bar and 4 to 6 the second. The
// pages use nearly the same places, so one must leave before the other arrives.
constexpr Numbered<Vec2, 6> categoryHome{{{{170, 70}, {400, 70}, {600, 70}, {150, 70}, {390, 70}, {600, 70}}}};
constexpr Vec2 kParked{-100, -100}, kPutAway{-200, -200};
constexpr float kPanelOpen = 230, kPanelClosed = -200, kItemRow = 220;
constexpr int kInHand = 30;
constexpr double kItemsGrow = 0.15;

// The rubbing reaches up over the face to the lotion on the forehead, with the palm on it, and no higher.
constexpr float kRubHeight = 326.5;

// Opacities of the page arrows.
constexpr uint8_t kEnabled = 255, kToolArrowOff = 190, kBarArrowOff = 90, kBarArrowUnused = 150;

// A node that was still growing would otherwise come back by itself.
void collapse(Node& node)
{
    node.stopActions();
    node.setScale(0);
}

}  // namespace

// The timer names must differ between the twins, because both idle timers are scheduled on this
// one scene. The four task fields tie each baby's care to its own completion flag.
const Baby_CareHome::Traits Baby_CareHome::kBoy{
    .twin = Twin::Boy,
    .at = {558, 337},
    .mouth = {558, 619},
    .faceHint = {598, 569},
    .diaperHint = {540.5, 434},
    .diaperBurst = {570.5, 489},
    .bottle = {558, 605},
    .lotionBurst = {150, 0},
    .diaperArea = {490.5, 489, 150, 30},
    .rubArea = {436.5, 353.5, 460, kRubHeight},
    .drops = {{{{523.5, 552},
                {559.5, 714.5},
                {594, 549.5},
                {674.5, 559},
                {560, 503.5},
                {654.5, 443.5},
                {441.5, 565.5},
                {468, 429.5}}}},
    .idleTimer = "Boy_Idel",
    .eyebrow = "Eyebrow_Boy",
    .blinkingIdle = "Idle_Eb",
    .sadOdd = "Sad_Eb",
    .sadEven = "Sad",
    .happy = "Happy_Eb",
    .pacifierTask = kBoyPacifier,
    .diaperTask = kBoyDiaper,
    .lotionTask = kBoyLotion,
    .milkTask = kBoyMilk,
};

// These points are not the boy's moved by one fixed distance: the mouth lies 363 to the left of
// his, the bottle 355 to the left and 30 lower. Each has to be adjusted on its own.
const Baby_CareHome::Traits Baby_CareHome::kGirl{
    .twin = Twin::Girl,
    .at = {198.5, 337},
    .mouth = {195, 619},
    .faceHint = {237, 569},
    .diaperHint = {176, 434},
    .diaperBurst = {206, 489},
    .bottle = {203, 575},
    .lotionBurst = {-150, 0},
    .diaperArea = {126, 489, 150, 30},
    .rubArea = {70, 353.5, 460, kRubHeight},
    .drops = {{{{164.5, 551},
                {198, 714.5},
                {236.5, 547},
                {313, 559},
                {199.5, 501},
                {291.5, 442.5},
                {84.5, 564},
                {105.5, 426.5}}}},
    .idleTimer = "Girl_Idel",
    .eyebrow = "Eyebrow_Girl",
    .blinkingIdle = "Idle_Eb_G",
    .sadOdd = "Sad_G",
    .sadEven = "Sad_Eb_G",
    .happy = "Happy_Eb_G",
    .pacifierTask = kGirlPacifier,
    .diaperTask = kGirlDiaper,
    .lotionTask = kGirlLotion,
    .milkTask = kGirlMilk,
};

Ref<Scene> Baby_CareHome::createScene()
{
    return makeScene<Baby_CareHome>("Baby_CareHome");
}

// The order matters: addItems hangs its pictures on the panelLayer that addBars creates, and the
// idle calls need the skeletons from addBaby. The listener comes last, when every sprite that the
// touch handlers use exists.
bool Baby_CareHome::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "Care_bg.png");
    bedSprite = add(sprite("Care_Bed.png"), {.at = windowCentre() - Vec2{0, 30}});
    addBars();
    addBaby(boy);
    addBaby(girl);
    qHelper::printAllAnimation(boy.skeleton);
    addItems();
    Boy_Idel();
    Girl_Idel();
    addTools();
    addHints(boy);
    addHints(girl);
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Baby_CareHome::addBars()
{
    panelLayer = add(std::make_shared<Layer>());
    toolPanel = panelLayer->add(sprite("Room_Dec_Panel.png"), {.at = {windowCentre().x, kPanelClosed}});
    bottomBar = panelLayer->add(sprite("Inv_Down_panel.png"), {.at = {windowCentre().x, 85}});
    categoryNext = panelLayer->add(sprite("Panel_next.png"), {.at = {735.42, 55}, .z = 1});
    // At 150 this arrow does not answer, since tapArrows accepts only an opacity of exactly 255.
    // The first flip forward fades it up to that.
    categoryPrev =
        panelLayer->add(sprite("Panel_previous.png"), {.at = {36.07, 55}, .z = 1, .opacity = kBarArrowUnused});
    for (int c = 1; c <= kCategoryCount; ++c) {
        categoryThumbs[c] = panelLayer->add(sprite(numbered("Baby_care_Thumb_%d.png", c)), {.at = {1020, 70}});
        // Only the first page slides in; lotion, powder and milk wait at x = 1020 until flipBar
        // fetches them. The test relies on kToy being the last category of the first page.
        if (c <= kToy)
            categoryThumbs[c]->run(moveTo(0.2, categoryHome[c]));
    }
}

void Baby_CareHome::addBaby(Baby& baby)
{
    baby.skeleton = add(createTwin("Baby_Care_Home", baby.traits.twin), {.at = baby.traits.at, .scale = 0.97});
    qHelper::hideSlot(baby.skeleton, "ice_red");
    qHelper::hideSlot(baby.skeleton, "bubble");
    // The space before the underscore is part of the slot name that is looked up. All slots start
    // hidden to agree with pacifier and diaper being 0.
    qHelper::hideSlots(baby.skeleton, "Pacifier _%d", kItemCount);
    qHelper::hideSlots(baby.skeleton, "Diaper_%d", kItemCount);
    // Never seen: mouthReached tests it against hitBox to tell whether a carried thing has got to
    // the mouth.
    baby.mouth = add(sprite("brush.png"), {.at = baby.traits.mouth, .visible = false});
    addDrops(baby);
}

// All thirty share five places; only those on show have a size.
void Baby_CareHome::addItems()
{
    float x = 0;
    for (int k = 1; k <= kItemCount; ++k) {
        // Items 1 and 6 start a page at x = 150. The others follow the pacifier before them, so
        // toys and diapers are spaced by the widths of the pacifier pictures too. Item 1 takes the
        // first branch, so no item 0 is read.
        x = k % kItemsPerPage == 1 ? 150 : x + pacifierThumbs[k - 1]->width() + 22;
        const Setup collapsed{.at = {x, kItemRow}, .scale = 0};
        pacifierThumbs[k] = panelLayer->add(sprite(numbered("Baby_car_Pacifier_thumb%d.png", k)), collapsed);
        toyThumbs[k] = panelLayer->add(sprite(numbered("Baby_car_Toy_thumb%d.png", k)), collapsed);
        diaperThumbs[k] = panelLayer->add(sprite(numbered("Baby_car_Diper_thumb%d.png", k)), collapsed);
    }
    toolNext = panelLayer->add(sprite("Panel_next.png"), {.at = {690, kItemRow}, .z = 1, .scale = 0});
    toolPrev = panelLayer->add(sprite("Panel_previous.png"), {.at = {75, kItemRow}, .z = 1, .scale = 0});
}

void Baby_CareHome::addTools()
{
    // The anchor decides which point of the picture sits on the finger, because carry puts the
    // tool's position at the touch.
    const auto addTool = [this](const char* picture, Vec2 anchor) {
        return add(sprite(picture), {.at = kParked, .z = kInHand, .anchor = anchor, .visible = false});
    };
    hitBox = add(sprite("brush.png"), {.at = kParked, .visible = false});
    pacifierDrag = addTool("Baby_car_Pacifier_thumb5.png", {0.5, 0.5});
    diaperDrag = addTool("Baby_car_Diper_thumb9.png", {0.5, 0.5});
    powderTool = addTool("Baby_Powder_Use.png", {0.8, 0.75});
    milkTool = addTool("Baby_Milk_Use.png", {0.5, 0.2});
    lotionTool = addTool("Baby_Lotion_use.png", {0.5, 0.2});
    rubHand = add(sprite("hand_move.png"), {.at = {-300, 210}, .z = kInHand, .anchor = {0.8, 0.1}});
    toyDisplay = add(sprite("Baby_car_Toy_1.png"), {.at = {389.5, 720}, .anchor = {0.5, 0.2}, .visible = false});
}

void Baby_CareHome::addHints(Baby& baby)
{
    baby.faceHint = add(hintHandSprite(), {.at = baby.traits.faceHint, .visible = false});
    // The pulse runs from the start, even unseen, so showing or hiding this hint is only a matter
    // of visibility.
    baby.faceHint->run(forever(pulse({1, 1.1})));
    baby.diaperHint = add(hintHandSprite(), {.at = baby.traits.diaperHint, .visible = false});
}

bool Baby_CareHome::onTouchBegan(const Touch&)
{
    // Has to be read before pressCategories, which may change the category. A touch that itself
    // opens the toys thus records 0, not page 1.
    pressedToyPage = currentCategory == kToy ? shownPage(toyThumbs) : 0;
    if (!isHolding())
        pressCategories();
    if (isToyUnderFinger() && !toyDisplay->isBusy())
        playWithToy();
    else
        pullPacifier();
    // Asked again because the steps above may have put something in the hand. Items of a panel
    // opened by this same touch are still growing and cannot be picked yet.
    if (!isHolding())
        pressItems();
    if (!isHolding() && rubHand->isUnder(touchPoint) && rubHand->isVisible() && !isRubbedIn())
        takeHand();
    return true;
}

void Baby_CareHome::onTouchMoved(const Touch&)
{
    if (!isHolding())
        return;
    // Toys have no case here, as they are chosen on release and not dragged.
    switch (currentCategory) {
    case kPacifier: return dragPacifier();
    case kDiaper: return dragDiaper();
    case kLotion: return dragLotion();
    case kPowder: return dragPowder();
    case kMilk: return dragMilk();
    case kRubbingHand: return dragHand();
    }
}

void Baby_CareHome::onTouchEnded(const Touch&)
{
    logPoint(touchPoint);
    loopSoundId.stop();
    // Must precede the arrows: a tool on its way back has already cleared currentCategory. A
    // dropped pacifier or diaper leaves the category as it is, so its panel stays open.
    letGo();
    // A release on an arrow is used up by it, so turning the page does not also choose a toy.
    if (!tapArrows() && currentCategory == kToy)
        chooseToy();
}

void Baby_CareHome::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

// The bar and the tool panel.

void Baby_CareHome::pressCategories()
{
    for (int c = 1; c <= kCategoryCount; ++c) {
        // The open category is skipped, so pressing it again does not restart its panel. While a
        // page is turning, no thumbnail answers.
        if (!categoryThumbs[c]->isUnder(touchPoint) || bgSprite->isBusy() || c == currentCategory)
            continue;
        playTap();
        hideItems();
        // Set before the switch, since takeFromBar and openToolPanel find their thumbnail or items
        // through it.
        currentCategory = c;
        switch (c) {
        case kLotion: return pickLotion();
        case kPowder: return pickPowder();
        case kMilk: return takeFromBar(*milkTool);
        default: return openToolPanel();
        }
    }
}

void Baby_CareHome::pressItems()
{
    // 0 means no item and counts as false. The order of the two tests is free, because at most one
    // family is on show.
    if (const int pacifier = itemUnderFinger(pacifierThumbs))
        pickPacifier(pacifier);
    else if (const int diaper = itemUnderFinger(diaperThumbs))
        pickDiaper(diaper);
}

bool Baby_CareHome::tapArrows()
{
    for (Sprite* arrow : {categoryNext, categoryPrev, toolNext, toolPrev}) {
        // An arrow that is still fading is refused along with one that is switched off, as both
        // are below full opacity.
        if (!arrow->isUnder(touchPoint) || bgSprite->isBusy() || arrow->opacity() != kEnabled)
            continue;
        playTap();
        if (arrow == categoryNext || arrow == categoryPrev)
            flipBar(arrow == categoryNext);
        else
            flipToolPanel(arrow == toolNext);
        return true;
    }
    return false;
}

void Baby_CareHome::flipBar(bool forward)
{
    closeToolPanel();
    // Covers the arriving thumbnails, which wait 0.2 and then move for 0.2, so nothing on the bar
    // can be pressed in between.
    lock(*bgSprite, 0.4);
    (forward ? categoryNext : categoryPrev)->run(pulse(), fadeTo(0, kBarArrowOff));
    (forward ? categoryPrev : categoryNext)->run(delay(0.35), fadeTo(0, kEnabled));
    if (!forward)
        resetLotion();
    for (int c = 1; c <= kCategoryCount; ++c) {
        Sprite* thumb = categoryThumbs[c];
        // Going forward, 4 to 6 arrive and 1 to 3 leave to the left; going back, c > kToy must be
        // false, so 1 to 3 arrive and the others leave to the right.
        const bool arrives = (c > kToy) == forward;
        if (arrives)
            thumb->run(delay(0.2), moveTo(0.2, categoryHome[c]));
        else
            thumb->run(moveTo(0.2, {forward ? -250 : 1050, thumb->y()}));
    }
}

void Baby_CareHome::openToolPanel()
{
    toolPanel->setY(kPanelOpen);
    toolNext->run(scaleTo(kItemsGrow, 1));
    toolPrev->run(scaleTo(kItemsGrow, 1));
    // Only items 1 to 5 grow. This counts on hideItems having collapsed everything and reset the
    // arrows first.
    for (int k = 1; k <= kItemsPerPage; ++k)
        itemsOf(currentCategory)[k]->run(scaleTo(kItemsGrow, 1));
}

void Baby_CareHome::closeToolPanel()
{
    currentCategory = kNone;
    hideItems();
    toolPanel->setY(kPanelClosed);
    collapse(*toolNext);
    collapse(*toolPrev);
}

// Whichever family comes next starts on its first page.
void Baby_CareHome::hideItems()
{
    toolNext->setOpacity(kEnabled);
    // Anything below full opacity keeps the back arrow from answering, which fits a panel that
    // opens on page one.
    toolPrev->setOpacity(kToolArrowOff);
    for (int category : {kPacifier, kDiaper, kToy})
        for (Sprite* item : itemsOf(category))
            collapse(*item);
}

void Baby_CareHome::flipToolPanel(bool forward)
{
    // Longer than the 0.15 that the items take to grow or shrink, so a second flip cannot start
    // halfway through one.
    lock(*bgSprite, 0.24);
    (forward ? toolPrev : toolNext)->setOpacity(kEnabled);
    (forward ? toolNext : toolPrev)->run(pulse(0.8, 0.12), fadeTo(0, kToolArrowOff));
    for (int k = 1; k <= kItemCount; ++k) {
        const bool arrives = (k > kItemsPerPage) == forward;
        itemsOf(currentCategory)[k]->run(scaleTo(kItemsGrow, arrives ? 1 : 0));
    }
}

Baby_CareHome::Items& Baby_CareHome::itemsOf(int category)
{
    // Every category other than pacifier and diaper gives the toys, so call this only while one of
    // the three panels is open.
    return category == kPacifier ? pacifierThumbs : category == kDiaper ? diaperThumbs : toyThumbs;
}

int Baby_CareHome::itemUnderFinger(const Items& items) const
{
    // The exact scale of 1 matters: items of both pages and all families share places, and only a
    // fully grown one may be picked.
    for (int k = 1; k <= kItemCount; ++k)
        if (items[k]->scale() == 1 && items[k]->isUnder(touchPoint))
            return k;
    return 0;
}

int Baby_CareHome::shownPage(const Items& items) const
{
    // The first item stands for its page: item 1 for page 1, item 6 for page 2. While a page is
    // still growing the answer is 0.
    for (int page : {1, 2})
        if (items[(page - 1) * kItemsPerPage + 1]->scale() == 1)
            return page;
    return 0;
}

// Whatever is in the hand.

// The tool may still be on its way home, and the end of that flight would hide it in the child's hand.
void Baby_CareHome::takeFromBar(Sprite& tool)
{
    Sprite* thumb = categoryThumbs[currentCategory];
    // A return timer still pending would show the thumbnail again while its tool is in the hand.
    thumb->unschedule("return");
    thumb->setVisible(false);
    tool.stopActions();
    tool.setScale(1);
    tool.setPosition(thumb->position());
    tool.setVisible(true);
}

void Baby_CareHome::takeItem(Sprite& dragged, const Items& items, int item)
{
    playTap();
    // One dragged sprite serves all ten items of its family by borrowing the picture of the
    // thumbnail.
    dragged.setPicture(items[item]->picture());
    dragged.setPosition(touchPoint);
    dragged.setVisible(true);
    // From here on isHolding is true, so moves reach the drag methods.
    chosenItem = item;
}

// `reach` leads from the finger to the tool's working end.
void Baby_CareHome::carry(Sprite& tool, Vec2 reach)
{
    // mouthReached looks at hitBox and not at the tool, so a drag has to carry first and test
    // afterwards. Without a reach the box lies right under the finger.
    hitBox->setPosition(touchPoint + reach);
    tool.setPosition(touchPoint);
}

void Baby_CareHome::letGo()
{
    if (!isHolding())
        return;
    switch (currentCategory) {
    case kLotion: returnLotion(); break;
    case kPowder:
        returnToBar(*powderTool);
        // Completion is checked here as well as in finish, once the powder has left the hand.
        Setting_Check();
        break;
    case kMilk: returnToBar(*milkTool); break;
    case kRubbingHand: returnHand(); break;
    default: dropItem();
    }
}

void Baby_CareHome::dropItem()
{
    chosenItem = 0;
    // Both are moved away whichever was held. They stay visible, and takeItem brings the right one
    // back to the finger.
    pacifierDrag->setPosition(kPutAway);
    diaperDrag->setPosition(kPutAway);
    for (Baby* baby : babies()) {
        baby->faceHint->setVisible(false);
        dismiss(*baby->diaperHint);
    }
}

// Returns the time until the tool is back.
double Baby_CareHome::returnToBar(Sprite& tool, double after)
{
    // Clears the category at once, so the hand is free while the tool still flies. On entry it
    // must be lotion, powder or milk: kNone and kRubbingHand have no thumbnail.
    Sprite* thumb = categoryThumbs[std::exchange(currentCategory, kNone)];
    const double flight = returnFlightTime(tool.position(), thumb->position(), kReturnPace);
    tool.stopActions();
    tool.run(delay(after), show(), moveTo(flight, thumb->position()), hide());
    // Due just as the tool arrives and hides: a wait of 0.5 and a flight of 0.3 bring the
    // thumbnail back after 0.8. The name lets takeFromBar cancel it.
    thumb->schedule("return", after + flight, [thumb] { thumb->setVisible(true); });
    return after + flight;
}

// The twins.

Baby_CareHome::Baby* Baby_CareHome::mouthReached()
{
    // The boy is tested first, so he wins if the box touches both mouths. Callers must expect null
    // when it touches neither.
    for (Baby* baby : babies())
        if (hitBox->meets(*baby->mouth))
            return baby;
    return nullptr;
}

// A baby with a pacifier goes back to sucking it: one may have been put in while it was still reacting.
void Baby_CareHome::idle(Baby& baby)
{
    qHelper::showSlot(baby.skeleton, baby.traits.eyebrow);
    baby.busy = baby.pacifier != 0;
    if (baby.busy)
        baby.skeleton->play("Eat_Idle", Playback::Looping);
    else
        queueIdles(baby.skeleton, "Idle", baby.traits.blinkingIdle);
}

void Baby_CareHome::idleAfter(Baby& baby, double seconds)
{
    schedule(baby.traits.idleTimer, seconds, [this, &baby] { idle(baby); });
}

void Baby_CareHome::react(Baby& baby, const char* animation, double seconds)
{
    // Stays set until idle runs after the given seconds, and beyond that if the baby has a
    // pacifier by then.
    baby.busy = true;
    baby.skeleton->play(animation);
    idleAfter(baby, seconds);
}

void Baby_CareHome::starBurst(Vec2 at, int z)
{
    playSparkle();
    addStarBurst(*this, at, z);
}

void Baby_CareHome::finish(Task task)
{
    taskFlags[task] = true;
    Setting_Check();
}

void Baby_CareHome::Setting_Check()
{
    // completionShown keeps the panel from opening a second time, as finish may be called again
    // for a task already done.
    if (completionShown || !allSet(taskFlags))
        return;
    completionShown = true;
    settingPanel->OpenSettingPanel();
}

}  // namespace game
