// The question that a scene asks before it wipes the child's work. The dialog drops in, shades the scene and falls away
// once it is answered; what an answer means is up to the scene, which keeps the dialog as a member.
//
//     if (resetDialog.isMoving())
//         return false;
//     if (resetDialog.press(touchPoint) == ResetDialog::Answer::Confirm)
//         clearPage();
#pragma once

#include "Classes/common/Toolkit.h"

namespace game {

class ResetDialog {
public:
    enum class Answer { None, Cancel, Confirm };

    /// Builds the dialog, closed.
    void addTo(Layer& screen, int z);
    void setZ(int z) { popup->setZ(z); }

    /// Also while it is still closing.
    void open();

    /// A button under the point clicks, pulses and closes the dialog.
    Answer press(Vec2 point);

    /// From `open` until it is answered.
    bool isOpen() const;

    /// Opening or closing: the scene refuses touches meanwhile.
    bool isMoving() const { return popup->isBusy(); }

private:
    void close(Sprite& pressed);

    Layer* popup = nullptr;
    Sprite* dialogShade = nullptr;
    Sprite* resetBoard = nullptr;
    Sprite* cancelButton = nullptr;
    Sprite* confirmButton = nullptr;
};

}  // namespace game
