/*
 * Shows the levels as a sliding row and opens the one that is tapped. `LevelNo` is the shared
 * state: arrows step it, the home button sets it one past the last level, and `GotoPlay` reads it
 * after a short wait to pick the next scene. The background's busy state is the lock, held for one
 * slide after an arrow and for longer than the change of scene after a choice.
 */
#include "Classes/shell/LevelScreen.h"

#include "Classes/common/qHelper.h"
#include "Classes/learning/Play_Main.h"
#include "Classes/mother/Makeup_View.h"
#include "Classes/mother/Mom_Checkup.h"
#include "Classes/mother/Mom_Food.h"
#include "Classes/mother/Packing_View.h"
#include "Classes/mother/Spa_View.h"
#include "Classes/mother/invitation_Card.h"
#include "Classes/newborn/Babby_Bath.h"
#include "Classes/newborn/Baby_CareHome.h"
#include "Classes/newborn/Baby_Check.h"
#include "Classes/newborn/Baby_Food.h"
#include "Classes/nursery/Baby_Dressup.h"
#include "Classes/nursery/Cardle_Decoration.h"
#include "Classes/nursery/Sleep_View.h"
#include "Classes/nursery/Toy_Makeing.h"
#include "Classes/nursery/Toy_Play.h"

namespace game {

namespace {

// `LevelNo` takes this value, 17 with sixteen levels, to ask for the main menu. No panel has that
// number, so test for it before indexing `levelPanels`.
constexpr int kHome = kLevelCount + 1;

// Opacities.
constexpr uint8_t kEnabled = 255, kDisabled = 200;
constexpr uint8_t kCentred = 255, kAside = 254;

constexpr float kAsideScale = 0.8;
constexpr double kSlide = 0.25;
// Longer than the 0.3 s wait plus the 0.5 s change of scene, so that no arrow or panel press gets
// in before the screen is replaced.
constexpr double kUntilGone = 5;

// A number outside 1 to `kHome` gives null, and `GotoPlay` then leaves the map on screen.
Ref<Scene> sceneOf(int level)
{
    switch (level) {
    case 1: return Spa_View::createScene();

    case 2: return Makeup_View::createScene();

    case 3: return Mom_Food::createScene();

    case 4: return invitation_Card::createScene();

    case 5: return Packing_View::createScene();

    case 6: return Mom_Checkup::createScene();

    case 7: return Baby_Check::createScene();

    case 8: return Cardle_Decoration::createScene();

    case 9: return Baby_CareHome::createScene();

    case 10: return Baby_Food::createScene();

    case 11: return Babby_Bath::createScene();

    case 12: return Toy_Play::createScene();

    case 13: return Baby_Dressup::createScene();

    case 14: return Toy_Makeing::createScene();

    case 15: return Play_Main::createScene();

    case 16: return Sleep_View::createScene();

    case kHome: return routes::mainMenu();
    default: return nullptr;
    }
}

// The eases overshoot by a tenth: for 0.85 the picture first swells to about 1.015, shrinks, then
// passes 1 by as much before it settles there.
ActionPtr press(float scale)
{
    return sequence(easeBackIn(scaleTo(0.12, scale)), easeBackOut(scaleTo(0.12, 1)));
}

// The opacity is also the arrow's state: `pressArrow` ignores an arrow that is not at `kEnabled`,
// which keeps the arrows from stepping `LevelNo` past either end of the row.
void enable(Sprite& arrow, bool enabled)
{
    arrow.setOpacity(enabled ? kEnabled : kDisabled);
    arrow.setTint(enabled ? kWhite : kGrey);
}

}  // namespace

Ref<Scene> LevelScreen::createScene()
{
    return makeScene<LevelScreen>("LevelScreen");
}

bool LevelScreen::init()
{
    forgetLastVisit();
    bgSprite = addBackground(*this, "level_bg.png");
    nextArrow = add(sprite("Level_Next.png"), {.at = {710, windowCentre().y}, .z = 3});
    prevArrow = add(sprite("Setting_Back.png"), {.at = {53, windowCentre().y}, .z = 3});
    homeButton = add(sprite("home.png"), {.at = {45, 975}});
    addPanels();
    showSelection();
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void LevelScreen::forgetLastVisit()
{
    if (isBg_Change) {
        isBg_Change = false;
        startGameMusic();
    }
    IsDone = 0;
    Dressup_char = 1;
    IsBoyDone = IsGirlDone = false;
    isMin = {};
    remember("IsDraw", false);
}

// They start off to the right, and slide in.
void LevelScreen::addPanels()
{
    Vec2 at{windowSize().x, windowCentre().y};
    for (int level = 1; level <= kLevelCount; ++level) {
        Sprite* panel = add(sprite("main_thumb_panel.png"), {.at = at, .scale = kAsideScale});
        panel->add(sprite(numbered("LevelMain_Thumb_%d.png", level)), {.at = panel->middle()});
        levelPanels[level] = panel;
        at.x += panel->width() + 30;
    }
}

// An arrow may be pressed while the row still slides in, right after the back key brought the map: the slide that it
// starts takes over, or the panel that was centred would keep the centred panel's opacity when it lands.
void LevelScreen::showSelection()
{
    for (int level = 1; level <= kLevelCount; ++level) {
        Sprite* panel = levelPanels[level];
        panel->stopActions();
        panel->setOpacity(kAside);
        // Places count from the selected level: with level 3 chosen, level 5 goes two steps right
        // of the centre and level 1 two steps left, a step being the panel's width plus 10.
        panel->run(moveTo(kSlide, {windowCentre().x + (level - LevelNo) * (panel->width() + 10), panel->y()}));
        if (level == LevelNo)
            panel->run(scaleTo(kSlide, 1), fadeTo(0, kCentred));
        else
            panel->run(scaleTo(kSlide, kAsideScale));
    }
    enable(*prevArrow, LevelNo > 1);
    enable(*nextArrow, LevelNo < kLevelCount);
}

bool LevelScreen::onTouchBegan(const Touch& touch)
{
    if (nextArrow->isUnder(touchPoint) && !bgSprite->isBusy())
        pressArrow(*nextArrow, +1);
    else if (prevArrow->isUnder(touchPoint) && !bgSprite->isBusy())
        pressArrow(*prevArrow, -1);
    else if (homeButton->isUnder(touchPoint) && LevelNo != kHome)  // A second finger on it would click twice.
        pressHome();
    // Read after the presses above: an arrow that moved the row, or the home button, has just set
    // the lock, so this finger is noted as 0 and its lift cannot open a card.
    const bool accepted = !bgSprite->isBusy();
    pressedLevel[touch.finger] = accepted ? LevelNo : 0;
    return accepted;
}

// The level that opens is the one centred when the finger pressed: another finger may have moved the row on meanwhile,
// or pressed the home button, or lifted on the same card already.
void LevelScreen::onTouchEnded(const Touch& touch)
{
    // Swapping in 0 lets one press open a card at most once. 0 never matches a level, as they
    // count from 1.
    const int pressed = std::exchange(pressedLevel[touch.finger], 0);
    if (!levelChosen && pressed == LevelNo && LevelNo != kHome && levelPanels[LevelNo]->isUnder(touchPoint))
        tapPanel(*levelPanels[LevelNo]);
    logPoint(touchPoint);
}

void LevelScreen::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::mainMenu);
}

