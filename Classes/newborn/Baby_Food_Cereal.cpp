// The popup in which milk, flakes and sugar are poured into a bowl. Each pouring lights up the next ingredient.
#include "Classes/common/Feedback.h"
#include "Classes/common/SoundAction.h"
#include "Classes/newborn/Baby_Food.h"

namespace game {

namespace {

// Opacity doubles as state: an ingredient can be taken at exactly kLit, and both lower values
// refuse it.
constexpr uint8_t kLit = 255, kDimmed = 190, kFaint = 180;
constexpr float kMilkReach = 50, kTipReach = 55;
// The drawn bowl, and where each thing pours from when it is upright in the hand, from the finger.
constexpr Rect kBowl{214, 406, 340, 223};
constexpr Vec2 kBottleMouth{0, 96}, kBoxTop{8, 96}, kJugRim{-8, 72};
// The milk time is the sum of the stream's steps: 0.12 to grow, then five rounds of three pictures
// at 0.12 each, 1.8, which gives 1.92. Changing the ripple means changing this too.
constexpr double kMilkTime = 1.92, kTipTime = 3;

ActionPtr rippleMilk()
{
    return repeat(
        5, animate(0.12, {"Food_Pop_Bottle_flow1.png", "Food_Pop_Bottle_flow2.png", "Food_Pop_Bottle_flow3.png"}));
}

}  // namespace

void Baby_Food::addPopup()
{
    // Scale 0 is the closed popup; pickUpCereal opens it by setting 1. It has the same z as the
    // panel and is added after it, so it covers the table.
    popupLayer = add(layer(), {.z = 10, .scale = 0});
    popupBackground = addBackground(*popupLayer, "Food_Pop_bg.png");
    popupBoard = popupLayer->add(sprite("Food_Pop.png"), {.at = {384, 662}});
    popupBowl = popupLayer->add(sprite("Food_Pop_Bowl.png"), {.at = {384, 527}});
    popupBowlMilk = popupBowl->add(sprite("Food_Pop_Bowl_milk.png"), {.at = popupBowl->middle(), .scale = 0});
    popupBowlFlakes = popupBowl->add(sprite("Food_Pop_Bowl_Flakes.png"), {.at = popupBowl->middle(), .opacity = 0});
    popupBowlFront = popupBowl->add(sprite("Food_Pop_Bowl_front.png"), {.at = popupBowl->middle()});
    popupRing = addRingMarker(*popupLayer, {441, 768.5}, 1, 4);

    popupTable = popupLayer->add(sprite("Food_Pop_Table.png"), {.at = {384, 130}});
    milkItem = popupLayer->add(sprite("Food_Pop_Thumb_1.png"), {.at = {170, 270}});
    flakesItem = popupLayer->add(sprite("Food_Pop_Thumb_2.png"), {.at = {370, 270}, .opacity = kDimmed});
    sugarItem = popupLayer->add(sprite("Food_Pop_Thumb_3.png"), {.at = {610, 270}, .opacity = kDimmed});

    // All three wait below the screen and are gripped a little under their middle, which the
    // pouring offsets above rely on.
    const Setup inHand{.at = {610, -500}, .z = 5, .anchor = {0.5, 0.3}};
    heldMilk = popupLayer->add(sprite("Food_Pop_Bottle_use2.png"), inHand);
    heldFlakes = popupLayer->add(sprite("Food_Pop_CornBox.png"), inHand);
    heldSugar = popupLayer->add(sprite("Food_POp_Sugar_use1.png"), inHand);
    pouringBottle = popupLayer->add(sprite("Food_Pop_Bottle_use.png"), {.at = {490, 757}, .z = 5, .visible = false});
    // Anchored at its top right corner with no height, the stream grows downwards when its scale
    // is restored.
    milkFlow = popupLayer->add(sprite("Food_Pop_Bottle_flow1.png"),
                               {.at = {400, 710.5}, .z = 5, .anchor = {1, 1}, .scale = {1, 0}});
}

bool Baby_Food::isPopupOpen() const
{
    // Closing scales the layer to 0, which flattens its transform; no separate flag has to be kept
    // in step.
    return !popupLayer->toParent().isFlat();
}

bool Baby_Food::pickUpIngredient(Held what, Sprite& item, Sprite& inHand)
{
    // Both the box and popupPoint are in the popup layer's coordinates, so touchPoint would not do
    // here.
    if (item.opacity() != kLit || !item.isVisible() || !item.box().contains(popupPoint))
        return false;
    hold(what, inHand, popupPoint);
    item.setVisible(false);
    popupRing->setVisible(true);
    return true;
}

void Baby_Food::putBackIngredient(Sprite& item, Sprite& inHand)
{
    // The opacity is left alone, so an ingredient put back unused is still lit and can be taken
    // again.
    popupRing->setVisible(false);
    inHand.setPosition({-300, -500});
    item.setVisible(true);
}

// Follows the finger; true once what it pours from is over the ring or the bowl, and then it has left the hand.
bool Baby_Food::bringToRing(Sprite& inHand, Vec2 pouringEnd, float reach)
{
    inHand.setPosition(popupPoint);
    // Tests the pouring end, not the finger. With the milk, a finger at (441, 690) puts the mouth
    // at (441, 786), 17.5 from the ring's place at (441, 768.5) and within the reach of 50. A
    // finger at (384, 420) puts it at (384, 516), far from the ring but inside the bowl, which
    // also counts.
    const Vec2 end = popupPoint + pouringEnd;
    if (distance(end, popupRing->position()) >= reach && !kBowl.contains(end))
        return false;
    popupRing->setVisible(false);
    // From here the pouring runs by itself. With mode cleared, lifting the finger no longer calls
    // putBackIngredient, so the caller's actions must bring the ingredient back.
    mode = Held::None;
    return true;
}

void Baby_Food::dragMilk()
{
    if (!bringToRing(*heldMilk, kBottleMouth, kMilkReach))
        return;
    pouringBottle->setVisible(true);
    pouringBottle->run(delay(kMilkTime), hide());
    // The tilted picture stands in for the held bottle during the pouring. The held one waits
    // hidden at the same spot, so it appears where the other vanishes and travels back from there.
    heldMilk->setPosition(pouringBottle->position());
    heldMilk->setVisible(false);
    heldMilk->run(SoundAction::create("juice_pauring.mp3", kMilkTime), show(), moveTo(0.2, milkItem->position()),
                  hide(), place(kOutOfSight));
    // 2.12 is the 1.92 of pouring plus the 0.2 of the way back. The opacity drops before the item
    // is shown, so it never reappears ready for a second pouring.
    milkItem->run(delay(2.12), fadeTo(0, kFaint), show());
    // After the ripples the stream is flattened while hidden and then shown again, which leaves it
    // ready to grow for the next bowl.
    milkFlow->run(scaleTo(0.12, 1), rippleMilk(), hide(), scaleTo(0, {1, 0}), show(), rewardAt(*popupBowl));
    popupBowlMilk->run(delay(0.12), scaleTo(1.6, 1));
    flakesItem->run(delay(kMilkTime), fadeTo(0, kLit));
}

void Baby_Food::dragFlakes()
{
    if (!bringToRing(*heldFlakes, kBoxTop, kTipReach))
        return;
    tipOverBowl(*flakesItem, *heldFlakes, "Stone_Pouring.mp3");
    popupLayer->add(particles("Corn_Flow.plist"), {.at = {355.5, 749.5}, .z = 6})->run(delay(kTipTime), hide());
    // The fade and its two delays add up to 3 seconds, so the reward comes as the flow ends and
    // the sugar lights up.
    popupBowlFlakes->run(delay(1), fadeTo(1, 255), delay(1), rewardAt(*popupBowl));
    sugarItem->run(delay(kTipTime), fadeTo(0, kLit));
}

void Baby_Food::dragSugar()
{
    if (!bringToRing(*heldSugar, kJugRim, kTipReach))
        return;
    tipOverBowl(*sugarItem, *heldSugar, "Spon_Flour.mp3");
    popupLayer->add(particles("Sugar_Flow.plist"), {.at = {360.5, 740.5}, .z = 6})
        ->run(delay(kTipTime), hide(), rewardAt(*popupBowl));
    // The thumbnail bowl fills at 3.4, just before the popup closes at 3.5, so it is already full
    // when the table comes into view. Only then does the baby start tapping for it.
    popupLayer->run(delay(3.5), scaleTo(0, 0), call([this] { Char_Hungary(); }));
    bowl->run(delay(3.5), fadeTo(0, kBowlFull));
    bowlCereal->run(delay(3.4), show());
}

void Baby_Food::tipOverBowl(Sprite& item, Sprite& inHand, const std::string& sound)
{
    inHand.setPosition(popupRing->position() + Vec2{10, 15});
    inHand.run(SoundAction::create(sound, kTipTime));
    // The steps take 0.1, 3, 0.1 and 0.2 seconds, together 3.4, which is the delay after which the
    // thumbnail returns below.
    inHand.run(rotateTo(0.1, -80), delay(kTipTime), rotateTo(0.1, 0), moveTo(0.2, item.position()), hide());
    item.run(delay(3.4), fadeTo(0, kDimmed), show());
}

// Called when the bowl is eaten up. It empties the popup's bowl and lights the milk alone, so that
// the next cereal starts again from the first ingredient.
void Baby_Food::Rese_Milk()
{
    milkItem->setOpacity(kLit);
    flakesItem->setOpacity(kFaint);
    sugarItem->setOpacity(kFaint);
    milkFlow->setScale({1, 0});
    popupBowlMilk->setScale(0);
    popupBowlFlakes->setOpacity(0);
}

}  // namespace game
