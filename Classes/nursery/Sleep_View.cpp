/*
 * Runs the bedtime scene, in which two shivering babies are covered one after the other before the
 * mosquitoes come. init builds the room from back to front and lets a random twin shiver. Each tap
 * on the shivering twin's blanket then hands the turn to the other, or brings the mosquitoes once
 * both are covered. Whose turn it is isn't kept in a variable of its own: a node can be tapped
 * while its opacity is kTappable and its tag is not kUsed, and the steps move the game on by
 * changing these two.
 */
#include "Classes/nursery/Sleep_View.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/common/qHelper.h"
#include "Classes/nursery/Drawn.h"

namespace game {

namespace {

constexpr Vec2 kLamp{214.5, 861.5}, kMusicBox{592, 951}, kBedToy{388, 649}, kBedFront{384, 491};
constexpr Vec2 kBoyInBed{550, 330}, kGirlInBed{220, 330};
constexpr float kBoyBlanketX = 559, kGirlBlanketX = 225;

/// A blanket lies folded at the foot of the bed until it is pulled up over the baby.
constexpr float kFoldedY = 294, kCoveringY = 364;

constexpr Vec2 kTableDown{0, -500};
constexpr float kFirstThumbX = 80, kThumbY = 210, kThumbOverlap = 5;

}  // namespace

Ref<Scene> Sleep_View::createScene()
{
    return makeScene<Sleep_View>("Sleep_View");
}

bool Sleep_View::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "Sleep_bg.png");
    addRoom();
    addBed();
    addMosquitoes();
    placeFirstMosquito();
    addTable();
    // Has to follow addBed, as it plays animations on the twins and moves the hint hand to a
    // blanket.
    chooseFirstShiverer();
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Sleep_View::addRoom()
{
    lampSprite = add(sprite("Sleep_lamp.png"), {.at = kLamp});
    lampLight = lampSprite->add(sprite("Sleep_lamp_light.png"), {.at = lampSprite->middle()});
    darkScreen = add(sprite("Sleep_dark_screen.png"), {.at = windowCentre(), .z = 2, .opacity = 0});
    // Shares z 2 with the dark screen but is added after it, so it is drawn on top and stays
    // bright when the screen darkens.
    musicBox = add(sprite("Sleep_musical_box_close.png"), {.at = kMusicBox, .z = 2});
}

// The front board is drawn over the babies and their blankets, which tuck in behind it.
void Sleep_View::addBed()
{
    bedSprite = add(sprite("Sleep_bed.png"), {.at = windowCentre() + Vec2{0, 20}});
    bedToy = add(sprite("Sleep_Toy_3.png"), {.at = kBedToy, .visible = false});
    addTwins();
    boyBlanket = add(sprite("Sleep_blanket.png"), {.at = {kBoyBlanketX, kFoldedY}});
    girlBlanket = add(sprite("Sleep_blanket.png"), {.at = {kGirlBlanketX, kFoldedY}});
    hintHand = add(hintHandSprite(), {.z = 17});
    hintHand->run(forever(pulse({1, 1.2}, 0.3)));
    bedFront = add(sprite("Sleep_bedfront.png"), {.at = kBedFront});
}

void Sleep_View::addTwins()
{
    boySkeleton = add(createTwin("Food_View", Twin::Boy), {.at = kBoyInBed});
    girlSkeleton = add(createTwin("Food_View", Twin::Girl), {.at = kGirlInBed});
    // Both skeletons are the ones from the meal, so what belongs to the meal is hidden on each.
    for (Skeleton* twin : {boySkeleton, girlSkeleton})
        hideMealMess(twin);
    qHelper::printAllAnimation(boySkeleton);
}

// It waits below the screen until the mosquitoes are gone.
void Sleep_View::addTable()
{
    tableLayer = add(layer(), {.at = kTableDown, .z = 5});
    tableSprite = tableLayer->add(sprite("Mom_Food_Table.png"), {.at = {windowCentre().x, 90}});
    float x = kFirstThumbX;
    for (int toy = 1; toy <= kToyCount; ++toy) {
        toyThumbs[toy] = tableLayer->add(sprite(numbered("Sleep_Toy_Thumb%d.png", toy)),
                                         {.at = {x, kThumbY}, .scale = kToyThumbScale});
        // With a first thumbnail 150 wide, the second goes to 80 + 150 - 5 = 225.
        x += toyThumbs[toy]->width() - kThumbOverlap;
    }
}