void LevelScreen::pressArrow(Sprite& arrow, int step)
{
    if (arrow.opacity() != kEnabled)
        return;
    playTap();
    arrow.run(press(0.85));
    LevelNo += step;
    showSelection();
    lock(*bgSprite, kSlide);
}

void LevelScreen::pressHome()
{
    playTap();
    LevelNo = kHome;
    lock(*bgSprite, kUntilGone);
    homeButton->run(press(0.8));
    schedule("GotoPlay", 0.2, GotoPlay);
}

void LevelScreen::tapPanel(Sprite& panel)
{
    levelChosen = true;
    audio().play("Particle.mp3");
    add(particles("bl.plist"), {.at = panel.position(), .z = 200});
    lock(*bgSprite, kUntilGone);
    panel.run(skewTo(0.15, {10, 10}), skewTo(0.15, {0, 0}));
    schedule("GotoPlay", 0.3, GotoPlay);
}

void LevelScreen::GotoPlay()
{
    // `LevelNo` is read when the timer fires, so a home press in the wait after a panel tap still
    // leads to the main menu, and without the ad call.
    if (LevelNo <= kLevelCount)
        qHelper::showFullScreenAd();
    if (Ref<Scene> scene = sceneOf(LevelNo))
        stage().replace(std::move(scene), 0.5);
}

}  // namespace game
