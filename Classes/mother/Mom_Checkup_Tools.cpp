// The rules of play: carrying a tool to the mother, and what each does there.
#include <utility>

#include "Classes/common/Characters.h"
#include "Classes/common/Feedback.h"
#include "Classes/common/SoundAction.h"
#include "Classes/common/qHelper.h"
#include "Classes/mother/HitDetectHelper.h"
#include "Classes/mother/Mom_Checkup.h"

namespace game {

namespace {

constexpr Rect kForehead{368.5, 959, 25, 25}, kFace{299, 720, 168, 250};
constexpr float kRingReach = 20;
// Above this finger height the stethoscope's picture stops rising but still follows sideways; at
// or over 750 its y keeps the last value it had.
constexpr float kStethoscopeCeiling = 750;

// A tool's picture is left here after its flight. It needs no hiding, and the next pick-up moves
// it straight to the finger.
constexpr Vec2 kParked{12021, 784512};
constexpr double kReturnPace = 140;

constexpr int kPillCount = 6, kPumpCount = 9;
constexpr double kListeningTime = 3.67;

// Opacities of a sweat drop.
constexpr int kCoolingSteps = 4, kSweatPerStep = 63, kSweatPerWipe = 3, kNearlyDry = 34;

// Opacities of the gel, as it is spread and as the probe rubs it away.
constexpr int kGelPuddle = 121, kGelPool = 201, kGelEnough = 241, kBabiesFound = 200, kGelGone = 50;

// Only x changes. The node's y is read when the action is built, so a vertical move made in the
// meantime would be undone.
TimedActionPtr slideTo(double seconds, const Node& node, float x)
{
    return moveTo(seconds, {x, node.y()});
}

}  // namespace

// The loop ends as soon as a tool is held, so one touch lifts one tool at most. The visibility
// test matters because a thumb hidden by a pick-up keeps its full opacity until its tool is back.
bool Mom_Checkup::onTouchBegan(const Touch&)
{
    for (int tool = 1; tool <= kToolCount && heldTool == kNone; ++tool) {
        const Sprite* thumb = toolThumbs[tool];
        if (thumb->isUnder(touchPoint) && thumb->opacity() == kLit && thumb->isVisible())
            pickUp(tool);
    }
    // The cuff takes taps only between layCuff, which sets kMarked, and the last pump, which sets
    // 255. The squeeze animation runs on the cuff itself, so isBusy drops taps that come before it
    // ends.
    Sprite* cuff = toolPictures[kCuff];
    // A tap on the cuff's band, gauge, tube or bulb, and not on the clear corners of its picture.
    if (HitDetectHelper::isDrawnAt(*cuff, touchPoint) && cuff->opacity() == kMarked && !cuff->isBusy()) {
        pumpCuff();
        return false;
    }
    return true;
}

void Mom_Checkup::pickUp(int tool)
{
    playTap();
    heldTool = tool;
    Sprite* picture = toolPictures[tool];
    // A box can be touched again while its last tissue or pill is still flying back.
    picture->stopActions();
    picture->setPosition(touchPoint);

    // Tissues and pills come out of a box that stays in view; any other tool is the thumb itself,
    // so its thumb is hidden while the picture is in hand.
    if (tool == kTissue || tool == kMedicine)
        settleThumb(tool);
    else
        toolThumbs[tool]->setVisible(false);
    if (tool == kMedicine)
        picture->setPicture(numbered("Mom_Medicone_use%d.png", chance().below(kPillCount) + 1));

    switch (tool) {
    case kStethoscope: return stethoscopeRing->setVisible(true);
    case kCuff: return cuffRing->setVisible(true);
    case kGel:
    case kProbe: return gelRing->setVisible(true);
    default: return Set_InDication(tool);
    }
}

// The picture moves first, since some target tests use its new position. Most tools clear heldTool
// on reaching their target, which makes the remaining moves of the same touch do nothing. Tissue,
// gel and probe stay held and work a little on each move.
void Mom_Checkup::onTouchMoved(const Touch&)
{
    if (heldTool == kNone)
        return;
    followFinger();
    if (!isOnTarget()) {
        loopSound.stop();
        if (heldTool == kTissue)
            wipe(false);
        return;
    }
    if (heldTool != kStethoscope && heldTool != kCuff)
        dismiss(*hintHand);
    switch (heldTool) {
    case kThermometer: return takeTemperature();
    case kIceBag: return coolForehead();
    case kTissue: return wipe(true);
    case kStethoscope: return listenToHeart();
    case kMedicine: return giveMedicine();
    case kWater: return giveWater();
    case kCuff: return layCuff();
    case kGel: return spreadGel();
    case kProbe: return scanBelly();
    }
}

void Mom_Checkup::followFinger()
{
    Sprite* picture = toolPictures[heldTool];
    picture->setX(touchPoint.x);
    if (heldTool != kStethoscope || touchPoint.y < kStethoscopeCeiling)
        picture->setY(touchPoint.y);
}

// Offsets run from the finger to the tool's tip: with the probe and a finger at (400, 500), the
// point tested is (260, 545). The opacity tests close the gel spot to the gel once it is full and
// to the probe once it is rubbed away.
bool Mom_Checkup::isOnTarget()
{
    const Sprite* picture = toolPictures[heldTool];
    switch (heldTool) {
    case kThermometer: return mouthMarker->isUnder(hitBoxAt({-170, -65}).position());
    case kIceBag: return picture->box().intersects(kForehead);
    case kTissue: return hitBoxAt({0, 0}).box().intersects(kFace);
    case kStethoscope: return distance(hitBoxAt({0, 90}).position(), stethoscopeRing->position()) < kRingReach;
    case kMedicine:
    case kWater: return picture->meets(*mouthMarker);
    case kCuff: return distance(hitBoxAt({-60, 60}).position(), cuffRing->position()) < kRingReach;
    case kGel: return gelSpot->isUnder(hitBoxAt({-140, -100}).position()) && gelSpot->opacity() != 255;
    case kProbe: return gelSpot->isUnder(hitBoxAt({-140, 45}).position()) && gelSpot->opacity() != 0;
    default: return false;
    }
}

// Puts the hit box on the tool's working tip, which is that far from the finger. A tip works on what is drawn under its
// point.
const Sprite& Mom_Checkup::hitBoxAt(Vec2 offset)
{
    touchHitBox->setPosition(touchPoint + offset);
    return *touchHitBox;
}

// A tool that has finished has already cleared heldTool, so lifting the finger then changes
// nothing. Otherwise the tool goes back without a reward, but sweat already wiped and gel already
// spread or rubbed away stay as they are.
void Mom_Checkup::onTouchEnded(const Touch&)
{
    logPoint(hintHand->position());
    if (heldTool == kNone)
        return;
    loopSound.stop();
    for (Particles* ring : {gelRing, cuffRing, stethoscopeRing})
        ring->setVisible(false);
    dismiss(*hintHand);
    const int tool = std::exchange(heldTool, kNone);
    toolThumbs[tool]->run(delay(flyBack(tool)), show());
}

// Returns the time until the picture reaches its thumb.
double Mom_Checkup::flyBack(int tool, double wait)
{
    Sprite* picture = toolPictures[tool];
    // A thumb's position is relative to the table, while the picture's is not, so the table's own
    // position is added.
    const Vec2 home = tableLayer->position() + toolThumbs[tool]->position();
    const double flight = returnFlightTime(picture->position(), home, kReturnPace);
    picture->run(delay(wait), moveTo(flight, home), place(kParked));
    // The wait counts too: a wait of 3.67 and a flight of 0.5 give 4.17, the moment at which
    // callers show the thumb.
    return wait + flight;
}

// The tool has done its work: it flies back, and is rewarded on arrival. Returns the time until then.
double Mom_Checkup::finishTool(int tool, double wait)
{
    // Cleared before the flight starts, so that further moves of this touch can't drag the picture
    // or earn the reward twice.
    heldTool = kNone;
    loopSound.stop();
    const double arrival = flyBack(tool, wait);
    toolThumbs[tool]->run(delay(arrival), show(), call([this] { Complete(); }));
    return arrival;
}

void Mom_Checkup::takeTemperature()
{
    heldTool = kNone;
    audio().play("thermomiter.mp3");
    toolPictures[kThermometer]->run(delay(0.2), SoundAction::create("thermomiter.mp3", 0.99));
    toolPictures[kThermometer]->setPosition(kOutOfSight);
    momSkeleton->play("Thermametor");

    const auto reading = [this] { Set_temperature(); };
    meterLine->run(delay(0.2), moveBy(0.2, {0, 50}));
    // Readings come at 0.4, 0.9 and 1.4 seconds. The line's first rise ends at 0.4, and each later
    // rise of 0.5 fills the gap to the next reading.
    thermoMeter->run(slideTo(0.2, *thermoMeter, kMeterIn), delay(0.2), call(reading), delay(0.5), call(reading),
                     delay(0.5), call(reading));
}

void Mom_Checkup::Set_temperature()
{
    constexpr Numbered<const char*, 3> kReadings{{"25F", "50F", "104F"}};
    // The step is raised before it is used, as the readings count from 1. The third, "104F", is
    // the last, and leads to Complete instead of another rise.
    thermoLabel->setText(kReadings[++temperatureStep]);
    if (temperatureStep < kReadings.size())
        meterLine->run(moveBy(0.5, {0, 40}));
    else
        schedule("Complete", 0.4, [this] { Complete(); });
}

void Mom_Checkup::coolForehead()
{
    heldTool = kNone;
    toolPictures[kIceBag]->setPosition({385.5, 940.5});
    bgSprite->run(repeat(kCoolingSteps, delay(0.5), call([this] { Set_RedMask(); })));
}

// The fever leaves her face, and she sweats it out.
void Mom_Checkup::Set_RedMask()
{
    // The next level is built on the first drop's present opacity, so each fade of 0.4 must end
    // within the 0.5 between steps. From 0 the levels are 63, 126, 189 and 252; a fade cut short
    // would miss the 252 that sends the ice bag back.
    const int sweat = sweatDrops[1]->opacity() + kSweatPerStep;
    sweatDrops[1]->setTag(sweat);
    for (Sprite* drop : sweatDrops)
        drop->run(fadeTo(0.4, sweat));
    qHelper::SetOpacityItem(momSkeleton, "Red_Face", qHelper::GetItemOpacity(momSkeleton, "Red_Face") - 0.25f);

    if (sweat == kCoolingSteps * kSweatPerStep) {
        toolPictures[kIceBag]->run(delay(0.3), moveTo(0.35, toolThumbs[kIceBag]->position()), place(kParked));
        // 0.65 is the bag's pause of 0.3 plus its flight of 0.35, so the thumb appears as the bag
        // lands.
        toolThumbs[kIceBag]->run(delay(0.65), show(), call([this] { Complete(); }));
    }
}

// Drops are wiped on or off the face; onFace only chooses her animation and the towel sound. The
// sound also tells whether the animation is already running, so that it isn't restarted on each
// move.
void Mom_Checkup::wipe(bool onFace)
{
    if (!onFace) {
        queueMotherIdles(momSkeleton, 0);
    } else if (!loopSound.isPlaying()) {
        momSkeleton->play("Tissue_Apply", Playback::Looping);
        loopSound.start("towel.mp3");
    }
    for (Sprite* drop : sweatDrops) {
        if (drop->opacity() == 0 || !drop->meets(*toolPictures[kTissue]))
            continue;
        // A drop at 252 takes 73 touching moves: 72 leave 36, the next leaves 33, which counts as
        // dry. Setting it to 0 makes the loop skip it from then on, so it is counted once.
        drop->setOpacity(drop->opacity() - kSweatPerWipe);
        if (drop->opacity() <= kNearlyDry) {
            drop->setOpacity(0);
            ++wipedDrops;
        }
    }
    if (wipedDrops == kDropCount) {
        wipedDrops = 0;
        // The box stays on the table, so it is marked used: a second pick-up would cancel the reward.
        toolThumbs[kTissue]->setOpacity(kMarked);
        finishTool(kTissue);
    }
}

void Mom_Checkup::listenToHeart()
{
    // The picture must be placed before finishTool, because flyBack measures the flight from where
    // it lies. It rests there for kListeningTime before leaving.
    toolPictures[kStethoscope]->setPosition({314, 550});
    stethoscopeRing->setVisible(false);
    momSkeleton->play("Stethoscope1");
    momSkeleton->queue("Stethoscope2");
    stethoscopeRing->run(repeat(2, SoundAction::create("heart.mp3", 2)));
    stethoscopeRing->run(repeat(2, SoundAction::create("x-ray.mp3", 1.87)));
    finishTool(kStethoscope, kListeningTime);
}

void Mom_Checkup::giveMedicine()
{
    heldTool = kNone;
    // The box stays visible, so only the lower opacity keeps it from being picked up again. The
    // pill doesn't fly back: it shrinks away in 0.3, and Complete follows 0.5 later.
    toolThumbs[kMedicine]->setOpacity(kMarked);
    audio().play("dierguan.mp3");
    momSkeleton->play(chance().coinFlip() ? "Sad" : "Sad_EB");
    toolPictures[kMedicine]->setPosition(mouthMarker->position());
    toolPictures[kMedicine]->run(scaleTo(0.3, 0), delay(0.5), call([this] { Complete(); }));
}

void Mom_Checkup::giveWater()
{
    heldTool = kNone;
    audio().play("drink.mp3");
    momSkeleton->play("Drink_Water");
    toolPictures[kWater]->setPosition({382000, 771.57});
    toolPictures[kWater]->run(delay(1.5), call([this] { Complete(); }));
}

// Laying the cuff doesn't complete the tool. The kMarked opacity hands over to onTouchBegan, which
// turns taps on the cuff into pumps, and the last of these calls finishTool.
void Mom_Checkup::layCuff()
{
    heldTool = kNone;
    touchHitBox->setPosition(kOutOfSight);
    cuffRing->setVisible(false);
    toolPictures[kCuff]->setPosition({618, 467});
    toolPictures[kCuff]->setOpacity(kMarked);
    bpMeter->run(slideTo(0.2, *bpMeter, kMeterIn));
    Set_InDication(kCuff);
}

void Mom_Checkup::pumpCuff()
{
    audio().play("Pressure.mp3");
    dismiss(*hintHand);
    toolPictures[kCuff]->run(animate(0.2, {"Mom_blood_pressure_use2.png", "Mom_blood_pressure_use1.png"}));

    const int pumps = bpLabel->tag() + 1;
    bpLabel->setTag(pumps);
    // The label uses the bar's value from before this pump: at 40 percent it shows 53 while the
    // bar moves on to 50.
    bpLabel->setText(std::to_string(static_cast<int>(bpBar->percent()) + 13));
    logDebug("Bp_Point->getPercentage()+10 %d", pumps);
    bpBar->run(progressTo(0.2, bpBar->percent() + 10));

    if (pumps == kPumpCount) {
        // Leaving kMarked ends the pumping, so no tap can add a tenth pump while the cuff flies
        // back.
        toolPictures[kCuff]->setOpacity(255);
        bpMeter->run(slideTo(0.2, *bpMeter, kMeterOut));
        finishTool(kCuff);
    }
}

void Mom_Checkup::spreadGel()
{
    loopSound.start("applying_mask.mp3");
    gelRing->setVisible(false);
    const int gel = gelSpot->opacity() + 2;
    gelSpot->setOpacity(gel);

    // The two comparisons add up to the stage: 120 gives 0, 122 gives 1 and 202 gives 2, shown by
    // pictures 1 to 3. A move that changes the picture doesn't also test for the end.
    if (const int stage = (gel >= kGelPuddle) + (gel >= kGelPool); stage != gelSpot->tag()) {
        gelSpot->setTag(stage);
        gelSpot->setPicture(numbered("Mom_gel%d.png", stage + 1));
    } else if (gel >= kGelEnough) {
        gelSpot->setOpacity(255);
        // The machine waits for the time finishTool returns, so it slides in as the gel reaches
        // its thumb.
        ultrasoundMachine->run(delay(finishTool(kGel)), easeBackOut(slideTo(0.4, *ultrasoundMachine, 75)));
    }
}

void Mom_Checkup::scanBelly()
{
    loopSound.start("applying_mask.mp3");
    gelRing->setVisible(false);
    const int gel = gelSpot->opacity() - 1;
    gelSpot->setOpacity(gel);

    // The gel stays under this limit for the rest of the scan, so the tag keeps the babies' fade
    // and her joy from starting again on each move. From 255, they appear on the 55th move.
    if (gel <= kBabiesFound && monitorBabyA->tag() != 1) {
        monitorBabyA->setTag(1);
        for (Sprite* baby : {monitorBabyA, monitorBabyB})
            baby->run(fadeTo(0.3, 255));
        momSkeleton->play("Happy");
        momSkeleton->queue("Happy_eb");
    }
    if (gel <= kGelGone) {
        // The last faint gel goes at once, 205 moves from full, and an opacity of 0 also closes
        // the target to the probe.
        gelSpot->setOpacity(0);
        ultrasoundMachine->run(slideTo(0.3, *ultrasoundMachine, -300));
        finishTool(kProbe);
    }
}

}  // namespace game
