#include "Classes/nursery/Toy_Play.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/common/qHelper.h"

namespace game {

namespace {

/// How a baby plays with a toy, and for how long the scene waits for it.
struct ToyPlay {
    const char* animation;
    int rounds;
    const char* sound;  ///< Looped while the baby plays.
    double playTime, lock, nextWish;
};
constexpr Numbered<ToyPlay, 4> kToys{{{
    {"Drum_Apply", 1, "Toy_Drum.mp3", 1.67, 1.67, 1.68},
    {"Rattle_Play", 1, "rattle.mp3", 2, 2, 2},
    {"Play_With_Toy_2", 3, "toy_xylophone2.mp3", 3, 3, 3},
    {"Play_With_Ball", 1, "ball_0.mp3", 5.47, 5.47, 5.47},
}}};
constexpr Numbered<Vec2, 4> kThumbSpots{{{{120, 210}, {270, 190}, {460, 190}, {680, 190}}}};

// How the other twin takes it, by a throw of three.
enum Reaction { kThinks, kLaughs, kClaps };
constexpr std::array kReactionTimes{2.5, 1.33, 1.67};

constexpr Vec2 kBoySeat{220, 370}, kGirlSeat{550, 370};

/// A baby takes a toy that touches it anywhere from its lap to the top of its head: the zone reaches up to the hair,
/// and a held toy stands out above it by half its height.
constexpr float kDropZoneHeight = 480;
constexpr Vec2 kBubbleSpot{300, 770}, kBubbleAnchor{0.1, 0.1}, kInBubble{85, 110};
constexpr Vec2 kOutOfSight{-500, -500}, kPutBack{-500, -400};

// Opacities of a thumbnail.
constexpr uint8_t kPlain = 255, kWanted = 254;

constexpr int kDeliveriesToComplete = 8;
constexpr int kCompletionShown = 5;  // The background's tag once the panel has opened.
constexpr double kRefusalTime = 1.83;
constexpr double kWishTime = 3.5, kPauseBetweenWishes = 0.3, kFirstWish = 0.3;
// Touches wait while a bubble opens or closes.
constexpr double kBubbleOpening = 0.4, kBubbleClosing = 0.25;

constexpr const char *kCharThink = "Char_think", *kCloseThink = "Close_think";

std::string thumbPicture(int toy)
{
    return numbered("Toy_Play_Thumb_%d.png", toy);
}

}  // namespace

Ref<Scene> Toy_Play::createScene()
{
    return makeScene<Toy_Play>("Toy_Play");
}

bool Toy_Play::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "Toy_Play_bg.png");
    addTwins();
    addTable();
    addBubbles();
    Boy_Idel();
    Girl_Idel();
    schedule(kCharThink, kFirstWish, [this] { Char_think(); });
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Toy_Play::addTwins()
{
    boySkeleton = add(createTwin("Food_View", Twin::Boy), {.at = kBoySeat});
    girlSkeleton = add(createTwin("Food_View", Twin::Girl), {.at = kGirlSeat});
    for (Skeleton* twin : {boySkeleton, girlSkeleton})
        hideMealMess(twin);
    qHelper::printAllAnimation(boySkeleton);
}

void Toy_Play::addTable()
{
    tableLayer = add(layer(), {.z = 5});
    tableSprite = tableLayer->add(sprite("Mom_Food_Table.png"), {.at = {windowCentre().x, 90}});
    for (int toy = 1; toy <= kToyCount; ++toy) {
        toyThumbs[toy] = tableLayer->add(sprite(thumbPicture(toy)));
        toyDragged[toy] = add(sprite(thumbPicture(toy)), {.at = kOutOfSight, .z = 10, .visible = false});
    }
    for (int toy = 1; toy <= kToyCount; ++toy)
        toyThumbs[toy]->setPosition(kThumbSpots[toy]);
}

void Toy_Play::addBubbles()
{
    const Setup closed{.at = kBubbleSpot, .anchor = kBubbleAnchor, .scale = 0};
    boyBubble = add(sprite("Toy_Play_popup.png"), closed);
    boyWish = boyBubble->add(sprite("Toy_Play_popup1.png"), {.at = kInBubble});
    girlBubble = add(sprite("Toy_Play_popup.png"), closed);
    girlBubble->flipHorizontally();
    girlWish = girlBubble->add(sprite("Toy_Play_popup1.png"), {.at = kInBubble});
}

// The twins and their wishes

Toy_Play::Baby Toy_Play::baby(Wisher which)
{
    static constexpr Traits kBoy{kBoyWishes, "Idle_EB", "happay.mp3", {132, 325.5, 200, kDropZoneHeight}, "Boy_Idel"};
    static constexpr Traits kGirl{
        kGirlWishes, "Idle_EB_G", "g_happy_1.mp3", {440, 325.5, 200, kDropZoneHeight}, "Girl_Idel"};
    if (which == kBoyWishes)
        return {kBoy, boySkeleton, boyBubble, boyWish, boyToySound};
    return {kGirl, girlSkeleton, girlBubble, girlWish, girlToySound};
}

// Each baby's toy sound ends with its play.
void Toy_Play::idle(const Baby& child)
{
    child.toySound.stop();
    queueIdles(child.skeleton, "Idle", child.traits.blinkingIdle);
}

