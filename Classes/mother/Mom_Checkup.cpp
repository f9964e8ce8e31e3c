// The build, the order of the tools, and the birth.
#include "Classes/mother/Mom_Checkup.h"

#include "Classes/common/Characters.h"
#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/common/SoundAction.h"
#include "Classes/common/qHelper.h"

namespace game {

namespace {

// How a tool is shown: lying on the table at `home`, and in use as a second picture, placed by
// `anchor`.
struct ToolLook {
    const char* thumb;
    Vec2 home;
    const char* picture;
    Vec2 anchor{0.5, 0.5};
};

// Listed in the order of use, three to a table load, which is why the same three x values come
// round again.
constexpr Numbered<ToolLook, 9> kTools{{{
    {"Mom_Thermometer_thumb.png", {154, 210}, "Mom_Thermometer_use.png", {0.8, 0.8}},
    {"Mom_ice_bag_thumb.png", {384, 170}, "Mom_ice_bag_use.png"},
    {"Mom_Tissue_Paper_thumb.png", {614, 210}, "Mom_Tissue_Use.png"},
    {"Mom_Stethoscope_Thumb.png", {154, 190}, "Mom_Stethoscope_Use.png", {0.8, 0.85}},
    {"Mom_Medicine_Box.png", {384, 210}, "Mom_Medicone_use1.png"},
    {"Mom_Water_glass_thumb.png", {614, 235}, "Mom_Water_Glass_Use.png"},
    {"Mom_blood_pressure_thumb.png", {154, 150}, "Mom_blood_pressure_use1.png"},
    {"Mom_Gel_Thumb.png", {384, 190}, "Mom_Gel_Use.png", {0.8, 0.8}},
    {"Mom_Ultrasound_thumb.png", {614, 170}, "Mom_Ultrasound-Machineuse.png", {0.9, 0.2}},
}}};

constexpr int kToolsOnTable = 3;
// One slide brings a thumb in and the next takes it out on the right: the thermometer's goes from
// -546 to 154, and then to 854.
constexpr float kSlide = 700, kLongSlide = 760;

constexpr Numbered<Vec2, 8> kDrops{
    {{{347, 894}, {404.5, 895.5}, {322, 785}, {427.5, 775}, {378.5, 865}, {343, 749}, {377, 820.5}, {438.5, 801.5}}}};

// Her lips as they are drawn: what the thermometer's tip, the pill and the glass are brought to.
constexpr Rect kMouth{345, 735, 72, 33};

constexpr float kMeterY = 592, kDoorY = 352;
constexpr const char* kMeterFont = "Gotham-Black.ttf";

// What `Set_InDication` is given in place of a tool once the twins are born.
constexpr int kLevelOver = 9;

void pulseAt(Sprite& hand, Vec2 point)
{
    hand.setRotation(90);
    hand.setPosition(point);
    hand.setVisible(true);
    // show() is part of the loop, so a hand that is merely hidden comes back with the next round;
    // to end the hint, its actions have to be stopped.
    hand.run(forever(show(), pulse({1, 1.1})));
}

void showWiping(Sprite& hand)
{
    hand.setRotation(0);
    // One wipe takes 1.8 s. The hand is hidden at its end and placed before it is shown again, so
    // the jump back to the start isn't seen.
    hand.run(forever(place({468.5, 713}), show(), moveTo(0.6, {437, 860}), moveTo(0.7, {379.5, 704}),
                     moveTo(0.4, {372.5, 832.5}), delay(0.1), hide()));
}

}  // namespace

Ref<Scene> Mom_Checkup::createScene()
{
    return makeScene<Mom_Checkup>("Mom_Checkup");
}

bool Mom_Checkup::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "Mom_checkup_Bg.png");
    addMother();
    addTools();
    touchHitBox = add(sprite("brush.png"), {.at = kOutOfSight, .z = -1});
    mouthMarker = add(sprite("brush.png"), {.at = kMouth.centre(), .z = -1});
    // Scaled by the picture's own size, so it covers `kMouth` exactly, 72 by 33 about (381,
    // 751.5), whatever the size of the brush picture.
    mouthMarker->setScale({kMouth.width / mouthMarker->width(), kMouth.height / mouthMarker->height()});
    addThermoMeter();
    // The thumbs wait 0.2 s and slide for 0.4, so the first bounce starts as they come to rest.
    schedule("ToolAction", 0.6, [this] { ToolAction(); });
    addSweatDrops();
    stethoscopeRing = addRingMarker(*this, {312.5, 647.5}, 0.5);
    cuffRing = addRingMarker(*this, {548, 546}, 0.5);
    // Needs the thermometer's panel already made, since it places its label by that panel's
    // middle.
    addPressureMeter();
    addUltrasound();
    hintHand = add(hintHandSprite(), {.at = {255021, 823.49}, .z = 20, .rotation = 90});
    addTheatre();
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Mom_Checkup::addMother()
{
    momSkeleton = add(qHelper::createAnimation("Mom.json", "Mom.atlas"), {.at = {380, -276}});
    qHelper::printAllAnimation(momSkeleton);
    hideMotherDrinks(momSkeleton);
    queueIdles(momSkeleton, "Idle", "Idle_EB");
}

