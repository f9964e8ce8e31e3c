/*
 * Follows a touch from picking a tool up to its effect on a baby. onTouchBegan() fills the hand
 * through pickUp() and take(), onTouchMoved() carries the picture and asks reaches() about the
 * babies, and onTouchEnded() puts back a tool that is still held. These steps share heldTool, and
 * helpers such as heldPicture(), showHints() and reaches() switch on it, so it must still be set
 * when they are called. The tissue works while it is dragged; the others play out in useOn() as
 * chains of timed actions, whose delays have to agree with each other.
 */
#include "Classes/common/Characters.h"
#include "Classes/common/Feedback.h"
#include "Classes/common/SoundAction.h"
#include "Classes/common/qHelper.h"
#include "Classes/newborn/Baby_Check.h"

namespace game {

namespace {

constexpr float kReach = 20;
// Around the rings: the chest piece is taken anywhere on the middle of the drawn chest, and the ice pack anywhere on
// the middle of the forehead.
constexpr Vec2 kChest{80, 44}, kForehead{80, 44};
constexpr float kBelowWindow = -100;
constexpr double kReturnPace = 200;
constexpr int kWipesPerNose = 20;
constexpr int kPills = 6;

// Opacities of the syrup bottle, and of the syrup in the spoon.
constexpr uint8_t kPourable = 255, kPoured = 254;
constexpr uint8_t kFull = 255, kEmpty = 0;

std::string pillPicture(int pill)
{
    return numbered("Mom_Medicone_use%d.png", pill);
}

Vec2 below(const Node& node)
{
    return {node.x(), kBelowWindow};
}

bool isWithin(const Node& tip, const Node& middle, Vec2 size)
{
    // The size is the whole width and height: {80, 44} accepts a tip less than 40 to either side
    // and less than 22 above or below the middle.
    const Vec2 off = tip.position() - middle.position();
    return std::abs(off.x) < size.x / 2 && std::abs(off.y) < size.y / 2;
}

}  // namespace

bool Baby_Check::onTouchBegan(const Touch& touch)
{
    if (bgSprite->isBusy())
        return false;
    if (heldTool == Tool::None)
        pickUp();
    // pickUp() may just have filled the hand, hence the second test of heldTool. The first finger
    // on an arrow keeps it until it lifts, and another cannot take it over.
    if (heldTool == Tool::None && arrowFinger < 0 && (nextArrow->isUnder(touchPoint) || prevArrow->isUnder(touchPoint)))
        arrowFinger = touch.finger;
    return true;
}

void Baby_Check::onTouchMoved(const Touch&)
{
    if (heldTool == Tool::None)
        return;
    heldPicture().setPosition(touchPoint);
    if (heldTool == Tool::Tissue)
        dragTissue();
    else if (reaches(boy))
        useOn(boy);
    else if (reaches(girl))
        useOn(girl);
}

// An arrow turns one page for the finger that pressed it, and none while a reaction keeps the scene busy.
void Baby_Check::onTouchEnded(const Touch& touch)
{
    logPoint(syrupStream->position());
    const bool pressedArrow = touch.finger == arrowFinger;
    if (pressedArrow)
        arrowFinger = -1;
    if (heldTool != Tool::None)
        putBack();
    else if (pressedArrow && !bgSprite->isBusy())
        tapArrows();
}

void Baby_Check::pickUp()
{
    // A thumb is busy while it slides with its page or waits for its tool to fly home, and cannot
    // be taken then.
    const auto isTouched = [this](const Sprite* thumb) { return thumb->isUnder(touchPoint) && !thumb->isBusy(); };
    if (isTouched(tissueThumb)) {
        tissuePicture->stopActions();  // It may still be falling away from the last clean nose.
        tissuePicture->setZ(30);
        take(Tool::Tissue);
    } else if (isTouched(stethoscopeThumb)) {
        stethoscopeThumb->setVisible(false);
        take(Tool::Stethoscope);
    } else if (isTouched(thermometerThumb)) {
        thermometerThumb->setVisible(false);
        take(Tool::Thermometer);
    } else if (isTouched(icePackThumb)) {
        icePackThumb->setVisible(false);
        take(Tool::IcePack);
    } else if (isTouched(medicineThumb)) {
        takeMedicine();
    } else if (isTouched(syrupThumb) && syrupThumb->opacity() == kPourable) {
        pourSyrup();
    } else if (isTouched(spoonThumb) && spoonThumbSyrup->opacity() == kFull && spoonThumb->isVisible()) {
        spoonThumb->setVisible(false);
        spoonPictureSyrup->setOpacity(kFull);
        take(Tool::Spoon);
    }
}

void Baby_Check::take(Tool tool)
{
    playTap();
    heldTool = tool;
    heldPicture().setPosition(touchPoint);
    heldPicture().setVisible(true);
    showHints(true);
}

void Baby_Check::takeMedicine()
{
    // The tag, 1 to 6, remembers which pill was drawn, so that dropMedicine() can let a copy of
    // the same one fall.
    medicinePicture->setTag(chance().below(kPills) + 1);
    medicinePicture->setPicture(pillPicture(medicinePicture->tag()));
    take(Tool::Medicine);
    boyBusy = true;
    for (const Baby* baby : babies()) {
        // An idle still due from an earlier reaction would close the mouth while the pill is in
        // the hand.
        cancelIdle(*baby);
        baby->skeleton->play("Eat_Idle", Playback::Looping);
    }
    audio().play("open_mouth2.mp3");
    medicineThumb->run(pulse(0.8, 0.3));
}

void Baby_Check::pourSyrup()
{
    // tip(-1) undoes tip(1), so the bottle ends where it stood. Out, wait and back take 0.15 +
    // 1.15 + 0.15 = 1.45 seconds, the time for which its shadow is hidden.
    const auto tip = [](float way) { return together(moveBy(0.15, Vec2{50, 83} * way), rotateBy(0.15, 70 * way)); };
    playTap();
    // 254 looks like 255 but fails the test in pickUp(), so the bottle cannot be poured again
    // until giveSyrup() sets it back. A spoon put back unused keeps its syrup.
    syrupThumb->setOpacity(kPoured);
    syrupThumb->setPicture("Baby_syrup_bottle_use_1.png");
    syrupThumb->run(tip(1), delay(1.15), tip(-1), animate(0.1, {"syrup_thumb.png"}));
    syrupShadow->run(hide(), delay(1.45), show());
    spoonThumbSyrup->run(delay(0.3), fadeTo(0.5, kFull));
    // The stream ends at scale 0 and only then gets its opacity back: unseen, yet ready for the
    // next pour. While it runs, tapArrows() turns no page.
    syrupStream->run(delay(0.15), scaleTo(0.15, 1),
                     repeat(3, animate(0.15, {"Baby_filling2.png", "Baby_filling1.png"})), fadeTo(0.2, 0),
                     scaleTo(0, 0), fadeTo(0, 255));
    syrupStream->run(SoundAction::create("syrup_Flow.mp3", 1.78));
}

Sprite& Baby_Check::heldPicture() const
{
    switch (heldTool) {
    case Tool::Tissue: return *tissuePicture;
    case Tool::Stethoscope: return *stethoscopePicture;
    case Tool::Thermometer: return *thermometerPicture;
    case Tool::IcePack: return *icePackPicture;
    case Tool::Medicine: return *medicinePicture;
    default: return *spoonPicture;
    }
}

// Where the held tool goes, on both babies.
void Baby_Check::showHints(bool shown)
{
    for (const Baby* baby : babies())
        switch (heldTool) {
        case Tool::Tissue: baby->noseHand->setVisible(shown && !baby->noseClean); break;
        case Tool::Stethoscope: baby->chestRing->setVisible(shown); break;
        case Tool::IcePack: baby->headRing->setVisible(shown); break;
        default: baby->mouthHand->setVisible(shown);
        }
}

void Baby_Check::putBack()
{
    // Comes before heldTool is cleared, because that tells showHints() which markers to hide.
    showHints(false);
    switch (heldTool) {
    case Tool::Tissue: dropTissue(); break;
    case Tool::Stethoscope: flyBack(*stethoscopeThumb, below(*stethoscopeThumb), stethoscopeThumb->position()); break;
    case Tool::Thermometer: flyBack(*thermometerThumb, below(*thermometerThumb), thermometerThumb->position()); break;
    case Tool::IcePack: flyBack(*icePackThumb, icePackThumb->position(), below(*icePackThumb)); break;
    case Tool::Medicine: dropMedicine(); break;
    default: flyBack(*spoonThumb, spoonThumb->position(), spoonThumb->position());
    }
    heldTool = Tool::None;
}

// The flight to `target` takes as long as one to `timedTo` would.
void Baby_Check::flyBack(Sprite& thumb, Vec2 target, Vec2 timedTo)
{
    Sprite& picture = heldPicture();
    const double flight = returnFlightTime(picture.position(), timedTo, kReturnPace);
    picture.stopActions();
    picture.run(moveTo(flight, target), hide());
    thumb.run(delay(flight), show());
}

void Baby_Check::dropTissue()
{
    flyBack(*tissueThumb, below(*tissuePicture), below(*tissueThumb));
    tissueSoundId.stop();
    // A nose wiped only in part leaves its baby in the wiping loop. Its wipes and bubbleAlpha are
    // kept, so after eight wipes twelve remain for the next time.
    for (const Baby* baby : babies())
        if (baby->busy)
            idle(*baby);
}

// A copy falls, so that the next pill can be taken meanwhile.
void Baby_Check::dropMedicine()
{
    Boy_Idel();
    Girl_Idel();
    Sprite* pill = add(sprite(pillPicture(medicinePicture->tag())), {.at = medicinePicture->position(), .z = 20});
    pill->run(moveTo(returnFlightTime(pill->position(), below(*pill), kReturnPace), below(*pill)), removeSelf());
    medicinePicture->setPosition({-500, -500});
}

bool Baby_Check::reaches(const Baby& baby)
{
    const auto hitBox = [this](Vec2 offset) -> const Sprite& {
        touchHitBox->setPosition(touchPoint + offset);
        return *touchHitBox;
    };
    const auto isNear = [](const Node& tip, const Node* target) {
        return distance(tip.position(), target->position()) < kReach;
    };
    switch (heldTool) {
    case Tool::Tissue: return tissuePicture->meets(*baby.mouthMarker);
    // The tested point lies 100 above the finger: for the boy, whose ring is at (558, 558.5), a
    // finger at (558, 458.5) is on the exact middle.
    case Tool::Stethoscope: return isWithin(hitBox({0, 100}), *baby.chestRing, kChest);
    case Tool::Thermometer: return isNear(hitBox({-70, 90}), baby.faceMarker);
    case Tool::IcePack: return isWithin(hitBox({0, 0}), *baby.headRing, kForehead);
    case Tool::Medicine: return medicinePicture->meets(*baby.faceMarker);
    default: return hitBox({-130, 0}).meets(*baby.faceMarker);
    }
}

// Every tool but the tissue leaves the hand as it arrives, and does its work by itself.
void Baby_Check::useOn(Baby& baby)
{
    showHints(false);
    // Marked before the tool does its work, because giveMedicine() counts the tasks at once.
    markDone(heldTool, baby);
    // The hand is empty before the work starts, so further moves of the finger no longer drag the
    // picture from where the tool puts it.
    switch (std::exchange(heldTool, Tool::None)) {
    case Tool::Stethoscope: listenTo(baby); break;
    case Tool::Thermometer: takeTemperature(baby); break;
    case Tool::IcePack: cool(baby); break;
    case Tool::Medicine: giveMedicine(baby); break;
    default: giveSyrup(baby);
    }
}

void Baby_Check::dragTissue()
{
    if (!reaches(boy) && !reaches(girl))
        tissueSoundId.stop();
    for (Baby* baby : babies()) {
        if (baby->noseClean || !reaches(*baby))
            continue;
        tissueSoundId.start("sc3_vata_stick.mp3");
        if (!baby->wipeTimer->isBusy())
            wipe(*baby);
    }
}

void Baby_Check::wipe(Baby& baby)
{
    baby.noseHand->setVisible(false);
    lock(*baby.wipeTimer, 0.25);
    // Only the first wipe starts the animation; playing it anew at each wipe would keep restarting
    // the loop.
    if (!std::exchange(baby.busy, true)) {
        if (&baby == &girl)
            showGirlEyeliner(girlSkeleton, false);
        baby.skeleton->play(baby.traits.wiped, Playback::Looping);
    }
    // Twenty wipes of 0.05 take the bubble from 1 to 0, so this amount and kWipesPerNose must
    // change together.
    baby.bubbleAlpha = static_cast<float>(baby.bubbleAlpha - 0.05);
    qHelper::SetOpacityItem(baby.skeleton, "bubble", baby.bubbleAlpha);
    if (++baby.wipes == kWipesPerNose)
        finishNose(baby);
}

void Baby_Check::finishNose(Baby& baby)
{
    idle(baby);
    baby.noseClean = true;
    qHelper::hideSlot(baby.skeleton, "bubble");
    markDone(Tool::Tissue, baby);
    reward(baby.traits.tissueStars);
    tissueSoundId.stop();
    // With both noses clean the tissue leaves the hand by itself, and onTouchEnded() then finds
    // nothing to put back.
    if (otherThan(baby).noseClean) {
        heldTool = Tool::None;
        tissuePicture->setZ(9);  // It falls behind the panel.
        tissuePicture->stopActions();
        tissuePicture->run(moveTo(0.3, below(*tissuePicture)), hide());
    }
    schedule(baby.traits.name + "_MakeBabul", chance().between(30, 40), std::bind_front(baby.makeBubble, this));
}

void Baby_Check::listenTo(Baby& baby)
{
    if (&baby == &boy)
        boySkeleton->clearTracks();
    baby.busy = true;
    showHeartbeat(baby.traits);
    stethoscopePicture->run(repeat(2, SoundAction::create("heart.mp3", 2)));
    stethoscopePicture->run(repeat(2, SoundAction::create("x-ray.mp3", 1.87)));
    stethoscopePicture->setPosition(baby.traits.stethoscopeRest);
    // The ending is spread over several nodes: the reward at 3 seconds, the picture gone and the
    // thumb back at 3.2, the baby's idle at 3.34. Changing one delay means changing the others.
    stethoscopePicture->run(delay(3), moveTo(0.2, stethoscopeThumb->position()), hide());
    bgSprite->run(delay(3), call([this, &baby] { ToolComplet(baby.traits.side); }));
    stethoscopeThumb->run(delay(3.2), show());
    idleAfter(baby, 3.34);
}

// The last heartbeat may still be on its way out, and would take this one with it.
void Baby_Check::showHeartbeat(const Traits& traits)
{
    stethoscopeSkeleton->stopActions();
    stethoscopeSkeleton->setPosition(traits.heartbeatAt);
    stethoscopeSkeleton->setScale({kBabyScale * traits.outwards, kBabyScale});
    stethoscopeSkeleton->setVisible(true);
    for (const char* animation : {"Stethoscope1", "Stethoscope2", "Stethoscope2"})
        stethoscopeSkeleton->queue(animation);
    // Leaves by the nearer edge: for the boy from x = 629.5 to 1129.5, for the girl from 84.5 to
    // -415.5.
    stethoscopeSkeleton->run(delay(3), moveBy(0.3, {500 * traits.outwards, 0}), hide());
}

void Baby_Check::takeTemperature(Baby& baby)
{
    const auto read = [this] { return call([this] { Set_temperature(); }); };
    tempLabel->setText("00F");
    tempLine->setX(165);
    baby.busy = true;
    baby.skeleton->play("Thermametor");
    audio().play("thermomiter.mp3");
    lock(*bgSprite, 2.6);
    thermometerPicture->setVisible(false);  // The animation has its own.
    thermometerThumb->run(delay(2.4), show());
    // The readings come at 0.4, 0.9 and 1.4 seconds and the reward at 1.8. All three are needed to
    // bring temperatureStep back to 0, and the lock of 2.6 seconds outlasts them.
    tempMeter->run(moveTo(0.2, {384, 954}), delay(0.2), read(), delay(0.5), read(), delay(0.5), read(), delay(0.4),
                   call([this, &baby] { ToolComplet(baby.traits.side); }), moveTo(0.2, {384, 1174}));
    idleAfter(baby, 2.1);
}

void Baby_Check::Set_temperature()
{
    constexpr std::array kReadings{"25F", "50F", "104F"};
    tempLabel->setText(kReadings.at(temperatureStep));
    if (++temperatureStep < std::ssize(kReadings))
        tempLine->run(moveBy(0.5, {-55, 0}));
    else
        temperatureStep = 0;
}

void Baby_Check::cool(Baby& baby)
{
    constexpr double kCooling = 6;
    icePackPicture->setPosition(baby.headRing->position());
    icePackPicture->run(delay(kCooling), place({-200, -200}), hide());
    icePackThumb->run(delay(kCooling), show());
    // The clock may be about to hide after the last cooling.
    iceClock->stopActions();
    iceClockHand->stopActions();
    iceClockHand->setRotation(0);
    iceClock->setVisible(true);
    iceClock->run(delay(kCooling + 0.2), hide());
    iceClockHand->run(rotateBy(kCooling, 360));
    bgSprite->run(repeat(21, delay(0.15), SoundAction::create("put_icebag.mp3", 0.13)));
    finishHappily(baby, kCooling);
    // Nothing in this class raises redAlpha again, so the fever is eased once for each baby. The
    // eight calls run from 0.2 to 0.2 + 7 * 0.4 = 3 seconds, before the pack leaves at 6.
    if (baby.redAlpha >= 1)
        scheduleEvery(baby.traits.name + "_RemoveRed", 0.4, std::bind_front(baby.removeRed, this),
                      {.firstAfter = 0.2, .calls = 8});
}

void Baby_Check::giveMedicine(Baby& baby)
{
    // The pill brings no stars and so does not pass through reward(); the tasks are counted here
    // instead.
    testCompletion();
    lock(*bgSprite, 2.1);
    audio().play(baby.traits.sadSound);
    baby.skeleton->play(baby.traits.sad);
    qHelper::hideSlot(baby.skeleton, baby.traits.eyebrows);
    idleAfter(baby, 2);
    idle(otherThan(baby));
    medicinePicture->setPosition(baby.faceMarker->position());
    // The picture returns to full size only after it is hidden, ready for the next pill.
    medicinePicture->run(together(scaleTo(0.4, 0), bounce(0.4, 20)), hide(), scaleTo(0, 1));
}

// The happy face after the last spoonful may not be over yet, and its end would cut this one short.
void Baby_Check::giveSyrup(Baby& baby)
{
    cancelIdle(baby);
    baby.skeleton->play("Eat_Idle");
    spoonThumbSyrup->run(SoundAction::create("Sip.mp3", 1.78));
    spoonThumbSyrup->setOpacity(kEmpty);
    spoonPictureSyrup->run(fadeTo(2, kEmpty));
    spoonPicture->setPosition(baby.traits.spoonRest);
    spoonPicture->run(delay(2), moveTo(0.2, syrupThumb->position()), hide());
    spoonThumb->run(delay(2.2), show());
    // The bottle can be poured again only when the empty spoon is back, at 2 + 0.2 seconds. This
    // closes the round that pourSyrup() began.
    syrupThumb->run(delay(2.2), fadeTo(0, kPourable));
    finishHappily(baby, 2);
}

}  // namespace game
