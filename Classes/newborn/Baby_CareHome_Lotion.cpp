// Lotion: the bottle leaves eight drops on each baby, then a hand slides in to rub them in.
#include "Classes/common/Feedback.h"
#include "Classes/common/qHelper.h"
#include "Classes/newborn/Baby_CareHome.h"

namespace game {

namespace {

constexpr const char *kCream = "cream_drop_%d", *kSpot = "cream_drop_%d_shadow";

// Tags of the drop targets.
constexpr int kOpen = 1, kApplied = 10, kOpenAgain = 0;

// Each counter goes one past its last step to say that the stage is over.
constexpr int kDropsComplete = 9;
// Each step takes 0.05 off creamAlpha, so the cream fades from 1 to 1 - 20 * 0.05 = 0 just as the
// last step ends the stage.
constexpr int kRubSteps = 20, kRubbedIn = 21;

constexpr Vec2 kHandRest{150, 210}, kHandAway{-300, 210}, kHandAfterReset{-300, 400};

}  // namespace

void Baby_CareHome::addDrops(Baby& baby)
{
    for (int k = 1; k <= kDropCount; ++k)
        baby.drops[k] = add(sprite("cream_drop.png"), {.at = baby.traits.drops[k], .visible = false});
    clearDrops(baby, kOpen);
}

void Baby_CareHome::pickLotion()
{
    takeFromBar(*lotionTool);
    lotionTool->setRotation(300);
    for (Baby* baby : babies())
        for (int k = 1; k <= kDropCount; ++k)
            if (baby->drops[k]->tag() != kApplied)
                qHelper::showSlot(baby->skeleton, numbered(kSpot, k));
}

void Baby_CareHome::dragLotion()
{
    carry(*lotionTool, {-lotionTool->width() / 2 - 75, lotionTool->height() / 2 - 30});
    for (int k = 1; k <= kDropCount; ++k)
        for (Baby* baby : babies())
            if (hitBox->meets(*baby->drops[k]) && baby->drops[k]->tag() != kApplied)
                applyDrop(*baby, k);
}

void Baby_CareHome::applyDrop(Baby& baby, int drop)
{
    audio().play("lotion_apply.mp3");
    // dragLotion() passes over a drop with this tag, so a bottle held over it cannot raise
    // dropCount again.
    baby.drops[drop]->setTag(kApplied);
    qHelper::showSlot(baby.skeleton, numbered(kCream, drop));
    qHelper::hideSlot(baby.skeleton, numbered(kSpot, drop));
    if (++baby.dropCount < kDropCount)
        return;

    // The eighth drop takes the count from 8 to 9, the value that the twin's check below looks
    // for. The baby that is covered first waits; the second one brings the hand in.
    baby.dropCount = kDropsComplete;
    baby.creamAlpha = 1;
    // A baby rubbed in earlier still has rubStep at 21, and dragHand() skips such a baby. From 0
    // it can be rubbed again.
    baby.rubStep = 0;
    starBurst(windowCentre() + baby.traits.lotionBurst, 10);
    // returnLotion() sends the bottle home, and the hand waits until it is there. It slides in at
    // the height where it was parked: after resetLotion() from (-300, 400) to (150, 400), after a
    // finished rubbing from (-300, 210) to (150, 210).
    if (twinOf(baby).dropCount == kDropsComplete)
        rubHand->run(delay(returnLotion()), moveTo(0.4, {kHandRest.x, rubHand->y()}), forever(pulse(0.8, 0.3)));
}

// Returns the time until the bottle is back.
double Baby_CareHome::returnLotion()
{
    for (Baby* baby : babies())
        qHelper::hideSlots(baby->skeleton, kSpot, kDropCount);
    lotionTool->setRotation(0);
    return returnToBar(*lotionTool);
}

bool Baby_CareHome::isRubbedIn() const
{
    return boy.rubStep == kRubbedIn && girl.rubStep == kRubbedIn;
}

void Baby_CareHome::takeHand()
{
    playTap();
    currentCategory = kRubbingHand;
    // The inviting pulse has no end of its own and may be stopped at any size, hence the scale of
    // 1 next.
    rubHand->stopActions();
    rubHand->setScale(1);
}

void Baby_CareHome::dragHand()
{
    carry(*rubHand, {0, 40});
    const auto isOn = [this](const Baby* baby) { return hitBox->box().intersects(baby->traits.rubArea); };
    if (std::ranges::any_of(babies(), isOn))
        loopSoundId.start("applying_mask.mp3");
    else
        loopSoundId.stop();
    // rub() makes the background busy for a quarter of a second. This sets the pace, and a hand
    // lying over both babies rubs only the first of them in that step.
    for (Baby* baby : babies())
        if (isOn(baby) && !bgSprite->isBusy() && baby->rubStep != kRubbedIn)
            rub(*baby);
}

void Baby_CareHome::rub(Baby& baby)
{
    lock(*bgSprite, 0.25);
    baby.creamAlpha -= 0.05f;
    if (&baby == &boy)
        logDebug("alpha %f", baby.creamAlpha);
    for (int k = 1; k <= kDropCount; ++k)
        qHelper::SetOpacityItem(baby.skeleton, numbered(kCream, k), baby.creamAlpha);
    if (++baby.rubStep == kRubSteps)
        finishRubbing(baby);
}

void Baby_CareHome::finishRubbing(Baby& baby)
{
    // Set before the twin is looked at: the baby that finishes second finds the other at 21 and
    // sends the hand away.
    baby.rubStep = kRubbedIn;
    finish(baby.traits.lotionTask);
    if (!baby.busy) {
        audio().play("happay.mp3");
        react(baby, baby.traits.happy, 2);
    }
    starBurst(windowCentre() + baby.traits.lotionBurst, 10);
    // With dropCount back at 0, both babies need eight new drops before the hand comes again.
    clearDrops(baby, kOpenAgain);
    if (twinOf(baby).rubStep == kRubbedIn) {
        rubHand->run(moveTo(0.2, {rubHand->x(), -200}), hide(), moveTo(0.2, kHandAway), show());
        loopSoundId.stop();
        currentCategory = kNone;
    }
}

void Baby_CareHome::returnHand()
{
    rubHand->run(moveTo(returnFlightTime(rubHand->position(), kHandRest, kReturnPace), kHandRest));
    currentCategory = kNone;
}

void Baby_CareHome::clearDrops(Baby& baby, int tag)
{
    baby.dropCount = 0;
    for (Sprite* drop : baby.drops)
        drop->setTag(tag);
    qHelper::hideSlots(baby.skeleton, kCream, kDropCount);
    qHelper::hideSlots(baby.skeleton, kSpot, kDropCount);
}

void Baby_CareHome::resetLotion()
{
    for (Baby* baby : babies()) {
        clearDrops(*baby, kOpen);
        baby->rubStep = 0;
        baby->creamAlpha = 0;
    }
    rubHand->stopActions();
    rubHand->setPosition(kHandAfterReset);
    // After a drink, the action that would have shown it again was among those stopped.
    rubHand->setVisible(true);
}

}  // namespace game
