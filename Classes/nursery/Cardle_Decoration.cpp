/*
 * Builds the nursery scene and decides which stage answers a touch. dimOverlay is the switch: at
 * opacity 0 a lifted finger goes to the cradles and the furnishing controls, otherwise to the
 * popup, and while it is busy presses and lifts are ignored. A press can take hold of one part or
 * sticker, which then follows that finger until it is lifted. The opacity of a cradle's front
 * layer records its progress, so it must not be changed for looks alone.
 */
#include "Classes/nursery/Cardle_Decoration.h"

#include "Classes/common/Feedback.h"

namespace game {

namespace {

constexpr Numbered<Vec2, 2> kCradleSpots{{{{189, 532}, {569, 532}}}};
constexpr float kCradleScale = 0.85;
constexpr Colour kUnbuiltTint{180, 185, 185};
constexpr Vec2 kTopMiddle{0.5, 1}, kBottomMiddle{0.5, 0};

}  // namespace

// Const although it assigns: the three members are references to the scene's own sprite pointers,
// and those are what gets filled in. The layers are added from back to front.
void Cardle_Decoration::CradleLayers::addTo(Node& parent, const Setup& setup) const
{
    body = parent.add(sprite("Main_Cradle_1.png"), setup);
    sit = parent.add(sprite("Main_Cradle_Sit_1.png"), setup);
    front = parent.add(sprite("Main_Cradle_front_1.png"), setup);
}

// The colour number picks both body and front, the pattern number only the seat: colour 3 with
// pattern 2 gives Main_Cradle_3, Main_Cradle_Sit_2 and Main_Cradle_front_3.
void Cardle_Decoration::CradleLayers::dress(int colour, int pattern) const
{
    body->setPicture(numbered("Main_Cradle_%d.png", colour));
    sit->setPicture(numbered("Main_Cradle_Sit_%d.png", pattern));
    front->setPicture(numbered("Main_Cradle_front_%d.png", colour));
}

void Cardle_Decoration::CradleLayers::setVisible(bool visible) const
{
    for (Sprite* part : {body, sit, front})
        part->setVisible(visible);
}

Ref<Scene> Cardle_Decoration::createScene()
{
    return makeScene<Cardle_Decoration>("Cardle_Decoration");
}

bool Cardle_Decoration::init()
{
    settingPanel = addSettingPanel(*this);
    addRoom();
    dimOverlay = add(sprite("Fade_black.png"), {.at = windowCentre(), .z = 5, .opacity = 0});
    addPartsPopup();
    addCradles();
    addDecorPopup();
    stickerCanvas = add(renderTexture(windowSize()), {.at = windowCentre()});
    addRoomPanel();
    setUpdating(true);
    resetDialog.addTo(*this, 8);
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Cardle_Decoration::addRoom()
{
    wallSprite = add(sprite("Room_dec_Wall1.png"), {.at = {384, 1024}, .anchor = kTopMiddle});
    floorSprite = add(sprite("Room_dec_Floor1.png"), {.at = {384, 0}, .anchor = kBottomMiddle});
    wallBorder = add(sprite("Room_dec_Wall_Border.png"), {.at = windowCentre()});
    lampSprite = add(sprite("Room_dec_Lamp1.png"), {.at = {70, 614.5}, .visible = false});
    carpetSprite = add(sprite("Room_dec_Carpet1.png"), {.at = {384, 332}, .visible = false});
    topDecoration =
        add(sprite("Room_dec_Demoration4.png"), {.at = {384, 1024}, .anchor = kTopMiddle, .visible = false});
    // Present but with no height yet. As the anchor is at the top, growing in height extends it
    // downwards from y 798.
    hangingA = add(sprite("Room_dec_Jhumer1.png"), {.at = {271, 798}, .anchor = kTopMiddle, .scale = {1, 0}});
    poleA = add(sprite("Room_dec_Jhumer_Pool.png"), {.at = {312.5, 713}, .visible = false});
    hangingB = add(sprite("Room_dec_Jhumer1.png"), {.at = {657.5, 798}, .anchor = kTopMiddle, .scale = {1, 0}});
    poleB = add(sprite("Room_dec_Jhumer_Pool.png"), {.at = {699, 713}, .visible = false});
}

void Cardle_Decoration::addCradles()
{
    for (const int which : {kCradleA, kCradleB}) {
        const CradleLayers layers = cradle(which).inRoom;
        add(sprite("Shadow.png"), {.at = kCradleSpots[which], .scale = kCradleScale});
        layers.addTo(*this, {.at = kCradleSpots[which], .scale = kCradleScale, .visible = false});
        // An unbuilt cradle shows only its tinted front, whose opacity is what tapCradles tests.
        layers.front->setVisible(true);
        layers.front->setTint(kUnbuiltTint);
        layers.front->setOpacity(Unbuilt);
    }
    // A loop of its own, so that both hands are added after both cradles.
    for (const int which : {kCradleA, kCradleB}) {
        Sprite* hand = cradle(which).hand = add(hintHandSprite(), {.at = kCradleSpots[which]});
        hand->run(forever(pulse({1, 1.1})));
    }
}

// The result holds references to this scene's members, so writing through it changes the scene,
// and it must not outlive it. The 255 and 254 here mark whose sticker it is and have nothing to do
// with Built and BothBuilt. Any number but kCradleA gives the second cradle.
Cardle_Decoration::Cradle Cardle_Decoration::cradle(int which)
{
    if (which == kCradleA)
        return {
            {bodyA, sitA, frontA}, {previewBodyA, previewSitA, previewFrontA}, handA, colourA, patternA, 255, HangingA};
    return {{bodyB, sitB, frontB}, {previewBodyB, previewSitB, previewFrontB}, handB, colourB, patternB, 254, HangingB};
}

bool Cardle_Decoration::onTouchBegan(const Touch& touch)
{
    if (resetDialog.isMoving() || dimOverlay->isBusy())
        return false;
    if (isHolding())
        return false;  // One thing in hand at a time: another finger waits until it is let go.
    presses.began(touch);

    pickUpPart();
    // The badge is drawn over its sticker's corner, and only the sticker on top shows one: it is tried first.
    if ((decorCategory == Pictures || decorCategory == Texts) && dimOverlay->opacity() == 255) {
        if (!tapCloseBadge())
            pickUpSticker();
    } else {
        answerResetDialog();
    }
    // Nothing was held on entry, so whatever is held now was taken by this finger.
    if (isHolding())
        holdingFinger = touch.finger;
    return true;
}

// What is held follows the finger that took it, and only that finger lets it go.
bool Cardle_Decoration::isAnotherFinger(const Touch& touch) const
{
    return isHolding() && touch.finger != holdingFinger;
}

void Cardle_Decoration::onTouchMoved(const Touch& touch)
{
    if (isAnotherFinger(touch))
        return;
    if (heldPart)
        dragPart();
    else if (draggedSticker)
        dragSticker();
}

void Cardle_Decoration::onTouchEnded(const Touch& touch)
{
    logPoint(touchPoint);
    if (dimOverlay->isBusy() || isAnotherFinger(touch))
        return;  // A finger that was down before a popup began to open or close, or beside one that holds something.

    if (dimOverlay->opacity() == 0) {
        tapCradles();
        tapRoomButtons();
        tapRoomThumbs(touch);
    } else if (heldPart) {
        releasePart();
    } else {
        // Gets every other lift under a popup, including that of a finger dragging a sticker.
        liftInDecorPopup();
    }
}

void Cardle_Decoration::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

void Cardle_Decoration::tapCradles()
{
    const int which = frontA->isUnder(touchPoint) ? kCradleA : kCradleB;
    const Sprite& front = *cradle(which).inRoom.front;
    if (!front.isUnder(touchPoint))
        return;
    // A front at Built, 255, answers neither test: a finished cradle does nothing when tapped
    // until both stand at BothBuilt, 254.
    if (front.opacity() == Unbuilt)
        openPartsPopup(cradle(which));
    else if (front.opacity() == BothBuilt)
        openDecorPopup(which);
}

void Cardle_Decoration::showPopup(Layer& popup)
{
    playTap();
    popup.run(scaleTo(0.2, 1));
    // The delay keeps the overlay busy for 0.3 seconds in all, 0.1 longer than the popup takes to
    // grow. The fade has to end at exactly 255, the value onTouchBegan requires before stickers
    // can be picked up.
    dimOverlay->run(fadeTo(0.2, 255), delay(0.1));
}

}  // namespace game
