// Pacifiers, diapers, toys, powder and milk.
#include "Classes/common/Feedback.h"
#include "Classes/common/SoundAction.h"
#include "Classes/common/qHelper.h"
#include "Classes/newborn/Baby_CareHome.h"

namespace game {

namespace {

// Tags of the bed and of the background: the child has done it once, and needs no more hints.
constexpr int kPacifierLearnt = 5, kDiaperLearnt = 1;

constexpr int kFirstRattle = 9;
constexpr int kOverAll = 1000;
constexpr Rect kPowderArea{100, 381, 500, 350};
constexpr double kDrinking = 1.67, kLaughAfterDrink = 3;
constexpr float kRingBelowMouth = 40;  // How far a pacifier's ring hangs below the mouth's marker.

/// Changes which of a family of slots the baby wears; 0 is none.
void wear(Skeleton* baby, std::string_view slots, int& worn, int item)
{
    if (worn)
        qHelper::hideSlot(baby, numbered(slots, worn));
    worn = item;
    if (worn)
        qHelper::showSlot(baby, numbered(slots, worn));
}

/// The mouth's marker, and below it the ring, which a child takes hold of to pull the pacifier out.
Rect pacifierArea(const Sprite& mouth)
{
    const Rect marker = mouth.box();
    return {marker.x, marker.y - kRingBelowMouth, marker.width, marker.height + kRingBelowMouth};
}

/// One of the first `choices` happy sounds.
std::string happySound(int choices)
{
    return numbered("Happy%d.mp3", 2 + chance().below(choices));
}

}  // namespace

// Pacifiers.

void Baby_CareHome::pickPacifier(int item)
{
    for (Baby* baby : babies())
        baby->faceHint->setVisible(bedSprite->tag() != kPacifierLearnt);
    takeItem(*pacifierDrag, pacifierThumbs, item);
}

void Baby_CareHome::dragPacifier()
{
    carry(*pacifierDrag);
    Baby* baby = mouthReached();
    if (!baby)
        return;
    bedSprite->setTag(kPacifierLearnt);
    setPacifier(*baby, chosenItem);
    dropItem();
    starBurst(baby->mouth->position(), kOverAll);
    if (!baby->busy) {
        // It sucks on until the pacifier is taken out or it drinks.
        baby->busy = true;
        baby->skeleton->play("Eat_Idle", Playback::Looping);
    }
    finish(baby->traits.pacifierTask);
}

void Baby_CareHome::pullPacifier()
{
    for (Baby* baby : babies()) {
        if (!baby->pacifier || !pacifierArea(*baby->mouth).contains(touchPoint))
            continue;
        audio().play("sade.mp3");
        audio().play("put_icebag.mp3");
        const Vec2 mouth = baby->mouth->position();
        add(sprite(pacifierThumbs[baby->pacifier]->picture()), {.at = mouth, .z = 20})
            ->run(moveTo(0.3, {mouth.x, -600}), removeSelf());
        setPacifier(*baby, 0);
        qHelper::hideSlot(baby->skeleton, baby->traits.eyebrow);
        baby->skeleton->play(chance().coinFlip() ? baby->traits.sadOdd : baby->traits.sadEven);
        idleAfter(*baby, 2);
    }
}

void Baby_CareHome::setPacifier(Baby& baby, int item)
{
    wear(baby.skeleton, "Pacifier _%d", baby.pacifier, item);
}

// Diapers.

void Baby_CareHome::pickDiaper(int item)
{
    takeItem(*diaperDrag, diaperThumbs, item);
    if (bgSprite->tag() == kDiaperLearnt)
        return;
    for (Baby* baby : babies())
        baby->diaperHint->run(forever(place(baby->traits.diaperHint), show(), moveBy(1, {100, 0}), delay(0.1), hide()));
}

void Baby_CareHome::dragDiaper()
{
    carry(*diaperDrag);
    for (Baby* baby : babies())
        if (hitBox->box().intersects(baby->traits.diaperArea))
            return putOnDiaper(*baby);
}

void Baby_CareHome::putOnDiaper(Baby& baby)
{
    bgSprite->setTag(kDiaperLearnt);
    finish(baby.traits.diaperTask);
    wear(baby.skeleton, "Diaper_%d", baby.diaper, chosenItem);
    dropItem();
    starBurst(baby.traits.diaperBurst, kOverAll);
    if (!baby.busy) {
        react(baby, "Diaper_Apply", 2);
        baby.skeleton->run(SoundAction::create(happySound(3), 2));
    }
}

// Toys.

// Only on the page that the finger pressed: another finger may have turned it since.
void Baby_CareHome::chooseToy()
{
    const int item = itemUnderFinger(toyThumbs);
    if (!item || pageOf(item) != pressedToyPage)
        return;
    finish(kToyChosen);
    laugh(randomBaby(), 1.34);
    audio().play("button_pressed.mp3");
    toyChoice = item;
    // The last toy's squeeze or rattle, and its sound, end with it.
    toyDisplay->stopActions();
    toyDisplay->setRotation(0);
    toyDisplay->setScale(1);
    toyDisplay->setVisible(true);
    toyDisplay->setTag(toyChoice);
    toyDisplay->setPicture(numbered("Baby_car_Toy_%d.png", toyChoice));
    starBurst(toyDisplay->position(), 10);
}

// Where the toy is drawn, and not on the clear margin of its picture.
bool Baby_CareHome::isToyUnderFinger() const
{
    return toyDisplay->isVisible() && toyDisplay->texture()->stored().area.contains(toyDisplay->toLocal(touchPoint));
}

void Baby_CareHome::playWithToy()
{
    Baby& baby = randomBaby();
    if (toyDisplay->tag() >= kFirstRattle) {
        toyDisplay->run(repeat(2, rotateTo(0.2, -10), rotateTo(0.2, 0), rotateTo(0.2, 10), rotateTo(0.2, 0)));
        toyDisplay->run(repeat(2, SoundAction::create("Rattles.mp3", 1)));
        if (!baby.pacifier)
            laugh(baby, 1.6);
    } else {
        toyDisplay->run(pulse({1, 0.75}, 0.3), delay(0.4));
        toyDisplay->run(SoundAction::create("effect_monkey_hint_1.mp3", 1));
        laugh(baby, 1.34);
    }
}

void Baby_CareHome::laugh(Baby& baby, double seconds)
{
    if (baby.busy)
        return;
    react(baby, "Laugh", seconds);
    baby.skeleton->run(SoundAction::create(&baby == &boy ? happySound(2) : "baby_laught.mp3", 1.33));
}

// Powder.

void Baby_CareHome::pickPowder()
{
    taskFlags[kPowderTaken] = true;
    loopSoundId.start("Powder.mp3");
    takeFromBar(*powderTool);
}

void Baby_CareHome::dragPowder()
{
    carry(*powderTool, {-powderTool->width() / 2 - 40, -55});
    if (!hitBox->box().intersects(kPowderArea))
        return loopSoundId.stop();
    loopSoundId.start("p6_powdertoolselect.mp3");
    if (powderTool->isBusy())
        return;
    powderTool->run(pulse({0.8, 0.9}, 0.3));
    if (!bgSprite->isBusy()) {
        lock(*bgSprite, 1);
        powderTool->add(particles("powder.plist"), {.at = {5, 25}});
    }
}

// Milk.

void Baby_CareHome::dragMilk()
{
    carry(*milkTool, {0, milkTool->height() - 35});
    if (Baby* baby = mouthReached())
        drink(*baby);
}

// The baby holds a bottle of its own while it drinks; ours takes over from there and flies home.
void Baby_CareHome::drink(Baby& baby)
{
    react(baby, "Drink", kDrinking + kLaughAfterDrink);
    baby.skeleton->queue("Happy_Eb");
    setPacifier(baby, 0);
    run(delay(kDrinking), SoundAction::create("baby_laught.mp3", kLaughAfterDrink));
    taskFlags[baby.traits.milkTask] = true;
    schedule("Setting_Check", kDrinking + kLaughAfterDrink, [this] { Setting_Check(); });

    milkTool->setVisible(false);
    milkTool->setPosition(baby.traits.bottle);
    const double away = returnToBar(*milkTool, kDrinking);
    milkTool->run(repeat(2, SoundAction::create("bay_milk_drink.mp3", 0.84)));
    rubHand->setVisible(false);
    rubHand->run(delay(away), show());
}

}  // namespace game
