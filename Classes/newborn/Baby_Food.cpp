/*
 * Builds the feeding scene and runs its loop of wish, feeding and next wish. Char_think picks a
 * twin and a food, and the handlers in the other source files look that pair up through wishing()
 * and wishFood. A touch goes to pickUp, where the first thing that accepts it sets mode through
 * hold; moves are then sent to the matching drag handler, and the lift puts back or drops what is
 * still held. Feeding or wiping clears mode, rewards go through ToolComplet, and Char_think starts
 * the next round.
 */
#include "Classes/newborn/Baby_Food.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/common/qHelper.h"

namespace game {

namespace {

constexpr Vec2 kBoyChair{197.5, 398.5}, kGirlChair{575, 398.5};
constexpr Vec2 kBubbleAnchor{0.1, 0.1}, kInBubble{100, 145};
constexpr double kReactionTime = 2.33;
constexpr const char* kReactionEnd = "idle";
constexpr int kTaskCount = 4;

}  // namespace

Ref<Scene> Baby_Food::createScene()
{
    return makeScene<Baby_Food>("Baby_Food");
}

bool Baby_Food::init()
{
    settingPanel = addSettingPanel(*this, 20);
    bgSprite = addBackground(*this, "Baby_Food_bg.png");
    addTwins();
    addBubbles();
    addPanel();
    addPopup();
    addHeldItems();
    // The idles and the first wish need the skeletons and bubbles built above. Char_think follows
    // the idles because a cookie wish starts the hungry tapping at once.
    Boy_Idel();
    Girl_Idel();
    Char_think();
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Baby_Food::addTwins()
{
    add(sprite("Food_Chai_1.png"), {.at = kGirlChair});
    add(sprite("Food_Chai_2.png"), {.at = kBoyChair});
    boySkeleton = add(createTwin("Food_View", Twin::Boy), {.at = {197, 342.5}});
    girlSkeleton = add(createTwin("Food_View", Twin::Girl), {.at = {570, 342.5}});
    for (Skeleton* twin : {boySkeleton, girlSkeleton}) {
        qHelper::hideSlots(twin, "Dirt_%d", kDirtSlots);
        qHelper::hideSlot(twin, "Shadow");
    }
    qHelper::printAllAnimation(boySkeleton);
    // The chair fronts are added after the skeletons, so each twin is drawn between the back and
    // the front of the chair.
    for (const Vec2 chair : {kGirlChair, kBoyChair})
        add(sprite("Food_Chai_front.png"), {.at = chair});
    // The markers stay hidden. Their boxes are what the bottle, spoon, cookie and tissue must
    // meet, and their positions are where the reward stars burst.
    boyMouthMarker = add(sprite("brush.png"), {.at = {201, 578}, .visible = false});
    girlMouthMarker = add(sprite("brush.png"), {.at = {568, 578}, .visible = false});
}

void Baby_Food::addBubbles()
{
    // Both bubbles start at scale 0, which is their closed state. Scaling works about the anchor,
    // so a bubble grows out from near its corner rather than from its middle.
    boyBubble = add(sprite("Baby_food_Popup.png"), {.at = {300, 700}, .anchor = kBubbleAnchor, .scale = 0});
    boyBubbleFood = boyBubble->add(sprite("Food_Hint1.png"), {.at = kInBubble});
    girlBubble = add(sprite("Baby_food_Popup.png"), {.at = {300, 770}, .anchor = kBubbleAnchor, .scale = 0});
    girlBubble->flipHorizontally();
    girlBubbleFood = girlBubble->add(sprite("Food_Hint1.png"), {.at = kInBubble});
}

// The twins and their wishes

Baby_Food::Baby Baby_Food::baby(Twin twin)
{
    // The two smear lists of a twin share no slot and together cover all six, so two spoonfuls
    // dirty the whole face. The table is static because Baby keeps a reference to it after this
    // method returns.
    static constexpr Traits kBoy{"Idle_EB", "Eat", {204.5, 493}, {295.5, 560.5}, {1, 2, 3}, {4, 5, 6}};
    static constexpr Traits kGirl{"Idle_EB_G", "Eat_G", {570, 493}, {653, 560.5}, {2, 4, 6}, {1, 3, 5}};
    if (twin == Twin::Boy)
        return {kBoy, boySkeleton, boyMouthMarker, boyBubble, boyBubbleFood, boyBusy, Check_Boy};
    return {kGirl, girlSkeleton, girlMouthMarker, girlBubble, girlBubbleFood, girlBusy, Check_Girl};
}

void Baby_Food::idle(const Baby& child)
{
    child.busy = false;
    queueIdles(child.skeleton, "Idle", child.traits.blinkingIdle);
}

// Plays one animation and goes back to idle after 2.33 seconds. The timer has a key so that squirm
// can cancel it. The lambda copies child, whose references still point at the scene's members, so
// clearing busy there reaches the right twin.
void Baby_Food::react(const Baby& child, const char* animation)
{
    child.busy = true;
    child.skeleton->play(animation);
    child.skeleton->schedule(kReactionEnd, kReactionTime, [child] { idle(child); });
}

// The tissue is offered before the last mouthful's reaction ends, which would stop the baby squirming under it.
void Baby_Food::squirm(const Baby& child)
{
    child.skeleton->unschedule(kReactionEnd);
    // Busy stays set until stopWiping sees it and returns the twin to idle.
    child.busy = true;
    child.skeleton->play("Towel_Apply", Playback::Looping);
}

void Baby_Food::Char_think()
{
    // Each wish is drawn afresh, so the same twin or food can come up twice running. The number
    // serves both as Wish value and picture number: 2 gives Wish::Cereal and Food_Hint2.png.
    wishChild = chance().coinFlip() ? Twin::Boy : Twin::Girl;
    const int food = chance().below(3) + 1;
    wishFood = static_cast<Wish>(food);

    const Baby child = wishing();
    // The food starts at 0 again because closing a bubble scales the bubble and not the food
    // inside it. It pops up at 0.2 seconds, while the bubble is still opening.
    child.bubbleFood->setScale(0);
    child.bubbleFood->setPicture(numbered("Food_Hint%d.png", food));
    child.bubble->run(easeBackOut(scaleTo(0.4, 1)));
    child.bubbleFood->run(delay(0.2), scaleTo(0.1, 1));

    // For the other foods the baby waits patiently until they are prepared.
    if (wishFood == Wish::Cookie)
        Char_Hungary();
}

void Baby_Food::Char_Hungary()
{
    hungrySoundId.restart("Toy_Hungry2.mp3");
    wishing().skeleton->play("Hungry_Tap", Playback::Looping);
}

void Baby_Food::ToolComplet(Vec2 at)
{
    playSparkle();
    addStarBurst(*this, at, 1000);

    // Counts the tasks that both twins have done, including kCompletionShown. With the four real
    // tasks done the count is 4 and the panel opens; setting the fifth flag makes it 5 from then
    // on, so the panel does not open again after later rewards.
    int doneByBoth = 0;
    for (int task = kWiped; task <= kCompletionShown; ++task) {
        logDebug("Check_Boy[i] %d Check_Girl[i] %d", Check_Boy[task], Check_Girl[task]);
        doneByBoth += Check_Boy[task] && Check_Girl[task];
    }
    if (doneByBoth == kTaskCount) {
        Check_Boy[kCompletionShown] = Check_Girl[kCompletionShown] = true;
        settingPanel->OpenSettingPanel();
    }
}

ActionPtr Baby_Food::rewardAt(const Node& place)
{
    // The position is read when the action is built, not when the stars appear.
    return call([this, at = place.position()] { ToolComplet(at); });
}

// Touches

// While something is held nothing else is picked up. The touch is still accepted, and its lift lets go of what the
// other finger holds.
bool Baby_Food::onTouchBegan(const Touch& touch)
{
    popupPoint = popupLayer->toLocal(touch.point);
    // The powder spoon outlasts a lift, so a new touch may find it still in the hand. Touching the
    // powder, spoon or cap then sets it up over the powder again.
    if (mode == Held::None)
        pickUp();
    else if (mode == Held::PowderSpoon)
        pickUpPowder();
    return true;
}

bool Baby_Food::pickUp()
{
    // Evaluation stops at the first method that returns true, so one touch takes one thing. The
    // popup's ingredients are asked before the table that the popup covers.
    return (!milkItem->isBusy() && pickUpIngredient(Held::Milk, *milkItem, *heldMilk)) ||
           pickUpIngredient(Held::Flakes, *flakesItem, *heldFlakes) ||
           pickUpIngredient(Held::Sugar, *sugarItem, *heldSugar) || pickUpCookie() || pickUpCereal() ||
           pickUpPowder() || pickUpBottle() || pickUpTissue();
}

void Baby_Food::onTouchMoved(const Touch& touch)
{
    popupPoint = popupLayer->toLocal(touch.point);
    switch (mode) {
    case Held::None: break;
    case Held::Bottle: dragBottle(); break;
    case Held::PowderSpoon: dragPowder(); break;
    case Held::CerealSpoon: dragCerealSpoon(); break;
    case Held::Cookie: dragCookie(); break;
    case Held::Milk: dragMilk(); break;
    case Held::Flakes: dragFlakes(); break;
    case Held::Sugar: dragSugar(); break;
    case Held::Tissue: dragTissue(); break;
    }
}

void Baby_Food::onTouchEnded(const Touch&)
{
    logPoint(touchPoint);
    // A drag handler that has used its thing has already set mode to None, so the lift does not
    // disturb the actions it started.
    switch (mode) {
    case Held::None:
    case Held::PowderSpoon: return;  // The spoon stays in the hand until its powder is in the bottle.
    case Held::Bottle: putBackBottle(); break;
    // The spoon stays visible over the bowl with its cereal and can be taken up again there.
    case Held::CerealSpoon: heldCerealSpoon->setPosition(kOverBowl); break;
    case Held::Cookie: letFall(*heldCookie); break;
    case Held::Milk: putBackIngredient(*milkItem, *heldMilk); break;
    case Held::Flakes: putBackIngredient(*flakesItem, *heldFlakes); break;
    case Held::Sugar: putBackIngredient(*sugarItem, *heldSugar); break;
    case Held::Tissue:
        stopWiping();
        letFall(*heldTissue);
        break;
    }
    mode = Held::None;
}

void Baby_Food::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

bool Baby_Food::touchesAny(std::initializer_list<const Sprite*> items) const
{
    return std::ranges::any_of(items, [this](const Sprite* item) { return item->isUnder(touchPoint); });
}

void Baby_Food::hold(Held what, Sprite& inHand, Vec2 at)
{
    playTap();
    mode = what;
    inHand.setPosition(at);
    inHand.setVisible(true);
}

// A copy falls, so that the next one can be taken at once.
void Baby_Food::letFall(Sprite& inHand)
{
    add(sprite(inHand.picture()), {.at = touchPoint, .z = 25})->run(moveTo(0.25, {touchPoint.x, -250}), removeSelf());
    inHand.setPosition(kOutOfSight);
}

}  // namespace game
