/*
 * Builds the bath scene and hands every touch to the stage, tool or toy it belongs to. A touch
 * first picks something up, which sets mode or heldToy; those two then decide where its moves and
 * its lift go, and the lift clears them. The arrows swap the washing page and the toy page:
 * turnPage records the page in pageNo, and Next_Tap brings that page's thumbnails in shortly
 * after. Next_Tap is also the way out of the germ stage, called once both twins have been
 * inspected.
 */
#include "Classes/newborn/Babby_Bath.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/qHelper.h"

namespace game {

namespace {

// Shared by the back and the front of the tub, so that the twins added between them appear to sit
// inside it.
constexpr Vec2 kTub{383.5, 425.5};

// Opacities of the arrows and the shower head.
constexpr uint8_t kEnabled = 255, kDisabled = 150;

// Where thumbnails stand along the panel, and where they wait on either side of it.
constexpr float kShampooX = 167.91, kSoapX = 396.03, kTowelX = 607.63;
constexpr Numbered<float, 4> kToyX{{120, 277, 474, 631}};
constexpr float kOffLeft = -200, kOffRight = 1200;

void slide(Sprite& thumb, float x)
{
    thumb.run(easeBackOut(moveTo(0.4, {x, thumb.y()})));
}

}  // namespace

Ref<Scene> Babby_Bath::createScene()
{
    return makeScene<Babby_Bath>("Babby_Bath");
}

// The order matters: the tools and the toys are added to the layer that addPanel makes, and the
// idles need the skeletons from addTubWithTwins.
bool Babby_Bath::init()
{
    settingPanel = addSettingPanel(*this, 80);
    bgSprite = addBackground(*this, "bath_view_bg.png");
    addTubWithTwins();
    for (Baby* baby : twins())
        addRingsAndBubble(*baby);
    addMagnifier();
    addShower();
    addPanel();
    addToolThumbs();
    addDust();
    addGermPopup();
    for (Baby* baby : twins())
        addLatherAndDrops(*baby);
    addHeldTools();
    addToys();
    Boy_Idel();
    Girl_Idel();
    addHintHands();
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Babby_Bath::addTubWithTwins()
{
    add(sprite("baby_bathtub_back.png"), {.at = kTub});
    // An invisible probe: the tools and the magnifier move it to their working point and test what
    // it overlaps.
    touchHitBox = add(sprite("Brush_1.png"), {.at = {-200, -200}, .visible = false});
    boy.skeleton = add(createTwin("Baby_bath", Twin::Boy), {.at = {561, 409.5}});
    girl.skeleton = add(createTwin("Baby_bath", Twin::Girl), {.at = {203, 405}});
    qHelper::printAllAnimation(boy.skeleton);
    add(sprite("baby_bathtub_front.png"), {.at = kTub});
}

void Babby_Bath::addPanel()
{
    panelLayer = add(layer(), {.z = 10});
    panelLayer->add(sprite("spa_panel.png"), {.at = {384, 108.75}});
    // Both arrows start disabled, and tapArrows ignores them in that state, so no page can be
    // turned before Next_Tap first enables this one.
    nextArrow = panelLayer->add(sprite("Panel_next.png"), {.at = {735.42, 179.05}, .z = 1, .opacity = kDisabled});
    prevArrow = panelLayer->add(sprite("Panel_previous.png"), {.at = {36.07, 179.05}, .z = 1, .opacity = kDisabled});
}

// A second finger picks up nothing while something is held.
bool Babby_Bath::onTouchBegan(const Touch&)
{
    const bool isHandFree = mode == kNoTool && heldToy == 0;
    if (isHandFree && !pickUpMagnifier() && !pickUpTool())
        pickUpToy();
    return true;
}

void Babby_Bath::onTouchMoved(const Touch&)
{
    switch (mode) {
    case kShampoo: return dragShampoo();
    case kSoap: return dragSoap();
    case kTowel: return dragTowel();
    case kShower: return dragShower();
    case kMagnifier: return dragMagnifier();
    case kNoTool:
        if (heldToy != 0)
            toyDragCopies[heldToy]->setPosition(touchPoint);
    }
}

// The popup comes first because inspect has already reset the mode. If the finger that found the
// dust lifts before the popup opens, it falls through to tapArrows, where the arrows are still
// disabled.
void Babby_Bath::onTouchEnded(const Touch&)
{
    logPoint(touchPoint);
    if (isPopupOpen())
        tapGerms();
    else if (mode == kMagnifier)
        releaseMagnifier();
    else if (mode != kNoTool)
        releaseTool();
    else if (heldToy != 0)
        dropToy();
    else
        tapArrows();
}

void Babby_Bath::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

void Babby_Bath::Boy_Idel()
{
    boy.busy = false;
    queueIdles(boy.skeleton, "Idle", "Idle_EB");
}

void Babby_Bath::Girl_Idel()
{
    girl.busy = false;
    // The soap, towel and shower animations hide the eyeliner, so the return to idle has to
    // restore it.
    showGirlEyeliner(girl.skeleton, true);
    queueIdles(girl.skeleton, "Idle", "Idle_EB_G");
}

void Babby_Bath::tapArrows()
{
    const auto isTapped = [this](Sprite* arrow) { return arrow->isUnder(touchPoint) && arrow->opacity() == kEnabled; };
    if (isTapped(nextArrow)) {
        for (Sprite* thumb : {shampooThumb, soapThumb, towelThumb})
            slide(*thumb, kOffLeft);
        fadeShower(false);
        turnPage(*nextArrow, kToyPage);
    } else if (isTapped(prevArrow)) {
        for (Sprite* thumb : toyThumbs)
            slide(*thumb, kOffRight);
        turnPage(*prevArrow, kWashingPage);
    }
}

// The tapped arrow is disabled at once, so a second tap cannot turn the page twice. Turning to the
// toys leaves only the previous arrow enabled.
void Babby_Bath::turnPage(Sprite& arrow, Page page)
{
    playTap();
    arrow.run(repeat(2, pulse(0.9)));
    nextArrow->setOpacity(page == kWashingPage ? kEnabled : kDisabled);
    prevArrow->setOpacity(page == kToyPage ? kEnabled : kDisabled);
    cancelWish();
    pageNo = page;
    schedule("Next_Tap", 0.15, [this] { Next_Tap(); });
}

void Babby_Bath::Next_Tap()
{
    if (pageNo == kWashingPage) {
        // Needed for the call from closePopup, which no turnPage precedes.
        nextArrow->setOpacity(kEnabled);
        slide(*shampooThumb, kShampooX);
        slide(*soapThumb, kSoapX);
        slide(*towelThumb, kTowelX);
        fadeShower(true);
        return;
    }
    // With four toys each, Char_think would still settle on a twin and show a wish.
    if (!hasAllToys())
        Char_think();
    for (int toy = 1; toy <= kToyCount; ++toy)
        slide(*toyThumbs[toy], kToyX[toy]);
}

// pickUpTool accepts the shower head only above the disabled opacity, so this fade also locks and
// unlocks it.
void Babby_Bath::fadeShower(bool enabled)
{
    showerHead->run(delay(0.3), fadeTo(0.1, enabled ? kEnabled : kDisabled));
}

}  // namespace game
