/*
 * Builds the check-up scene, turns the panel's pages and brings the babies back to their idles.
 * init() creates the nodes first, with the thumbs parked beside the panel, and then lets
 * Next_Tap() slide in the page that currentPage names. A tool's code records a task with
 * markDone() and then reaches testCompletion(), directly or through reward(); once all the flags
 * are set, the settings panel opens. bgSprite doubles as a shared lock: while an action runs on
 * it, new touches are refused.
 */
#include "Classes/newborn/Baby_Check.h"

#include "Classes/common/Characters.h"
#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/common/qHelper.h"

namespace game {

namespace {

constexpr int kLastPage = 3;
constexpr float kLeftOfPanel = -200, kRightOfPanel = 1200;
// An arrow's opacity is also its state: tapArrows() obeys an arrow only at 255, so dimming it
// switches it off.
constexpr uint8_t kEnabled = 255, kDisabled = 150;
constexpr int kHappy = 1;  ///< The one kind of expression.

}  // namespace

const Baby_Check::Traits Baby_Check::kBoy{
    .side = kBoySide,
    .name = "Boy",
    .eyebrows = "Eyebrow_Boy",
    .wiped = "Tissue_apply",
    .sad = "Sad_Eb",
    .sadSound = "baby_sade.mp3",
    .happy = "Happy_Eb",
    .happySound = "b_happy_1.mp3",
    .stars = {568.5, 516},
    .tissueStars = {568.5, 516},
    .stethoscopeRest = {524, 436},
    .spoonRest = {712, 588},
    .heartbeatAt = {629.5, 786.5},
    .outwards = 1,
};

const Baby_Check::Traits Baby_Check::kGirl{
    .side = kGirlSide,
    .name = "Girl",
    .eyebrows = "Eyebrow_Girl",
    .wiped = "Tissue_apply_G",
    .sad = "Sad_Eb_G",
    .sadSound = "baby_sade2.mp3",
    .happy = "Happy",
    .happySound = "b_happy_2.mp3",
    .stars = {268.5, 516},
    .tissueStars = {268, 516},
    .stethoscopeRest = {155, 443.5},
    .spoonRest = {350, 588},
    .heartbeatAt = {84.5, 786.5},
    .outwards = -1,
};

Ref<Scene> Baby_Check::createScene()
{
    return makeScene<Baby_Check>("Baby_Check");
}

bool Baby_Check::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "baby_care_hospital_bg.png");
    addBabies();
    addPanel();
    addMarkers();
    addHints();
    addInstruments();
    addTools();
    Next_Tap();
    for (const Baby* baby : babies()) {
        idle(*baby);
        // No tool can set the reserved pair, indexes 10 and 11, so both are set from the start.
        // Without them the count in testCompletion() would stop at 12 of 14 and the level could
        // not be completed.
        markDone(Tool::Reserved, *baby);
    }
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Baby_Check::addBabies()
{
    boySkeleton = add(createTwin("Baby_Care_Home", Twin::Boy), {.at = {558, 337}, .scale = kBabyScale});
    girlSkeleton = add(createTwin("Baby_Care_Home", Twin::Girl), {.at = {198.5, 337}, .scale = kBabyScale});
    stethoscopeSkeleton = add(qHelper::createAnimation("Stethoscope.json", "Stethoscope.atlas"),
                              {.at = kBoy.heartbeatAt, .scale = {-kBabyScale, kBabyScale}, .visible = false});
    qHelper::printAllAnimation(boySkeleton);
    qHelper::printAllAnimation(stethoscopeSkeleton);
    for (Skeleton* baby : {boySkeleton, girlSkeleton}) {
        qHelper::hideSlots(baby, "Pacifier _%d", 10);
        qHelper::hideSlots(baby, "Diaper_%d", 10);
        qHelper::hideSlots(baby, "cream_drop_%d", 8);
        qHelper::hideSlots(baby, "cream_drop_%d_shadow", 8);
    }
}