void Mom_Checkup::addTools()
{
    tableLayer = add(layer());
    tableSprite = tableLayer->add(sprite("Mom_checkupTable.png"), {.at = {windowCentre().x, 0}, .anchor = {0.5, 0}});
    for (int tool = 1; tool <= kToolCount; ++tool) {
        const ToolLook& look = kTools[tool];
        // The thumbs start one slide to the left of home. The tag isn't an identifier but the
        // height of home, which settleThumb reads back.
        toolThumbs[tool] = tableLayer->add(
            sprite(look.thumb),
            {.at = look.home - Vec2{kSlide, 0}, .opacity = kDimmed, .tag = static_cast<int>(look.home.y)});
        toolPictures[tool] = add(sprite(look.picture), {.at = kOutOfSight, .z = 5, .anchor = look.anchor});
    }
    slideThumbs(kThermometer, kSlide);
}

void Mom_Checkup::addThermoMeter()
{
    thermoMeter = add(sprite("Mom_meter.png"), {.at = {kMeterOut, kMeterY}});
    const float middle = thermoMeter->middle().x;
    meterLine = thermoMeter->add(sprite("Mom_Meter_Line.png"), {.at = {middle, 105}});
    thermoLabel = thermoMeter->add(label("00F", {.font = kMeterFont, .size = 30}), {.at = {middle, 57}});
}

void Mom_Checkup::addSweatDrops()
{
    for (int n = 1; n <= kDropCount; ++n) {
        sweatDrops[n] = add(sprite("water_drop.png"), {.at = kDrops[n], .z = 1, .opacity = 0});
        // A whole number from 0 to 19, as the halves are dropped; times 0.4 it gives `drip` a
        // value from 0 to 7.6, different from drop to drop. A throw of 17 gives 8, and so 3.2.
        const int slowness = chance().below(40) / 2;
        drip(*sweatDrops[n], 0.4 * slowness);
    }
}

void Mom_Checkup::addPressureMeter()
{
    bpMeter = add(sprite("Bp_Side_meter1.png"), {.at = {kMeterOut, kMeterY}});
    bpBar = bpMeter->add(progressPicture("Bp_Side_meter2.png", Fill::Upwards), {.at = bpMeter->middle()});
    bpLabel = bpMeter->add(label("00", {.font = kMeterFont, .size = 21, .colour = kBlack}),
                           {.at = {thermoMeter->middle().x - 8, 21}});
}

void Mom_Checkup::addUltrasound()
{
    gelSpot = add(sprite("Mom_gel1.png"), {.at = {389, 390}, .opacity = 0});
    gelRing = addRingMarker(*this, gelSpot->position(), 0.5);

    ultrasoundMachine = add(sprite("Ultrasound_Machine_use1.png"), {.at = {-275, 782}});
    const float middle = ultrasoundMachine->middle().y;
    monitorScreen = ultrasoundMachine->add(sprite("Ultrasound_Machine_use2.png"), {.at = {220, middle}, .z = -1});
    monitorBabyA = ultrasoundMachine->add(sprite("Machinebaby1.png"),
                                          {.at = {250, middle - 20}, .z = -1, .anchor = {0, 0.3}, .opacity = 0});
    monitorBabyB = ultrasoundMachine->add(sprite("Machinebaby2.png"),
                                          {.at = {427, middle + 30}, .z = -1, .anchor = {1, 0.8}, .opacity = 0});
    // The turns add up to nothing, -3 + 3 + 3 - 3, so the babies rock without drifting however
    // long this runs.
    for (Sprite* baby : {monitorBabyA, monitorBabyB})
        baby->run(forever(rotateBy(0.44, -3), rotateBy(0.4, 3), rotateBy(0.4, 3), rotateBy(0.4, -3)));
}

void Mom_Checkup::addTheatre()
{
    bornBack = add(sprite("born_bg_2.png"), {.at = windowCentre(), .z = 15, .visible = false});
    fadeOverlay = add(sprite("Fade_black.png"), {.at = windowCentre(), .z = 20, .opacity = 0});
    doorLayer = add(layer(), {.at = {0, 50}, .z = 20, .scale = 1.65, .visible = false});
    // Each door is placed by its outer edge, so the positions in swingDoors are those of edges,
    // mirrored about the middle.
    doorLeft = doorLayer->add(sprite("born_Door_Left.png"), {.at = {0, kDoorY}, .anchor = {0, 0.5}});
    doorRight = doorLayer->add(sprite("born_Door_Right.png"), {.at = {width(), kDoorY}, .anchor = {1, 0.5}});
    doorWall = doorLayer->add(sprite("born_door_wall.png"), {.at = windowCentre()});
    theatreLights = doorLayer->add(sprite("born_lights_on.png"), {.at = {387, 947}, .visible = false});
}

