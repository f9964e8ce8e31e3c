#include "Classes/common/Setting_panel.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/GameState.h"
#include "Classes/common/SceneFrame.h"
#include "Classes/common/qHelper.h"
#include "engine/system/Files.h"

namespace game {

namespace {

enum Tag { kSettings = 1001, kLevel, kSound, kShare, kMusic };

// From the window centre.
constexpr Vec2 kPortraitCorner{-340, 467};
constexpr Vec2 kLandscapeCorner{-460, 330};

constexpr float kSpacing = 96;
constexpr std::array kHopDelays{0.2, 0.15, 0.1, 0.05};

constexpr double kLevelPress = 0.4;  // The length of the level button's pulse.

constexpr const char* kScreenshot = "Image_Save.png";

/// Four hops, above and below the line in turn.
ActionPtr hops(Vec2 from, Vec2 to)
{
    const Vec2 step = (to - from) / 4;
    return sequence(jumpTo(0.2, from + step, 25), jumpTo(0.2, from + step * 2, -25), jumpTo(0.2, to - step, 25),
                    jumpTo(0.2, to, -25));
}

}  // namespace

bool Setting_panel::init()
{
    isLandscape = windowSize().x > windowSize().y;
    qHelper::SetMultiTouch(false);

    buttonMenu = add(menu());
    const auto addButton = [this](const char* picture, Tag tag) {
        return buttonMenu->add(button(picture, [this](Button& tapped) { menuItemFunction(tapped); }),
                               {.at = placeInRow(0), .visible = tag == kSettings, .tag = tag});
    };
    levelButton = addButton("level.png", kLevel);
    soundButton = addButton("sound.png", kSound);
    musicButton = addButton("musicon.png", kMusic);
    shareButton = addButton("share.png", kShare);
    settingButton = addButton("setting.png", kSettings);
    showMuteFlags();
    return true;
}

void Setting_panel::OpenSettingPanel()
{
    if (completionShown)
        return;
    if (LevelNo < kLevelCount)
        ++LevelNo;
    invite();
}

void Setting_panel::showLevelCompleteAgain()
{
    if (!completionShown)
        invite();
}

void Setting_panel::invite()
{
    completionShown = true;
    if (!rowOpen)
        setRowOpen(true);
    levelButton->run(forever(pulse(0.7)));
}

Vec2 Setting_panel::placeInRow(int place) const
{
    return (isLandscape ? kLandscapeCorner : kPortraitCorner) + Vec2{kSpacing * place, 0};
}

// Each button hops from wherever it is, so a row that is still moving ends in the right place too.
void Setting_panel::setRowOpen(bool open)
{
    rowOpen = open;
    for (int i = 0; Button * button : row()) {
        button->setEnabled(open);
        button->stopActions();
        button->setScale(1);
        button->run(delay(kHopDelays[i]), show(), hops(button->position(), placeInRow(open ? i + 1 : 0)),
                    open ? show() : hide());
        ++i;
    }
}

void Setting_panel::menuItemFunction(Button& button)
{
    if (soundButton->isBusy())
        return;
    playTap();
    switch (button.tag()) {
    case kSettings: tapSettings(); break;
    case kLevel: tapLevel(); break;
    case kSound:
        button.run(pulse(0.8));
        isSoundOnOff = !isSoundOnOff;
        showMuteFlags();
        break;
    case kMusic:
        if (button.isBusy())  // A second finger on it would switch the music back.
            break;
        button.run(pulse(1.2));
        isMusicOnOff = !isMusicOnOff;
        showMuteFlags();
        break;
    case kShare:
        if (button.isBusy())  // A second finger, or a quick second tap, would save and share the picture twice.
            break;
        button.run(pulse(1.2));
        share();
        break;
    }
}

void Setting_panel::tapSettings()
{
    if (shareButton->isBusy())
        return;
    settingButton->run(pulse(1.2));
    setRowOpen(!rowOpen);
}

// One request for the dialog for each press of the button, however many fingers it had or however quickly it comes
// again while the button still pulses from the press before.
void Setting_panel::tapLevel()
{
    if (askingForDialog)
        return;
    askingForDialog = true;
    schedule("askedForDialog", kLevelPress, [this] { askingForDialog = false; });
    audio().stopAllEffects();
    playTap();
    levelButton->stopActions();
    levelButton->setPosition(placeInRow(1));  // It lands last, so it may have been in mid-hop.
    levelButton->setScale(1);
    levelButton->run(pulse());
    if (levelAsked)
        levelAsked();
    OpenKeyBackDialog();
}

void Setting_panel::showMuteFlags()
{
    soundButton->setPicture(isSoundOnOff ? "mute.png" : "sound.png");
    musicButton->setPicture(isMusicOnOff ? "musicoff.png" : "musicon.png");
    applyMuteFlags();
}

void Setting_panel::share()
{
    RenderTexture screenshot(windowSize());
    buttonMenu->setVisible(false);
    screenshot.paint([this](Renderer& renderer) { parent()->visit(renderer); });
    buttonMenu->setVisible(true);

    logDebug("Path is => %s", folders().writable.c_str());
    screenshot.save(kScreenshot, [](bool saved) {
        if (saved)
            qHelper::shareImage();
        else
            logError("Can't write %s in %s: nothing to share", kScreenshot, folders().writable.c_str());
    });
}

}  // namespace game