void Baby_Check::addPanel()
{
    panelLayer = add(layer(), {.z = 10});
    panelSprite = panelLayer->add(sprite("spa_panel.png"), {.at = {384, 112}});
    nextArrow = panelLayer->add(sprite("Panel_next.png"), {.at = {733.96, 137.24}, .z = 15});
    prevArrow = panelLayer->add(sprite("Panel_previous.png"), {.at = {30.69, 136.16}, .z = 15, .opacity = kDisabled});

    const auto thumb = [this](const char* picture) { return panelLayer->add(sprite(picture), {.z = 1}); };
    tissueThumb = thumb("Baby_tissue_paper_thumb.png");
    stethoscopeThumb = thumb("Baby_stethoscope_thumb.png");
    thermometerThumb = thumb("Thermometer_thumb.png");
    icePackThumb = thumb("Baby_icepack_thumb.png");
    medicineThumb = thumb("Baby_medicine_box.png");
    syrupThumb = thumb("syrup_thumb.png");
    spoonThumb = thumb("Baby_spoon.png");
    // Done once the thumbs exist, as panelPlaces() copies their pointers. The first page is parked
    // on the right too, since init() slides it in afterwards.
    for (const PanelPlace& place : panelPlaces())
        place.thumb->setPosition({kRightOfPanel, place.at.y});

    syrupShadow = syrupThumb->add(sprite("syrup_bottle_shadow.png"), {.at = {47.5, 79.5}, .z = -1});
    spoonThumb->add(sprite("spoon_shadow.png"), {.at = spoonThumb->middle(), .z = -1});
    // Opacity 0 means an empty spoon: pourSyrup() fades this in, and pickUp() hands the spoon over
    // only at 255.
    spoonThumbSyrup =
        spoonThumb->add(sprite("Baby_syrup_in_spoon.png"), {.at = spoonThumb->middle(), .z = 30, .opacity = 0});
}

// These are the points that reaches() compares. The girl's mouth marker is also her wipeTimer, so
// her wipes are timed apart from the boy's, which use bgSprite.
void Baby_Check::addMarkers()
{
    const auto marker = [this](Vec2 at) { return add(sprite("brush.png"), {.at = at, .z = -1}); };
    boyMouthMarker = marker({573, 630.5});
    touchHitBox = marker({573, -630.5});
    girlMouthMarker = marker({211, 620.5});
    boyFaceMarker = marker({555.5, 610.5});
    girlFaceMarker = marker({200, 610.5});
}

void Baby_Check::addHints()
{
    const auto hand = [this](Vec2 at) {
        Sprite* added = add(hintHandSprite(), {.at = at, .z = 20, .visible = false});
        // The pulse goes on while the hand is hidden, so showHints() only has to switch its
        // visibility.
        added->run(forever(pulse({1, 1.2}, 0.3)));
        return added;
    };
    boyNoseHand = hand({616, 577.5});
    girlNoseHand = hand({254, 577.5});
    boyMouthHand = hand({502, 568});
    girlMouthHand = hand({141, 568});
    boyMouthHand->flipHorizontally();
    girlMouthHand->flipHorizontally();

    // On the middle of the drawn chest and of the forehead under the hair, where the tools are taken.
    const auto ring = [this](Vec2 at) { return addRingMarker(*this, at, 0.45); };
    boyChestRing = ring({558, 558.5});
    girlChestRing = ring({198.5, 558.5});
    boyHeadRing = ring({558.5, 731});
    girlHeadRing = ring({200.5, 743.5});
}

void Baby_Check::addInstruments()
{
    tempMeter = add(sprite("Baby_meter.png"), {.at = {384, 1194}});
    tempLine = tempMeter->add(sprite("Baby_line.png"), {.at = {55, tempMeter->height() / 2}});
    tempLabel = tempMeter->add(label("00F", {.font = "Gotham-Black.ttf", .size = 30}),
                               {.at = {tempMeter->width() - 60, tempMeter->height() / 2 + 5}});

    iceClock = add(sprite("checkup_clock.png"), {.at = {384, 900}, .z = 30, .visible = false});
    iceClockFace = iceClock->add(sprite("checkup_clockpart2.png"), {.at = iceClock->middle(), .z = 30});
    iceClockHand = iceClock->add(sprite("checkup_clockpart1.png"),
                                 {.at = iceClock->middle() + Vec2{3, 5}, .z = 20, .anchor = {0.5, 0}});
}

