/*
 * Everything that differs from one part to the next lies in kToyParts, and the part number 1 to 5
 * indexes that table, the buttons, the icons and the flags alike. A lifted finger is tried on the
 * part buttons first and then on the column of currentPart. A thumbnail that answers only sends
 * off a trail; the toy changes in Set_Parts, which runs as the trail's callback. Set_Parts also
 * keeps the flags that decide when the panel opens.
 */
#include "Classes/nursery/Toy_Makeing.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"

namespace game {

namespace {

/// How the toy answers a new part.
enum class Reaction { Squash, SquashAndTilt, Hop };

// One row of the table. `thumbs` and `pictures` are patterns filled with the item number: for the
// eyes, item 3 gives Toy_Eye_Thumb_3.png in the column and Toy_Eye_3.png on the toy.
struct ToyPart {
    const char* thumbs;
    const char* pictures;
    const char* firstPicture;
    Vec2 onBody;  ///< In the body's picture; unused for the body itself.
    // In the layer's coordinates, unlike onBody.
    Vec2 spot;    ///< Where its star trail goes and its burst shows.
    Reaction reaction;
    Vec2 tilt{};  ///< The skew of a tilt, in degrees.
};

// The rows must stand in the order of the enum Part, since they are looked up by its values. A
// firstPicture is only what the toy wears at the start; it does not count as chosen.
const Numbered<ToyPart, 5> kToyParts{{{
    {"Toy_ToyColor_Thumb_%d.png", "Toy_Color_Body_%d.png", "Toy_Color_Body_1.png", {}, {457, 511}, Reaction::Squash},
    {"Toy_Eye_Thumb_%d.png",
     "Toy_Eye_%d.png",
     "Toy_Eye_5.png",
     {275.5, 369.4},
     {451, 648},
     Reaction::SquashAndTilt,
     {-5, 10}},
    {"Toy_Nose_Thumb_%d.png",
     "Toy_Nose_%d.png",
     "Toy_Nose_4.png",
     {275.5, 288.4},
     {447, 551},
     Reaction::SquashAndTilt,
     {8, 10}},
    {"Toy_Mouth_Thumb_%d.png", "Toy_Mouth_%d.png", "Toy_Mouth_5.png", {280.5, 212.4}, {447, 485}, Reaction::Hop},
    {"Toy_Ribbon_Thumb_%d.png", "Toy_Ribbon_%d.png", "Toy_Ribbon_3.png", {278.5, 125.4}, {447, 410}, Reaction::Hop},
}}};

constexpr Vec2 kToySpot{462, 394}, kToyAnchor{0.5, 0.2};
constexpr Vec2 kSidePanelSpot{85.5, 575}, kBottomPanelSpot{384, 85};
constexpr Scale kSidePanelScale{1, 1.11};
constexpr Vec2 kFirstThumb{85, 845}, kFirstButton{100, 70};
constexpr float kThumbGap = 25, kButtonGap = 35;
constexpr double kFlight = 0.3, kGrow = 0.2, kShrink = 0.1;
constexpr int kTrailZ = 50, kBurstZ = 1000;

// Ends at scale 1, so the toy is back to its full size after 0.4 seconds.
ActionPtr squash()
{
    return sequence(scaleTo(0.1, {1, 0.8}), easeBackOut(scaleTo(0.3, 1)));
}

// Takes 0.4 seconds, as long as the squash it is run together with, and ends without any skew.
ActionPtr tilt(Vec2 degrees)
{
    return sequence(skewTo(0.2, degrees), skewTo(0.2, {0, 0}));
}

}  // namespace

Ref<Scene> Toy_Makeing::createScene()
{
    return makeScene<Toy_Makeing>("Toy_Makeing");
}

bool Toy_Makeing::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "Toy_Making_bg.png");
    addToy();
    sidePanel = add(sprite("Toy_Making_Panel.png"), {.at = kSidePanelSpot, .scale = kSidePanelScale});
    bottomPanel = add(sprite("Inv_Down_panel.png"), {.at = kBottomPanelSpot});
    addChoices();
    // Needs the buttons and icons made by addChoices, because it changes their pictures at once.
    selectPart(BodyColour);
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Toy_Makeing::addToy()
{
    toyBody = add(sprite(kToyParts[BodyColour].firstPicture), {.at = kToySpot, .anchor = kToyAnchor});
    // The face and the ribbon are children of the body, so a reaction run on the body alone
    // carries them along.
    toyEyes = toyBody->add(sprite(kToyParts[Eyes].firstPicture), {.at = kToyParts[Eyes].onBody});
    toyNose = toyBody->add(sprite(kToyParts[Nose].firstPicture), {.at = kToyParts[Nose].onBody});
    toyMouth = toyBody->add(sprite(kToyParts[Mouth].firstPicture), {.at = kToyParts[Mouth].onBody});
    toyRibbon = toyBody->add(sprite(kToyParts[Ribbon].firstPicture), {.at = kToyParts[Ribbon].onBody});
}