// Scheduled by name, so that a later reaction replaces one still pending.
void Toy_Play::idleLater(const Baby& child, double seconds)
{
    schedule(child.traits.idleTimer, seconds, [this, which = child.traits.wisher] { idle(baby(which)); });
}

void Toy_Play::Char_think()
{
    if (successCount >= kDeliveriesToComplete && bgSprite->tag() != kCompletionShown) {
        bgSprite->setTag(kCompletionShown);
        settingPanel->OpenSettingPanel();
    }
    unmarkToys();

    wisher = chance().coinFlip() ? kBoyWishes : kGirlWishes;
    const Baby child = baby(wisher);
    const int toy = 1 + chance().below(kToyCount);
    toyThumbs[toy]->setOpacity(kWanted);
    lock(*bgSprite, kBubbleOpening);
    openThoughtBubble(*child.bubble, *child.wish, numbered("Toy_Play_popup%d.png", toy));
    schedule(kCloseThink, kWishTime, [this] { Close_think(); });
}

// A bubble may still be opening when a toy is delivered.
void Toy_Play::Close_think()
{
    unmarkToys();
    lock(*bgSprite, kBubbleClosing);
    for (Sprite* bubble : {boyBubble, girlBubble})
        closeThoughtBubble(*bubble);
    schedule(kCharThink, kPauseBetweenWishes, [this] { Char_think(); });
}

void Toy_Play::unmarkToys()
{
    for (Sprite* thumb : toyThumbs)
        thumb->setOpacity(kPlain);
}

// Touches

bool Toy_Play::onTouchBegan(const Touch& touch)
{
    if (bgSprite->isBusy() || heldToy != 0)
        return false;  // One toy in hand at a time: another finger waits until it is let go.
    pickUpToy();
    holdingFinger = touch.finger;
    return true;
}

void Toy_Play::pickUpToy()
{
    for (int toy = 1; toy <= kToyCount; ++toy) {
        Sprite& thumb = *toyThumbs[toy];
        if (!thumb.isVisible() || !thumb.isUnder(touchPoint))
            continue;
        playTap();
        thumb.setVisible(false);
        Sprite& inHand = *toyDragged[toy];
        inHand.setPosition(touchPoint);
        inHand.setVisible(true);
        inHand.run(bounce(0.2, 30));
        heldToy = toy;
        return;
    }
}

// The toy follows the finger that took it, and only that finger lets it go.
void Toy_Play::onTouchMoved(const Touch& touch)
{
    if (heldToy != 0 && touch.finger == holdingFinger)
        toyDragged[heldToy]->setPosition(touchPoint);
}

// A toy that touches both babies is offered to the boy first; refused by him, it may still be the girl's wish.
void Toy_Play::onTouchEnded(const Touch& touch)
{
    logPoint(touchPoint);
    if (heldToy == 0 || touch.finger != holdingFinger)
        return;
    if (!offerTo(baby(kBoyWishes)) && !offerTo(baby(kGirlWishes))) {
        toyThumbs[heldToy]->setVisible(true);
        toyDragged[heldToy]->setPosition(kPutBack);
    }
    toyDragged[heldToy]->setVisible(false);
    heldToy = 0;
}

void Toy_Play::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

bool Toy_Play::offerTo(const Baby& child)
{
    if (!toyDragged[heldToy]->box().intersects(child.traits.dropZone))
        return false;
    if (toyThumbs[heldToy]->opacity() != kWanted || wisher != child.traits.wisher) {
        refuse(child);
        return false;
    }
    deliver(child, baby(child.traits.wisher == kBoyWishes ? kGirlWishes : kBoyWishes));
    return true;
}

void Toy_Play::refuse(const Baby& child)
{
    audio().play("No_sound.mp3");
    child.skeleton->play("Head_Touch");
    idleLater(child, kRefusalTime);
}

void Toy_Play::deliver(const Baby& receiver, const Baby& watcher)
{
    toyThumbs[heldToy]->setVisible(true);
    ++successCount;
    unschedule(kCloseThink);
    Close_think();
    unschedule(kCharThink);
    unschedule(receiver.traits.idleTimer);
    watch(watcher);
    play(receiver);
}

void Toy_Play::watch(const Baby& watcher)
{
    const auto reaction = static_cast<Reaction>(chance().below(3));
    switch (reaction) {
    case kThinks:
        watcher.skeleton->play("Think");
        audio().play("Thinking.mp3");
        break;
    case kLaughs:
        watcher.skeleton->play("Laughing");
        audio().play(watcher.traits.laughSound);
        break;
    case kClaps:
        watcher.skeleton->play("Clapping");
        audio().play(numbered("Happy%d.mp3", 2 + chance().below(3)));
        audio().play("Cleap.mp3");
        break;
    }
    idleLater(watcher, kReactionTimes[reaction]);
}

void Toy_Play::play(const Baby& receiver)
{
    const ToyPlay& toy = kToys[heldToy];
    lock(*bgSprite, toy.lock);
    receiver.skeleton->play(toy.animation);
    for (int round = 2; round <= toy.rounds; ++round)
        receiver.skeleton->queue(toy.animation);
    receiver.toySound.restart(toy.sound);
    idleLater(receiver, toy.playTime);
    schedule(kCharThink, toy.nextWish, [this] { Char_think(); });
}

}  // namespace game