void Sleep_View::chooseFirstShiverer()
{
    firstShiverer = chance().coinFlip() ? kBoyFirst : kGirlFirst;
    const Baby first = baby(firstShiverer == kBoyFirst ? Twin::Boy : Twin::Girl);
    // Only shiver makes a blanket tappable, so the twin lying awake has to wait for its turn.
    lieAwake(otherTwin(first));
    shiver(first);
}

// Touches

// A tap on a blanket or on the music box does not keep the lamp and the toys from being tried too.
void Sleep_View::onTouchEnded(const Touch&)
{
    logPoint(touchPoint);
    const Baby boy = baby(Twin::Boy), girl = baby(Twin::Girl);
    // At most one branch of this chain answers a touch, and mosquitoes can be hit only when both
    // babies are covered. A touch on the empty part of the music box's picture fails the second
    // test and goes on to the girl's blanket.
    if (isTappable(*boy.blanket))
        layBlanket(boy);
    else if (isTappable(*musicBox) && isDrawnNear(*musicBox, touchPoint))
        openMusicBox();  // Its picture leaves room above the closed box for the open lid.
    else if (isTappable(*girl.blanket))
        layBlanket(girl);
    else if (boy.isCovered() && girl.isCovered())
        swatMosquitoUnderFinger();
    if (isTappable(*lampSprite))
        switchOffLamp();
    tapToys();
}

void Sleep_View::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

bool Sleep_View::isTappable(const Node& thing) const
{
    // The opacity must match exactly, so a node that is still fading does not answer.
    return thing.isUnder(touchPoint) && thing.opacity() == kTappable && thing.tag() != kUsed;
}

// The blankets

Sleep_View::Baby Sleep_View::baby(Twin twin)
{
    // A Baby is put together afresh on each call from the twin's fixed animation names and its
    // nodes. It may be asked for only after addBed has created them.
    static constexpr Traits kBoy{Twin::Boy, "Idle_Main_EB", "Idle_Wave", "Sleep_before", "Sleep"};
    static constexpr Traits kGirl{Twin::Girl, "Idle_Main_EB_G", "Idle_Wave_G", "Sleep_before_G", "Sleep_G"};
    if (twin == Twin::Boy)
        return {kBoy, boySkeleton, boyBlanket};
    return {kGirl, girlSkeleton, girlBlanket};
}

void Sleep_View::layBlanket(const Baby& child)
{
    // Comes first because shiver may start the same sound again below for the other twin; stopping
    // it afterwards would silence that one.
    shiverSoundId.stop();
    audio().play("Button.mp3");
    hintHand->setVisible(false);
    child.blanket->setOpacity(kPlain);
    // Marked as used before the move starts, so a second tap during its 0.2 seconds is not taken.
    child.blanket->setTag(kUsed);
    child.blanket->run(moveTo(0.2, {child.blanket->x(), kCoveringY}));
    lieAwake(child);
    // The first blanket finds the other twin uncovered and passes the shivering on. The second
    // finds both covered, and as neither blanket can be tapped again, the mosquitoes are called
    // from here just once.
    if (const Baby other = otherTwin(child); !other.isCovered())
        shiver(other);
    else
        bringMosquitoes();
}

void Sleep_View::shiver(const Baby& child)
{
    shiverSoundId.start("Baby Shivring.mp3");
    hintHand->setPosition(child.blanket->position());
    hintHand->setVisible(true);
    child.skeleton->play(child.traits.shivering, Playback::Looping);
    // This opens the blanket to isTappable; layBlanket sets the opacity back to kPlain.
    child.blanket->setOpacity(kTappable);
    if (child.isGirl())
        showGirlEyeliner(child.skeleton, false);
}

// Serves both the twin still waiting for its turn and the one just covered. It also brings back
// the girl's eyeliner, which shiver hides.
void Sleep_View::lieAwake(const Baby& child)
{
    queueIdles(child.skeleton, "Idle_Main", child.traits.blinkingIdle);
    if (child.isGirl())
        showGirlEyeliner(child.skeleton, true);
}

}  // namespace game