void Mom_Checkup::ToolAction()
{
    toolThumbs[currentTool]->setOpacity(kLit);
    toolThumbs[currentTool]->run(forever(bounce(0.6, 15)));
}

void Mom_Checkup::Set_InDication(int type)
{
    // An earlier pulse may have been cut off while the hand was swollen.
    hintHand->setScale(1);
    switch (type) {
    case kThermometer:
    case kMedicine:
    case kWater: return pulseAt(*hintHand, {301.5, 715});
    case kIceBag: return pulseAt(*hintHand, {342.5, 925});
    case kTissue: return showWiping(*hintHand);
    case kCuff: return pulseAt(*hintHand, {638.5, 372.5});
    case kLevelOver: return settingPanel->OpenSettingPanel();
    }
}

// Closes the turn of the current tool and hands over to the next. Three of the cases change the
// table load: after the tissue the first three thumbs leave and the next three come, after the
// water the last three take their place, and after the probe those leave and the birth begins.
void Mom_Checkup::Complete()
{
    addStarBurst(*this, windowCentre());
    audio().play("Particle.mp3");
    queueMotherIdles(momSkeleton, 5);
    // Stops the thumb's actions, so it must come before slideThumbs, or it would kill the slide
    // just started.
    settleThumb(currentTool);
    toolThumbs[currentTool]->setOpacity(kDimmed);

    switch (currentTool) {
    case kThermometer: thermoMeter->run(moveTo(0.2, {kMeterOut, kMeterY})); break;
    case kTissue:
        slideThumbs(kThermometer, kSlide);
        slideThumbs(kStethoscope, kSlide);
        break;
    case kWater:
        slideThumbs(kStethoscope, kLongSlide);
        slideThumbs(kCuff, kSlide);
        break;
    case kProbe:
        slideThumbs(kCuff, kLongSlide);
        startBirth();
        break;
    }
    // Past the last tool there is no thumb to light, and startBirth has taken over.
    if (++currentTool <= kToolCount)
        ToolAction();
}

// Ends its bounce and stands it on the table.
void Mom_Checkup::settleThumb(int tool)
{
    Sprite* thumb = toolThumbs[tool];
    thumb->stopActions();
    // The bounce can be cut off in mid-air, so the height comes from the tag; x is left to the
    // slides.
    thumb->setY(thumb->tag());
    thumb->setVisible(true);
}

void Mom_Checkup::slideThumbs(int first, float by)
{
    // The move is relative, so a thumb lands where it should only if its last slide is finished.
    for (int tool = first; tool < first + kToolsOnTable; ++tool)
        toolThumbs[tool]->run(delay(0.2), easeBackOut(moveBy(0.4, {by, 0})));
}

// Everything starts now and keeps time by its delays. The room is changed while the doors are shut.
void Mom_Checkup::startBirth()
{
    // The screen is black from 2.5 to 7.1 s and clear again at 8.1. The door layer shows at 2.5
    // and is in place by 3.5, and the doors are shut from 3.6 to 8.2. Idel_2, at 6.4, falls inside
    // both spans, and a change to these times must keep it there.
    fadeOverlay->run(delay(1), fadeTo(1.5, 255), delay(4.6), fadeTo(1, 0));
    doorLayer->run(delay(2.5), show(), together(scaleTo(1, 1), moveTo(1, {0, 0})), delay(4.6), scaleTo(1.3, 2));
    swingDoors();
    theatreLights->run(delay(3.8), SoundAction::create("Opration_snd.mp3", 2.25),
                       SoundAction::create("Opration_snd.mp3", 1.5));
    theatreLights->run(delay(3.8), blink(3, 4));
    schedule("Idel_2", 6.4, [this] { Idel_2(); });
}

void Mom_Checkup::swingDoors()
{
    const auto shutAndOpen = [](float shutX, float openX) {
        return sequence(delay(2.6), moveTo(1, {shutX, kDoorY}), delay(4.6), moveTo(1.5, {openX, kDoorY}), hide());
    };
    doorLeft->run(shutAndOpen(67, -140));
    doorLeft->run(delay(8.1), SoundAction::create("Door_open.mp3", 1), hide());
    doorRight->run(delay(3.4), SoundAction::create("Door_close.mp3", 1.08));
    doorRight->run(shutAndOpen(width() - 67, width() + 140));
}

void Mom_Checkup::Idel_2()
{
    // The tool thumbs are children of this layer, so they all leave with it.
    tableLayer->setPosition({-500, -1000});
    bgSprite->setPicture("born_bg_1.png");
    bornBack->setVisible(true);
    momSkeleton->play("Baby_Cry");
    // Queued behind the first cry, which plays once before this one starts to loop.
    momSkeleton->queue("Baby_Cry_2", Playback::Looping);
    crying.start("BabyCry.mp3");
    // This comes 8.9 s after the birth began, while the doors are opening.
    bgSprite->run(delay(2.5), call([this] { Set_InDication(kLevelOver); }));
}

void Mom_Checkup::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

}  // namespace game
