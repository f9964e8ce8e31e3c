/*
 * One layer holds the shade, board, question and buttons, so moving or scaling it carries the
 * whole dialog. The shade's tag records whether an answer is awaited, while the layer's running
 * actions show whether it is moving. Closing changes the tag at once, before the fall begins. A
 * press checks neither, so the scene has to ask first.
 */
#include "Classes/common/ResetDialog.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/SceneFrame.h"

namespace game {

namespace {

// The shade's tags.
constexpr int kClosed = 0, kOpen = 5;

constexpr Vec2 kAbove{0, 2500}, kBelow{0, -1500};

Ref<Label> question()
{
    return label("Are you sure to reset progress ?", {.font = "arial-black.ttf",
                                                      .size = 40,
                                                      .colour = {210, 8, 255},
                                                      .outline = 3,
                                                      .outlineColour = kWhite,
                                                      .box = {400, 250}});
}

}  // namespace

void ResetDialog::addTo(Layer& screen, int z)
{
    const Vec2 centre = windowCentre();
    popup = screen.add(layer(), {.z = z, .scale = 0});
    dialogShade = popup->add(sprite("Fade_black.png"), {.at = centre, .opacity = 180});
    resetBoard = popup->add(sprite("Delete_Popup.png"), {.at = centre});
    popup->add(question(), {.at = centre + Vec2{0, 20}});
    cancelButton = popup->add(sprite("Pop_cancle.png"), {.at = centre + Vec2{-50, -100}});
    confirmButton = popup->add(sprite("Pop_Done.png"), {.at = centre + Vec2{50, -100}});
}

void ResetDialog::open()
{
    dialogShade->setTag(kOpen);
    popup->stopActions();  // Or the rest of a closing would carry the open dialog out of reach.
    popup->setPosition(kAbove);
    // The first time it grows from scale 0; a finished closing leaves {1, 0}, from which only the
    // height grows.
    popup->run(together(moveTo(0.3, {0, 0}), scaleTo(0.3, 1)));
}

bool ResetDialog::isOpen() const
{
    return dialogShade->tag() == kOpen;
}

ResetDialog::Answer ResetDialog::press(Vec2 point)
{
    if (cancelButton->isUnder(point)) {
        close(*cancelButton);
        return Answer::Cancel;
    }
    if (confirmButton->isUnder(point)) {
        close(*confirmButton);
        return Answer::Confirm;
    }
    return Answer::None;
}

void ResetDialog::close(Sprite& pressed)
{
    dialogShade->setTag(kClosed);
    playTap();
    pressed.run(pulse(0.8, 0.12));
    // The button's pulse takes 2 * 0.12 = 0.24 seconds, so the delay lets it finish before the
    // dialog falls. The dialog is flattened only after the fall, which keeps it busy for 0.85
    // seconds in all.
    popup->run(delay(0.25), moveTo(0.3, kBelow), scaleTo(0.3, {1, 0}));
}

}  // namespace game