void Baby_Check::addTools()
{
    tissuePicture = add(sprite("Mom_Tissue_Use.png"), {.at = {211, -300}, .z = 30});
    medicinePicture = add(sprite("Mom_Medicone_use1.png"), {.at = {211, -300}, .z = 30});
    // take() puts the anchor, not the middle, under the finger. The offsets in reaches() are
    // measured from that same point, so a new anchor needs new offsets.
    stethoscopePicture =
        add(sprite("Baby_Stethoscope-Use.png"), {.at = {254, -300}, .z = 20, .anchor = {0.8, 0.9}, .visible = false});
    thermometerPicture = add(sprite("Thermometer_use.png"),
                             {.at = {254, -300}, .z = 20, .anchor = {0.8, 0.7}, .rotation = 90, .visible = false});
    icePackPicture = add(sprite("icepack_use.png"), {.at = {384, -300}, .z = 30});
    spoonPicture = add(sprite("Baby_spoon.png"), {.at = {574, 450}, .z = 30, .anchor = {0.8, 0.5}, .visible = false});
    spoonPictureSyrup = spoonPicture->add(sprite("Baby_syrup_in_spoon.png"), {.at = spoonPicture->middle()});
    syrupStream = add(sprite("Baby_filling1.png"), {.at = {412, 276.5}, .z = 30, .anchor = {0.2, 1}, .scale = 0});
}

// Parking, sliding in and sliding out all go through this table, so a new thumb needs a row here
// and a larger array size.
std::array<Baby_Check::PanelPlace, 7> Baby_Check::panelPlaces() const
{
    return {{
        {tissueThumb, 1, {167.91, 170}},
        {stethoscopeThumb, 1, {396.03, 150}},
        {thermometerThumb, 1, {607.63, 155}},
        {icePackThumb, 2, {227.91, 160}},
        {medicineThumb, 2, {496.03, 200}},
        {syrupThumb, 3, {300, 185}},
        {spoonThumb, 3, {485, 165}},
    }};
}

void Baby_Check::Next_Tap()
{
    for (const PanelPlace& place : panelPlaces())
        if (place.page == currentPage)
            place.thumb->run(easeBackOut(moveTo(0.4, place.at)));
}

void Baby_Check::tapArrows()
{
    // The stream is not part of the page: it would go on pouring from nowhere.
    if (syrupStream->isBusy())
        return;
    const auto isPressed = [this](const Sprite* arrow) {
        return arrow->isUnder(touchPoint) && arrow->opacity() == kEnabled;
    };
    if (isPressed(nextArrow))
        turnPage(*nextArrow, 1);
    else if (isPressed(prevArrow))
        turnPage(*prevArrow, -1);
}

// Pages before the current one wait on the left and later ones on the right. Turning from 1 to 2
// sends page 1 to x = -200 and brings page 2 in from 1200; turning back reverses both.
void Baby_Check::turnPage(Sprite& arrow, int step)
{
    playTap();
    arrow.run(repeat(2, pulse(0.9)));
    // Must run before currentPage changes, as it moves the old page out. show() is for a thumb
    // that is still hidden while its tool flies home.
    for (const PanelPlace& place : panelPlaces())
        if (place.page == currentPage)
            place.thumb->run(show(), easeBackOut(moveTo(0.4, {step > 0 ? kLeftOfPanel : kRightOfPanel, place.at.y})));

    currentPage += step;
    // The left arrow is dimmed on page 1 and the right one on page 3, which keeps currentPage
    // within 1 to 3.
    prevArrow->setOpacity(currentPage > 1 ? kEnabled : kDisabled);
    nextArrow->setOpacity(currentPage < kLastPage ? kEnabled : kDisabled);
    // As long as the timer below, so that no touch starts between the two slides.
    lock(*bgSprite, 0.15);
    schedule("Next_Tap", 0.15, [this] { Next_Tap(); });
}