// The columns of choices lie on top of each other; all but the body colours start scaled to 0.
void Toy_Makeing::addChoices()
{
    // One loop lays out both the rows of thumbnails and the part buttons, which works only while
    // kChoices equals kParts.
    Vec2 thumbAt = kFirstThumb, buttonAt = kFirstButton;
    for (int i = 1; i <= kChoices; ++i) {
        for (int part = BodyColour; part <= kParts; ++part)
            thumbsOf(part)[i] =
                add(sprite(numbered(kToyParts[part].thumbs, i)), {.at = thumbAt, .scale = part == BodyColour ? 1 : 0});
        Sprite* button = partButtons[i] = add(sprite("MToy_Button.png"), {.at = buttonAt});
        partIcons[i] = button->add(sprite(numbered("Toy_Makeing_Icone_%d.png", i)), {.at = button->middle()});
        // The colour thumbnail's height sets the row spacing for all five columns.
        thumbAt.y -= colourThumbs[i]->height() + kThumbGap;
        buttonAt.x += button->width() + kButtonGap;
    }
}

bool Toy_Makeing::onTouchBegan(const Touch& touch)
{
    presses.began(touch);
    return true;
}

void Toy_Makeing::onTouchEnded(const Touch& touch)
{
    tapPartButtons();
    tapThumbs(touch);
    logPoint(touchPoint);
}

void Toy_Makeing::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

void Toy_Makeing::tapPartButtons()
{
    for (int part = BodyColour; part <= kParts; ++part) {
        if (part == currentPart || !partButtons[part]->isUnder(touchPoint))
            continue;
        audio().play("button_pressed.mp3");
        // Stopped first: a column still growing or pulsing would otherwise end up over the new one.
        for (Sprite* thumb : thumbsOf(currentPart)) {
            thumb->stopActions();
            thumb->run(scaleTo(kShrink, 0));
        }
        // Comes after the old column has been told to shrink, because it overwrites currentPart,
        // which that loop reads.
        selectPart(part);
        for (Sprite* thumb : thumbsOf(part)) {
            // On a quick switch back, this column may still be shrinking, and that would work
            // against the growing.
            thumb->stopActions();
            thumb->run(scaleTo(kGrow, 1));
        }
    }
}

void Toy_Makeing::selectPart(int part)
{
    // The old button is reset before the new one is marked. When both are the same, as in init,
    // the marked pictures therefore win.
    partButtons[currentPart]->setPicture("MToy_Button.png");
    partIcons[currentPart]->setPicture(numbered("Toy_Makeing_Icone_%d.png", currentPart));
    currentPart = part;
    partButtons[part]->setPicture("MToy_Button_Select.png");
    partIcons[part]->setPicture(numbered("Toy_Mk_select_%d.png", part));
}

void Toy_Makeing::tapThumbs(const Touch& touch)
{
    for (int item = 1; item <= kChoices; ++item) {
        Sprite& thumb = *thumbsOf(currentPart)[item];
        if (!thumb.isUnder(touchPoint))
            continue;
        // A thumbnail that has not answered before has no entry yet; the lookup creates one
        // holding 0.
        if (!presses.isNew(touch, thumbAnswers[&thumb]))
            return;
        thumb.run(pulse(0.8, 0.2));
        audio().play("button_pressed.mp3");
        // Copied because the child may press another part button during the flight: an eye sent
        // off just before a switch to the nose must still arrive as an eye.
        const int part = currentPart;
        flyItem(*this, {thumb.position(), kToyParts[part].spot, kFlight, kTrailZ},
                [this, part, item] { Set_Parts(part, item); });
        return;
    }
}

void Toy_Makeing::Set_Parts(int part, int item)
{
    partFlags[part] = true;
    playSparkle();
    addStarBurst(*this, kToyParts[part].spot, kBurstZ);
    if (!toyBody->isBusy())
        react(part);
    spriteOf(part).setPicture(numbered(kToyParts[part].pictures, item));
    // The flags are never cleared, so once all five are set every later change would pass allSet;
    // isComplete keeps the panel from opening again.
    if (!isComplete && allSet(partFlags)) {
        isComplete = true;
        settingPanel->OpenSettingPanel();
    }
}

void Toy_Makeing::react(int part)
{
    const ToyPart& look = kToyParts[part];
    switch (look.reaction) {
    case Reaction::Squash: toyBody->run(squash()); break;
    case Reaction::SquashAndTilt: toyBody->run(together(squash(), tilt(look.tilt))); break;
    case Reaction::Hop: toyBody->run(bounce(0.4, 10, 2)); break;
    }
}

// Returns the member itself, not a copy, since addChoices fills the columns through it. Any number
// outside 1 to 4 gives the ribbon's column.
Toy_Makeing::ThumbColumn& Toy_Makeing::thumbsOf(int part)
{
    switch (part) {
    case BodyColour: return colourThumbs;
    case Eyes: return eyeThumbs;
    case Nose: return noseThumbs;
    case Mouth: return mouthThumbs;
    default: return ribbonThumbs;
    }
}

Sprite& Toy_Makeing::spriteOf(int part)
{
    switch (part) {
    case BodyColour: return *toyBody;
    case Eyes: return *toyEyes;
    case Nose: return *toyNose;
    case Mouth: return *toyMouth;
    default: return *toyRibbon;
    }
}

}  // namespace game
