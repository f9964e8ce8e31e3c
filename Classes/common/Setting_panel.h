// The button in the top left corner of every activity, and the row of level, sound, music and share buttons that
// unfolds from it. It is the level-complete panel too: then the row unfolds by itself and the level button pulses.
#pragma once

#include "Classes/common/Toolkit.h"

namespace game {

class Setting_panel : public Layer {
public:
    bool init() override;

    /// The activity is finished: selects the next level and invites the child to go on. Later calls do nothing.
    void OpenSettingPanel();

    /// The same invitation for an activity finished once more: the selection has moved on already. Later calls, and
    /// those after `OpenSettingPanel`, do nothing.
    void showLevelCompleteAgain();

    /// Called when the level button asks the host for its dialog: a screen drops what it was about to do, since the
    /// child's later request wins.
    void whenLevelAsked(std::function<void()> listener) { levelAsked = std::move(listener); }

private:
    void menuItemFunction(Button& button);
    void tapSettings();
    void tapLevel();
    void showMuteFlags();
    void share();

    void invite();
    void setRowOpen(bool open);
    Vec2 placeInRow(int place) const;
    std::array<Button*, 4> row() const { return {levelButton, soundButton, musicButton, shareButton}; }

    std::function<void()> levelAsked;
    bool isLandscape = false;
    Node* buttonMenu = nullptr;
    Button* settingButton = nullptr;
    Button* levelButton = nullptr;
    Button* soundButton = nullptr;
    Button* musicButton = nullptr;
    Button* shareButton = nullptr;
    bool rowOpen = false;
    bool completionShown = false;
    bool askingForDialog = false;  ///< The level button was pressed less than its pulse ago.
};

}  // namespace game
