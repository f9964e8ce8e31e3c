/*
 * Builds the main menu and sends each tap to the title, the mother or a button. Busy nodes are the
 * guard throughout: the background blocks all touches during the opening, and a node with an
 * action still running is passed over, so animations and trailing delays double as locks. Taps act
 * on release. The more-apps page opens through a named timer, which the play button and the back
 * key cancel.
 */
#include "Classes/shell/MainScreen.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/GameState.h"
#include "Classes/common/SoundAction.h"
#include "Classes/common/qHelper.h"

namespace game {

namespace {

constexpr Rect kTitleArea{60, 750, 600, 300};
constexpr Rect kCharacterArea{105.5, 32.5, 250, 740};

// What is drawn reaches past those areas: the title's star on the right, below the more button, and the mother's
// waving hand and her arm.
constexpr Rect kTitleStars{640, 755, 72, 150};
constexpr Rect kCharacterReach{66, 12, 325, 740};
constexpr double kJingleLength = 2.61;

}  // namespace

Ref<Scene> MainScreen::createScene()
{
    return makeScene<MainScreen>("MainScreen");
}

bool MainScreen::init()
{
    forgetDressupChoices();
    LevelNo = 1;

    bgSprite = addBackground(*this, "Main_bg.png");
    // Touches open after 1.81 + 2.61 = 4.42 s. The toggles have popped up by 4.1 s, but the play
    // button is still scaling until 4.5 s and refuses taps until then.
    bgSprite->run(delay(1.81), SoundAction::create("Title.mp3", kJingleLength));  // No touches until this is over.
    addCharacters();
    addButtons();
    showMuteFlags();
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void MainScreen::addCharacters()
{
    titleSkeleton = add(qHelper::createAnimation("Main_Screen_Title.json", "Main_Screen_Title.atlas"),
                        {.at = {windowCentre().x, 690}});
    qHelper::printAllAnimation(titleSkeleton);
    titleSkeleton->queue("Entry");
    titleSkeleton->queue("Idle", Playback::Looping);

    characterSkeleton =
        add(qHelper::createAnimation("Main_Screen_Character.json", "Main_Screen_Character.atlas"), {.at = {200, -820}});
    qHelper::printAllAnimation(characterSkeleton);
    queueCharacterIdles();
}

void MainScreen::addButtons()
{
    const float middle = windowCentre().x;
    playButton = add(sprite("play_button.png"), {.at = {middle + 170, -200}, .scale = 0.2});
    // A child of the button, so it moves and scales with it yet can spin on its own in `tapPlay`.
    playIcon = playButton->add(sprite("play.png"), {.at = playButton->middle()});
    playButton->run(delay(3.5), easeBackOut(moveTo(0.5, {playButton->x(), 380})));
    playButton->run(delay(3.6), easeBackOut(scaleTo(0.6, 1.2)), scaleTo(0.3, 1));

    const auto popUp = [this](const char* picture, Vec2 at, double after) {
        Sprite* button = add(sprite(picture), {.at = at, .scale = 0});
        button->run(delay(after), easeSineOut(scaleTo(0.4, 1)));
        return button;
    };
    musicToggle = popUp("music_on.png", {middle + 100, 200}, 3.7);
    soundToggle = popUp("sound_on.png", {middle + 240, 200}, 3.7);
    moreButton = popUp("more_button.png", {middle + 330, 960}, 1.8);
}

// Queues 300 idles in one go, each picked by a coin toss, so that no timer has to choose the next
// one. `tapCharacter` queues a new run behind its own animation.
void MainScreen::queueCharacterIdles()
{
    for (int n = 0; n < 300; ++n) {
        if (chance().coinFlip())
            characterSkeleton->queue("Idle", Playback::Looping);
        else
            characterSkeleton->queue("Idle_EB");
    }
}

// Brings the pictures and the audio in line with the two global flags, where true means muted.
// Call it after any change to them.
void MainScreen::showMuteFlags()
{
    soundToggle->setPicture(isSoundOnOff ? "sound_off.png" : "sound_on.png");
    musicToggle->setPicture(isMusicOnOff ? "music_off.png" : "music_on.png");
    applyMuteFlags();
}

bool MainScreen::onTouchBegan(const Touch&)
{
    return !bgSprite->isBusy();
}

void MainScreen::onTouchEnded(const Touch&)
{
    logPoint(touchPoint);
    const auto tapped = [this](const Sprite* button) { return button->isUnder(touchPoint) && !button->isBusy(); };
    // The first match wins. A busy title or button lets the touch fall through to the tests below
    // it.
    if ((kTitleArea.contains(touchPoint) || kTitleStars.contains(touchPoint)) && !titleSkeleton->isBusy())
        tapTitle();
    else if (tapped(playButton))
        tapPlay();
    else if (tapped(soundToggle))
        tapToggle(*soundToggle, isSoundOnOff);
    else if (tapped(musicToggle))
        tapToggle(*musicToggle, isMusicOnOff);
    else if ((kCharacterArea.contains(touchPoint) || kCharacterReach.contains(touchPoint)) &&
             !characterSkeleton->isBusy())
        tapCharacter();
    else if (tapped(moreButton))
        tapMore();
}

void MainScreen::onKeyReleased(Key key)
{
    if (key != Key::Back)
        return;
    // Before the tap sound, which would otherwise be cut off too.
    audio().stopAllEffects();
    playTap();
    unschedule("GotoMore");  // The child's last wish wins: the exit dialog is not to give way to the more-apps page.
    ExitPopUp();
}

void MainScreen::tapTitle()
{
    lock(*titleSkeleton, kJingleLength);
    audio().play("Title.mp3");
    titleSkeleton->play("Tap");
    titleSkeleton->queue("Idle", Playback::Looping);
}

void MainScreen::tapPlay()
{
    playIcon->run(rotateBy(0.35, 360));
    audio().play("buttonHint.mp3");
    // The extra second keeps the button busy after its pulse, so that a quick second tap does not
    // start another change of scene.
    playButton->run(pulse(), delay(1));
    unschedule("GotoMore");  // A more tap just before: the map, chosen last, is not to open under the more-apps page.
    stage().replace(routes::levelMap(), 1.2);
}

void MainScreen::tapToggle(Sprite& toggle, bool& muted)
{
    playTap();
    toggle.run(pulse(0.1, 0.1));
    // `muted` refers to one of the global flags, so the choice outlasts this screen.
    muted = !muted;
    showMuteFlags();
}

void MainScreen::tapCharacter()
{
    lock(*characterSkeleton, 1.33);
    characterSkeleton->play("Tap");
    queueCharacterIdles();
}

void MainScreen::tapMore()
{
    playTap();
    moreButton->run(pulse(), delay(1));
    schedule("GotoMore", 0.35, GotoMore);
}

void MainScreen::GotoMore()
{
    qHelper::MoreApps();
}

}  // namespace game
