#include "Classes/learning/Play_Main.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/common/SoundAction.h"
#include "Classes/learning/ABCD_Play.h"
#include "Classes/learning/Color_Learn.h"
#include "Classes/learning/Painting_view.h"
#include "Classes/learning/Shape_Learn.h"

namespace game {

namespace {

constexpr Numbered<Vec2, 4> kGameSpots{{{{129.42, 187.5}, {387.99, 161.04}, {642.58, 163.54}, {706.97, 678.19}}}};
constexpr int kDecor = 5;
constexpr Vec2 kPanelSpot{384, 108.75}, kDecorSpot{660.54, 722.62}, kDecorUp{640.54, 762.62},
    kDecorDown{690.54, 692.62};
constexpr Vec2 kBabySpot{387.03, 360.35}, kBallSpot{90, 370};
constexpr float kSwitchY = 950;
constexpr double kGameLock = 2, kOpenAfter = 0.4, kFade = 0.2, kHintEvery = 1.0, kDrift = 1.5;

// Each game comes back through the hub's route.
Ref<Scene> sceneOfGame(int game)
{
    switch (game) {
    case 1: return ABCD_Play::createScene();
    case 2: return Color_Learn::createScene();
    case 3: return Shape_Learn::createScene();
    case 4: return Painting_view::createScene();
    default: return nullptr;
    }
}

}  // namespace

Ref<Scene> Play_Main::createScene()
{
    return makeScene<Play_Main>("Play_Main");
}

bool Play_Main::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "learn_bg.png");
    addTools();
    addBaby();
    if (IsDone == 0) {
        IsDone = 1;
        switchButton->run(forever(pulse()));
    }
    Setting_Check();
    // Asking for the map after tapping a game: the later request wins, and the game does not open.
    settingPanel->whenLevelAsked([this] { unschedule("gotonext"); });
    Scall_Action();
    scheduleEvery("Scall_Action", kHintEvery, [this] { Scall_Action(); });
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Play_Main::addTools()
{
    toolLayer = add(layer());
    toolLayer->add(sprite("spa_panel.png"), {.at = kPanelSpot});
    for (int game = 1; game <= kGameCount; ++game)
        gameButtons[game] = toolLayer->add(sprite(numbered("mainTool_%d.png", game)), {.at = kGameSpots[game]});
    floatingDecor = toolLayer->add(sprite(numbered("mainTool_%d.png", kDecor)), {.at = kDecorSpot});
    const double rest = chance().below(3) + 1;
    floatingDecor->run(forever(delay(rest), moveTo(kDrift, kDecorUp), moveTo(kDrift, kDecorDown)));
}

void Play_Main::addBaby()
{
    const Outfit outfit = storedOutfit(twin);
    babySkeleton = add(createDressedTwin(twin, outfit), {.at = kBabySpot});
    logDebug("StickerNo %d", outfit[kDress]);
    ballShadow = add(sprite("Play_ball_shadow.png"), {.at = kBallSpot});
    ballSprite = add(sprite("Play_ball.png"), {.at = kBallSpot});
    switchButton = add(sprite(twin == Twin::Boy ? "Dress_girl_button.png" : "Dress_boy_button.png"),
                       {.at = {windowCentre().x, kSwitchY}});
    babySkeleton->play(twin == Twin::Boy ? "Idle" : "Idle_G", Playback::Looping);
}

// Only when the hub is built: the last visit counts on the way back from that game.
void Play_Main::Setting_Check()
{
    int sum = 0;
    for (int mark = 1; mark <= kCompletionMark; ++mark)
        sum += isMin[mark];
    if (sum != 2 * kGameCount)
        return;
    isMin[kCompletionMark] = true;
    settingPanel->OpenSettingPanel();
}

// One of the first three games jumps; colouring has a picture that drifts beside it.
void Play_Main::Scall_Action()
{
    gameButtons[chance().below(3) + 1]->run(together(pulse(), bounce(0.4, 30, 2)));
}

void Play_Main::onTouchEnded(const Touch&)
{
    logPoint(touchPoint);
    tapBall();
    if (tapSwitchButton())
        return;
    tapGames();
}

void Play_Main::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

void Play_Main::tapBall()
{
    if (!ballSprite->isUnder(touchPoint) || ballSprite->isBusy())
        return;
    constexpr int kBounces = 4;
    constexpr double kSquash = 0.125;
    ballSprite->run(SoundAction::create("ball_0.mp3", 1.0));
    ballSprite->run(bounce(1.0, 100, kBounces));
    for (Sprite* part : {ballSprite, ballShadow})
        part->run(repeat(kBounces, pulse(0.8, kSquash)));
}

bool Play_Main::tapSwitchButton()
{
    if (!switchButton->isUnder(touchPoint))
        return false;
    IsDone = 1;
    playTap();
    switchButton->run(pulse());
    Dressup_char = Dressup_char == 1 ? 2 : 1;
    // A game tapped just before would otherwise open in the middle of the fade, and cut it short.
    unschedule("gotonext");
    stage().replace(createScene(), kFade);
    return true;
}

void Play_Main::tapGames()
{
    for (int game = 1; game <= kGameCount; ++game) {
        if (!gameButtons[game]->isUnder(touchPoint) || bgSprite->isBusy())
            continue;
        lock(*bgSprite, kGameLock);
        audio().stopAllEffects();
        playTap();
        selectedGame = game;
        schedule("gotonext", kOpenAfter, [this] { gotonext(); });
    }
}

// A game counts once it opens, even if the child leaves it at once; one that the switch or the map called off does not.
void Play_Main::gotonext()
{
    Ref<Scene> game = sceneOfGame(selectedGame);
    if (!game)
        return;
    isMin[twin == Twin::Boy ? selectedGame : selectedGame + kGameCount] = true;
    stage().replace(std::move(game));
}

}  // namespace game