void Baby_Check::Boy_Idel()
{
    // giveMedicine() hides the eyebrows for the sad face, and they come back here.
    qHelper::showSlot(boySkeleton, kBoy.eyebrows);
    boyBusy = false;
    queueIdles(boySkeleton, "Idle", "Idle_Eb");
}

void Baby_Check::Girl_Idel()
{
    qHelper::showSlot(girlSkeleton, kGirl.eyebrows);
    // wipe() takes the eyeliner away for the girl's animation, so her idle has to restore it.
    showGirlEyeliner(girlSkeleton, true);
    girlBusy = false;
    queueIdles(girlSkeleton, "Idle", "Idle_Eb_G");
}

void Baby_Check::idleAfter(const Baby& baby, double seconds)
{
    // The lambda keeps the reference until the timer fires, so callers must pass the member boy or
    // girl and not a copy.
    schedule(baby.traits.name + "_Idel", seconds, [this, &baby] { idle(baby); });
}

void Baby_Check::cancelIdle(const Baby& baby)
{
    unschedule(baby.traits.name + "_Idel");
}

// Sets back together what twenty wipes used up, as the bubble must fade out on the wipe that
// finishes the nose. The flag in taskDone stays set, so a regrown bubble does not undo the task.
void Baby_Check::growBubble(Baby& baby)
{
    qHelper::showSlot(baby.skeleton, "bubble");
    baby.noseClean = false;
    baby.bubbleAlpha = 1;
    baby.wipes = 0;
}

void Baby_Check::easeFever(Baby& baby)
{
    // The eight calls that cool() schedules take this from 1 to about 0.2. A value not above 0.3
    // is drawn as 0, so the last call leaves no red.
    baby.redAlpha = static_cast<float>(baby.redAlpha - 0.1);
    qHelper::SetOpacityItem(baby.skeleton, "ice_red", baby.redAlpha > 0.3 ? baby.redAlpha : 0);
}

void Baby_Check::Char_Expression(int side, int kind)
{
    if (kind != kHappy)
        return;
    const Baby& baby = babyOf(side);
    audio().play(baby.traits.happySound);
    baby.skeleton->play(baby.traits.happy);
    idleAfter(baby, 2);
}

void Baby_Check::markDone(Tool tool, const Baby& baby)
{
    // For the girl's spoon this is 2 * (7 - 1) + (2 - 1) = 13, the last index. Tool::None would
    // give a negative one, for which at() throws.
    taskDone.at(2 * (static_cast<int>(tool) - 1) + (baby.traits.side - kBoySide)) = true;
}

void Baby_Check::testCompletion()
{
    int sum = 0, position = 0;
    const auto count = [&](bool flag) {
        logDebug("Cnt =%d,%d %d", sum, ++position, flag);
        sum += flag;
    };
    std::ranges::for_each(taskDone, count);
    count(checkupDone);
    // The 14 task flags fill the sum the first time. From then on checkupDone counts as well and
    // makes it 15, so the panel is not opened here again.
    if (sum == std::ssize(taskDone)) {
        checkupDone = true;
        settingPanel->OpenSettingPanel();
    }
}

void Baby_Check::ToolComplet(int side)
{
    reward(babyOf(side).traits.stars);
}

void Baby_Check::reward(Vec2 starsAt)
{
    testCompletion();
    addStarBurst(*this, starsAt, 50);
    audio().play("Particle.mp3");
}

// No touch is taken meanwhile.
void Baby_Check::finishHappily(const Baby& baby, double seconds)
{
    bgSprite->run(delay(seconds), call([this, side = baby.traits.side] {
                      ToolComplet(side);
                      Char_Expression(side, kHappy);
                  }));
}

void Baby_Check::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

}  // namespace game
