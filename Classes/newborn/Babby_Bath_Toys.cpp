// The bath's toys. One twin at a time wishes for one, and the child floats it on a ring in front of that twin.
#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/common/SoundAction.h"
#include "Classes/newborn/Babby_Bath.h"

namespace game {

namespace {

struct ToyLayout {
    Numbered<Vec2, 4> rings;
    Vec2 bubble;
    int bubbleZ;
};
constexpr ToyLayout kBoyToys{{{{{428, 598}, {499, 547}, {621, 563}, {728, 602}}}}, {300, 770}, 0};
constexpr ToyLayout kGirlToys{{{{{53, 605}, {146, 574}, {251, 557}, {353, 544}}}}, {320, 770}, 40};

constexpr Numbered<float, 4> kThumbY{{180, 180, 180, 167}};

// Opacities of a thumbnail.
constexpr uint8_t kPlain = 255, kWished = 254;

constexpr int kTaken = 1;  // The tag of a ring with a toy on it.
constexpr float kRingReach = 40;

constexpr const char* kNextWish = "Char_think";

std::string thumbPicture(int toy)
{
    return numbered("Bath_Toy_Thumb_%d.png", toy);
}

std::string anyLaugh()
{
    return numbered("Happy%d.mp3", chance().below(3) + 2);
}

ActionPtr wobble()
{
    if (chance().coinFlip())
        return forever(skewBy(0.25, {10, -5}), skewBy(0.25, {-10, 5}));
    return forever(scaleTo(0.2, 0.85), scaleTo(0.2, 0.9));
}

}  // namespace

void Babby_Bath::addRingsAndBubble(Baby& baby)
{
    const ToyLayout& layout = baby.isGirl() ? kGirlToys : kBoyToys;
    for (int n = 1; n <= kToyCount; ++n)
        baby.rings[n] = addRingMarker(*this, layout.rings[n], 0.5);
    baby.bubble =
        add(sprite("Toy_Play_popup.png"), {.at = layout.bubble, .z = layout.bubbleZ, .anchor = {0.1, 0.1}, .scale = 0});
    if (!baby.isGirl())
        baby.bubble->flipHorizontally();
    baby.wish = baby.bubble->add(sprite(thumbPicture(4)), {.at = {85, 110}, .scale = 0.65});
}

void Babby_Bath::addToys()
{
    for (int toy = 1; toy <= kToyCount; ++toy) {
        Sprite* thumb = panelLayer->add(sprite(thumbPicture(toy)), {.at = {1000, kThumbY[toy]}, .z = 20});
        thumb->add(sprite(numbered("Bath_Toy_Shadow_%d.png", toy)), {.at = thumb->middle(), .z = -1});
        toyThumbs[toy] = thumb;
        toyDragCopies[toy] = add(sprite(thumbPicture(toy)), {.at = {-500, -500}, .z = 20, .visible = false});
    }
}

void Babby_Bath::Char_think()
{
    Baby& drawn = chance().coinFlip() ? girl : boy;
    Baby& baby = drawn.toyCount < kToyCount ? drawn : otherTwin(drawn);
    wisher = baby.isGirl() ? kGirlWishes : kBoyWishes;

    const int toy = chance().below(kToyCount) + 1;
    for (int n = 1; n <= kToyCount; ++n)
        toyThumbs[n]->setOpacity(n == toy ? kWished : kPlain);

    baby.wish->stopActions();
    baby.wish->setPicture(thumbPicture(toy));
    baby.wish->setScale(0);
    baby.wish->run(delay(0.2), scaleTo(0.1, 0.6));
    baby.bubble->run(easeBackOut(scaleTo(0.4, 1)));
}

// Also the wish that is about to be made, which would otherwise appear over the washing tools.
void Babby_Bath::cancelWish()
{
    unschedule(kNextWish);
    for (Baby* baby : twins()) {
        baby->bubble->stopActions();
        baby->bubble->setScale(0);
    }
}

void Babby_Bath::pickUpToy()
{
    for (int toy = 1; toy <= kToyCount && heldToy == 0; ++toy)
        if (toyThumbs[toy]->isUnder(touchPoint))
            heldToy = toy;
    if (heldToy == 0)
        return;

    playTap();
    if (toyThumbs[heldToy]->opacity() == kWished && wisher != kNobody)
        showFreeRings(wisher == kGirlWishes ? girl : boy);
    toyThumbs[heldToy]->setVisible(false);
    Sprite& copy = *toyDragCopies[heldToy];
    copy.stopActions();  // It may still be flying home, and would vanish from the hand on arrival.
    copy.setPosition(touchPoint);
    copy.setVisible(true);
}

void Babby_Bath::showFreeRings(Baby& baby)
{
    for (Particles* ring : baby.rings) {
        ring->setVisible(ring->tag() != kTaken);
        if (baby.isGirl())
            continue;
        logDebug("BoyToy_Hint[j]->%d", ring->tag());
        if (ring->isVisible())
            logDebug("Show.....");
    }
}

void Babby_Bath::dropToy()
{
    offerToy();
    Sprite* thumb = toyThumbs[heldToy];
    Sprite& copy = *toyDragCopies[heldToy];
    copy.run(moveTo(returnFlightTime(copy.position(), thumb->position(), 100), thumb->position()), hide(),
             call([thumb] { thumb->setVisible(true); }));
    for (Baby* baby : twins())
        for (Particles* ring : baby->rings)
            ring->setVisible(false);
    heldToy = 0;
}

// Only the wisher's free rings show, and only for the right toy.
void Babby_Bath::offerToy()
{
    for (Baby* baby : twins())
        for (Particles* ring : baby->rings)
            if (ring->isVisible() && distance(ring->position(), toyDragCopies[heldToy]->position()) < kRingReach)
                return giveToy(*baby, *ring);
}

void Babby_Bath::giveToy(Baby& baby, Particles& ring)
{
    ring.setTag(kTaken);
    // The wish is granted: the same toy taken again before the next wish is only a toy.
    for (Sprite* thumb : toyThumbs)
        thumb->setOpacity(kPlain);
    wisher = kNobody;
    add(sprite(numbered("Bath_Toy_%d.png", heldToy)), {.at = ring.position(), .scale = 0.9})->run(wobble());
    for (Baby* each : twins()) {
        each->bubble->stopActions();
        each->bubble->run(easeBackIn(scaleTo(0.25, 0)));
    }
    ++baby.toyCount;
    logDebug("Girl_Toy_Cnt %d Boy_Toy_Cnt %d", girl.toyCount, boy.toyCount);
    if (!baby.busy)
        react(baby);

    unschedule(kNextWish);
    if (hasAllToys())
        settingPanel->OpenSettingPanel();
    else
        schedule(kNextWish, 0.3, [this] { Char_think(); });
}

// The baby either cheers, or splashes and makes the other twin laugh.
void Babby_Bath::react(Baby& baby)
{
    if (chance().coinFlip() != baby.isGirl())
        return cheer(baby, baby.isGirl() ? anyLaugh() : "happay.mp3");
    bgSprite->run(SoundAction::create("idel.mp3", 2.2));
    perform(baby, baby.own("Random"), 1.33);
    if (Baby& other = otherTwin(baby); !other.busy)
        cheer(other, anyLaugh());
}

void Babby_Bath::cheer(Baby& baby, const std::string& sound)
{
    audio().play(sound);
    perform(baby, chance().coinFlip() ? "Happy" : baby.own("Happy_EB"), 2);
}

void Babby_Bath::perform(Baby& baby, const std::string& animation, double seconds)
{
    baby.busy = true;
    baby.skeleton->play(animation);
    baby.skeleton->schedule("idle", seconds, [this, &baby] { idle(baby); });
}

}  // namespace game
