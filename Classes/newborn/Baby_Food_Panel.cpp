// The table in front of the twins: the bottle, the bowl, the cookies and the tissues.
#include "Classes/common/Feedback.h"
#include "Classes/common/qHelper.h"
#include "Classes/newborn/Baby_Food.h"

namespace game {

namespace {

constexpr Vec2 kOverPowder{389, 323};
constexpr Vec2 kPowderOnSpoon{27, 25}, kCerealOnSpoon{33, 20};
constexpr float kSpoonfulScale = 0.6;
constexpr float kPowderReach = 30;
constexpr Vec2 kOpening{0, 40};  // Of the bottle, from its middle: the powder goes in there once the cap is off.
constexpr Vec2 kTeat{0, 140};    // From the finger, which holds the bottle by its foot.
// Opacity steps from 0 to 1. Five crumb steps of 0.2 take a clean slot to about full, while wiping
// a full one away takes nearly a hundred steps of 0.01.
constexpr float kCrumbStep = 0.2, kWipeStep = 0.01, kCleanBelow = 0.03;

// Tags of the mouth markers: a cookie sets kCrumbly, the last bit of dirt going sets kJustWiped,
// and the end of the wiping sets kClean.
enum FaceTag { kClean = 0, kJustWiped = 5, kCrumbly = 10 };
enum TissueTag { kOnFace = 1, kOffFace = 10 };

std::string dirtSlot(int n)
{
    return numbered("Dirt_%d", n);
}

float dirtOn(const Skeleton* twin, int n)
{
    const float alpha = qHelper::GetItemOpacity(twin, dirtSlot(n));
    logDebug("op.......%f", alpha);
    return alpha;
}

void smear(Skeleton* twin, const std::array<int, 3>& slots)
{
    for (const int n : slots)
        qHelper::showSlot(twin, dirtSlot(n));
}

}  // namespace

void Baby_Food::addPanel()
{
    panelLayer = add(layer(), {.z = 10});
    const auto put = [this](const char* picture, Vec2 at) { return panelLayer->add(sprite(picture), {.at = at}); };
    panelBar = panelLayer->add(sprite("Food_Panel.png"), {.at = {384, 0}, .anchor = {0.5, 0}});
    tissueThumb = put("Baby_food_Tissue_Paper.png", {90, 260});

    powderBox = put("Baby_food1.png", {325, 280});
    bottle = put("Food_Mil_2.png", {260, 260});
    // A negative z draws the milk behind its parent, the bottle, and as a child it bounces along
    // with it.
    bottleMilk = bottle->add(sprite("Food_Mil_4.png"), {.at = bottle->middle(), .z = -1});
    // The cap belongs to the panel and not to the bottle, because it jumps off and comes back on
    // its own.
    bottleCap = put("Food_Mil_3.png", {260, 260});
    spoonThumb = put("Food_Spoon.png", {280, 200});
    spoonThumb->add(sprite("Food_Spoon_Shadow.png"), {.at = spoonThumb->middle()});

    cerealBox = put("Corn_Main_thumb_2.png", {525, 281});
    bowl = put("Corn_Bowl_thumb.png", {440, 260});
    bowlCereal = bowl->add(sprite("Corn_Milk_Thumb.png"), {.at = bowl->middle(), .visible = false});
    // Added last, the front covers the lower part of the cereal, which then seems to lie inside
    // the bowl.
    bowlFront = put("Corn_Bowl_FrontThumb.png", {440, 260});
    cerealSpoonThumb = put("Corn_Spoon.png", {480, 200});
    cerealSpoonThumb->add(sprite("Corn_Spoon_Shadow.png"), {.at = cerealSpoonThumb->middle()});

    cookieThumb = put("Food_Cokkie_Thumb.png", {690, 260});
}

void Baby_Food::addHeldItems()
{
    heldCookie = add(sprite("Food_Cokkie.png"), {.at = kOutOfSight, .z = 30});
    heldCerealSpoon = add(sprite("Corn_Spoon.png"), {.at = kOverBowl, .z = 30, .anchor = {0.8, 0.5}, .visible = false});
    spoonCereal = heldCerealSpoon->add(sprite("Corn_Milk_Thumb.png"),
                                       {.at = kCerealOnSpoon, .scale = kSpoonfulScale, .visible = false});
    heldBottle = add(sprite("Food_Mil_2.png"), {.at = {516.5, -500}, .z = 30, .anchor = {0.5, 0.1}, .visible = false});
    heldBottle->add(sprite("Food_Mil_3.png"), {.at = heldBottle->middle(), .z = 30});
    heldSpoon = add(sprite("Food_Spoon.png"), {.at = kOverPowder, .z = 30, .anchor = {1, 0.5}, .visible = false});
    spoonPowder = heldSpoon->add(sprite("Spoon_pawoder.png"), {.at = kPowderOnSpoon, .visible = false});
    // One hidden sprite serves as the working end of the powder spoon, the bottle and the cereal
    // spoon in turn. They can share it because mode allows one held thing at a time.
    touchHitBox = add(sprite("brush.png"), {.z = 20, .visible = false});
    handHint = add(hintHandSprite(), {.at = {236.5, 348}, .z = 20, .rotation = 200, .visible = false});
    handHint->run(forever(bounce(0.8, 20, 2)));
    heldTissue = add(sprite("Mom_Tissue_Use.png"), {.at = kOutOfSight, .z = 30});
}

// Milk

bool Baby_Food::pickUpPowder()
{
    // kUnmarked and kMarked differ by a single step of opacity, which the eye does not notice.
    // Once the powder is poured the box is marked, and no second portion can be taken until drink
    // resets it.
    if (wishFood != Wish::Milk || powderBox->opacity() != kUnmarked || !touchesAny({powderBox, spoonThumb, bottleCap}))
        return false;
    hold(Held::PowderSpoon, *heldSpoon, kOverPowder);
    spoonThumb->setVisible(false);
    // The last portion was shrunk to 0 and moved down by 40 as it fell, so place and scale are
    // both restored.
    spoonPowder->setPosition(kPowderOnSpoon);
    spoonPowder->setScale(1);
    spoonPowder->setVisible(true);
    handHint->setVisible(true);
    // This method can run again while the spoon is in the hand; the mark keeps the cap from
    // jumping a second time.
    if (bottleCap->opacity() == kUnmarked) {
        // The two turns cancel out. While they run the spoon counts as busy, and dragPowder
        // ignores the finger for those 0.2 seconds.
        heldSpoon->run(rotateBy(0, -10), rotateBy(0.2, 10));
        bottleCap->setOpacity(kMarked);
        bottleCap->run(jumpTo(0.1, {230, 200}, 50));
    }
    return true;
}

void Baby_Food::dragPowder()
{
    // A cancelled touch leaves the window: the spoon stays in the hand where it was last seen.
    if (heldSpoon->isBusy() || !Rect::of(windowSize()).contains(touchPoint))
        return;
    // The powder falls from where it lies on the spoon.
    heldSpoon->setPosition(touchPoint);
    // The powder's position is relative to the spoon and has to be converted before it is compared
    // with the bottle. The opening lies at (260, 300), so powder at (280, 310) is about 22 away
    // and falls in, the reach being 30.
    touchHitBox->setPosition(heldSpoon->toParent()(spoonPowder->position()));
    if (distance(bottle->position() + kOpening, touchHitBox->position()) >= kPowderReach)
        return;

    mode = Held::None;
    handHint->setVisible(false);
    powderBox->setOpacity(kMarked);
    touchHitBox->setPosition({-200, -500});
    heldSpoon->setPosition({345, 316});
    // The spoon tips at once, waits 0.2, straightens in 0.2 and travels in 0.2, so its thumbnail
    // is shown after 0.6.
    heldSpoon->run(skewBy(0, {20, 10}), delay(0.2), skewTo(0.2, {0, 0}), moveTo(0.2, spoonThumb->position()), hide());
    spoonThumb->run(delay(0.6), show());
    spoonPowder->run(together(moveBy(0.2, {0, -40}), scaleTo(0.2, 0)));
    shakeBottle();
}

void Baby_Food::shakeBottle()
{
    // The cap lands at 0.8, the moment the bottle starts to bounce, so both shake together. The
    // bottle is marked ready after the shaking, at 1.6, and cannot be picked up earlier.
    bottleCap->run(delay(0.6), moveTo(0.2, bottle->position()), bounce(0.8, 30, 2));
    bottle->run(delay(0.8), bounce(0.8, 30, 2), fadeTo(0, kMarked), call([this] { Char_Hungary(); }));
}

bool Baby_Food::pickUpBottle()
{
    if (bottle->opacity() != kMarked || !bottle->isVisible() || !bottle->isUnder(touchPoint))
        return false;
    hold(Held::Bottle, *heldBottle, touchPoint);
    bottleCap->setVisible(false);
    bottle->setVisible(false);
    return true;
}

void Baby_Food::dragBottle()
{
    heldBottle->setPosition(touchPoint);
    touchHitBox->setPosition(touchPoint + kTeat);
    // Tested against the wishing twin alone; the other one's mouth does not react to the bottle.
    if (const Baby child = wishing(); touchHitBox->meets(*child.mouthMarker))
        drink(child);
}

void Baby_Food::putBackBottle()
{
    bottleCap->setVisible(true);
    bottle->setVisible(true);
    heldBottle->setPosition(kOutOfSight);
    heldBottle->setVisible(false);
}

// The animation has a bottle of its own; ours comes back when that one is empty.
void Baby_Food::drink(const Baby& child)
{
    // With mode cleared, the lift skips putBackBottle, and the timed actions below bring bottle
    // and cap back instead. With no wish set, powder, cereal and cookie are refused until
    // Char_think runs.
    mode = Held::None;
    wishFood = Wish::None;
    hungrySoundId.stop();
    child.check[kHadMilk] = true;
    child.bubble->setScale(0);
    audio().play("drinkmilk.mp3");
    react(child, "Drink");

    heldBottle->setPosition(child.traits.bottleAt);
    heldBottle->setVisible(false);
    // The delay equals the reaction time, so the reward comes as the drinking ends. The way back
    // takes 0.2 more, and at 2.53 the thumbnails reappear and the next wish is made.
    heldBottle->run(delay(2.33), rewardAt(*child.mouthMarker), show(), moveTo(0.2, bottle->position()), hide());
    powderBox->setOpacity(kUnmarked);
    for (Sprite* piece : {bottle, bottleCap}) {
        piece->setOpacity(kUnmarked);
        piece->run(delay(2.53), show());
    }
    run(delay(2.53), call([this] { Char_think(); }));
}

// Cereal and cookie

// The bowl is filled a moment before the popup closes, and no spoon is taken through the popup.
bool Baby_Food::pickUpCereal()
{
    if (wishFood != Wish::Cereal || !touchesAny({cerealBox, cerealSpoonThumb, bowl}))
        return false;
    if (bowlCereal->isVisible() && !isPopupOpen()) {
        takeSpoonful();
    } else {
        playTap();
        popupLayer->setScale(1);
    }
    return true;
}

// The baby may still be at the last spoonful, whose actions would empty this one and pull it from the finger.
void Baby_Food::takeSpoonful()
{
    heldCerealSpoon->stopActions();
    spoonCereal->stopActions();
    hold(Held::CerealSpoon, *heldCerealSpoon, kOverBowl);
    spoonCereal->setPosition(kCerealOnSpoon);
    spoonCereal->setScale(kSpoonfulScale);
    spoonCereal->setVisible(true);
    cerealSpoonThumb->setVisible(false);
    // The level sinks when the spoon is filled, not when the baby eats: to 0.8 for the first
    // spoonful and 0.4 for the second. Taking the same spoonful up again leaves it where it was.
    bowlCereal->run(scaleTo(0.2, bowl->opacity() == kBowlFull ? 0.8 : 0.4));
}

void Baby_Food::dragCerealSpoon()
{
    // The spoon is held near its right end, so the part with the cereal lies to the left of the
    // finger.
    touchHitBox->setPosition(touchPoint + Vec2{-80, 0});
    heldCerealSpoon->setPosition(touchPoint);
    const Baby child = wishing();
    if (!touchHitBox->meets(*child.mouthMarker))
        return;

    bite(child, kHadCereal);
    heldCerealSpoon->setPosition(child.traits.spoonAt);
    heldCerealSpoon->run(delay(2), moveTo(0.2, kOverBowl));
    spoonCereal->run(together(scaleTo(0.8, 0), moveBy(0.8, {0, 15})));
    // Counted at once: a spoonful given while the baby still chews the first is the second.
    if (bowl->opacity() == kBowlFull) {
        smear(child.skeleton, child.traits.firstSmears);
        bowl->setOpacity(kBowlHalf);
    } else {
        finishBowl(child);
    }
}

void Baby_Food::finishBowl(const Baby& child)
{
    // Stops further spoonfuls but leaves wishChild alone, since the wiping that follows still asks
    // wishing() whose face it is.
    wishFood = Wish::CerealEaten;
    Rese_Milk();
    child.bubble->setScale(0);
    smear(child.skeleton, child.traits.secondSmears);
    // Hidden first and then restored to full size, ready for the next bowl.
    bowlCereal->run(delay(2), hide(), scaleTo(0, 1));
    bowl->run(delay(2), fadeTo(0, kBowlEmpty), rewardAt(*child.mouthMarker));
    // The spoon's own return takes 2 plus 0.2 seconds, so it is hidden on arrival and its
    // thumbnail takes over.
    heldCerealSpoon->run(delay(2.2), hide());
    cerealSpoonThumb->run(delay(2.2), show());
    offerTissue(2.2);
}

bool Baby_Food::pickUpCookie()
{
    if (wishFood != Wish::Cookie || !cookieThumb->isUnder(touchPoint))
        return false;
    hold(Held::Cookie, *heldCookie, touchPoint);
    return true;
}

void Baby_Food::dragCookie()
{
    heldCookie->setPosition(touchPoint);
    const Baby child = wishing();
    if (!heldCookie->meets(*child.mouthMarker))
        return;

    bite(child, kHadCookie);
    wishFood = Wish::CookieEaten;
    heldCookie->setPosition(kOutOfSight);
    add(sprite("Food_Cokkie.png"), {.at = child.mouthMarker->position(), .z = 1})
        ->run(scaleTo(0.6, 0), delay(1.4), rewardAt(*child.mouthMarker), removeSelf());
    // Set before the crumbs are scheduled, because Set_Dust finds the eater by this tag. Its five
    // calls run from 0.4 to about 0.8 seconds, well before the tissue is offered.
    child.mouthMarker->setTag(kCrumbly);
    scheduleEvery("Set_Dust", 0.1, [this] { Set_Dust(); }, {.firstAfter = 0.4, .calls = 5});
    // The wish may have only just appeared, and its bubble would open again after closing.
    child.bubble->stopActions();
    child.bubble->run(delay(0.2), scaleTo(0.1, 0));
    offerTissue(2.53);
}

void Baby_Food::bite(const Baby& child, Task task)
{
    mode = Held::None;
    audio().play("eatcake.mp3");
    hungrySoundId.stop();
    child.check[task] = true;
    // A spoonful given during the reaction does not restart it; the timer already running still
    // ends it.
    if (!child.busy)
        react(child, child.traits.eating);
}

void Baby_Food::Set_Dust()
{
    // The boy's tag leaves kCrumbly once his face is wiped, and the next wish waits for that, so
    // an old cookie of his cannot claim the girl's crumbs.
    Skeleton* eater = boyMouthMarker->tag() == kCrumbly ? boySkeleton : girlSkeleton;
    for (int n = 1; n <= kDirtSlots; ++n)
        if (const float more = dirtOn(eater, n) + kCrumbStep; more <= 1)
            qHelper::SetOpacityItem(eater, dirtSlot(n), more);
}

// Wiping

void Baby_Food::offerTissue(double after)
{
    tissueThumb->run(delay(after), fadeTo(0, kMarked), forever(pulse(1.1)));
}

bool Baby_Food::pickUpTissue()
{
    if (tissueThumb->opacity() != kMarked || !tissueThumb->isUnder(touchPoint))
        return false;
    // The pulse may be stopped at any size, so the scale is set back by hand.
    tissueThumb->stopActions();
    tissueThumb->setScale(1);
    hold(Held::Tissue, *heldTissue, touchPoint);
    return true;
}

void Baby_Food::dragTissue()
{
    heldTissue->setPosition(touchPoint);
    // Dirt fades for the wishing twin alone, while the sound below plays over either face. Leaving
    // both faces ends the squirming too.
    if (const Baby child = wishing(); heldTissue->meets(*child.mouthMarker))
        wipe(child);
    if (heldTissue->meets(*boyMouthMarker) || heldTissue->meets(*girlMouthMarker))
        cleaningSoundId.start("babycleaning.mp3");
    else
        stopWiping();
}

void Baby_Food::wipe(const Baby& child)
{
    hungrySoundId.stop();
    child.check[kWiped] = true;
    // Moves arrive in quick succession; the tag starts the squirming once per contact, and
    // stopWiping rearms it.
    if (popupBackground->tag() != kOnFace) {
        popupBackground->setTag(kOnFace);
        squirm(child);
    }
    // The lock lets dirt fade at most once per 0.01 seconds, however often moves arrive.
    if (!panelBar->isBusy()) {
        lock(*panelBar, 0.01);
        fadeDirt(child);
    }
    if (child.mouthMarker->tag() == kJustWiped)
        finishWiping(child);
}

void Baby_Food::fadeDirt(const Baby& child)
{
    for (int n = 1; n <= kDirtSlots; ++n) {
        const float alpha = dirtOn(child.skeleton, n);
        if (alpha <= 0)
            continue;
        // Remnants are cut off rather than faded out: 0.05 becomes 0.04, but 0.035 would become
        // 0.025 and goes straight to 0. The first slot to vanish marks the face as wiped.
        const bool gone = alpha - kWipeStep < kCleanBelow;
        qHelper::SetOpacityItem(child.skeleton, dirtSlot(n), gone ? 0 : alpha - kWipeStep);
        if (gone)
            child.mouthMarker->setTag(kJustWiped);
    }
}

void Baby_Food::finishWiping(const Baby& child)
{
    mode = Held::None;
    wishFood = Wish::None;
    // Must come before Char_think. It returns the twin to idle and clears busy, so the stopWiping
    // that dragTissue calls afterwards cannot replace the hungry tapping of a new cookie wish.
    stopWiping();
    child.mouthMarker->setTag(kClean);
    ToolComplet(child.mouthMarker->position());
    tissueThumb->setOpacity(kUnmarked);
    letFall(*heldTissue);
    Char_think();
}

void Baby_Food::stopWiping()
{
    // Busy covers squirming as well as an unfinished reaction; a twin that is not busy keeps its
    // current animation.
    if (boyBusy)
        Boy_Idel();
    if (girlBusy)
        Girl_Idel();
    popupBackground->setTag(kOffFace);
    cleaningSoundId.stop();
}

}  // namespace game
