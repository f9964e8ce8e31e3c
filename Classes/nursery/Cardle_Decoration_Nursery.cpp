// Furnishing the nursery: the panel of seven categories with five choices each.
#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/nursery/Cardle_Decoration.h"

namespace game {

namespace {

/// By category; the two hanging decorations share the last row.
constexpr Numbered<const char*, 6> kThumbPictures{{"Room_Dec_Wall_thumb%d.png", "Room_Dec_Floor_thumb%d.png",
                                                   "Room_Dec_Carpet_thumb%d.png", "Room_Dec_Lamp_thumb%d.png",
                                                   "Room_Dec_thumb%d.png", "Room_Jhumer_thumb%d.png"}};

/// By a cradle's colour.
constexpr Numbered<Colour, 6> cradleTints{
    {{{173, 173, 173}, {39, 167, 62}, {166, 137, 21}, {179, 87, 32}, {43, 113, 214}, {209, 37, 171}}}};

constexpr int kBurstZ = 10;

/// Gives the furnishing its new picture, and tells where the middle of that is.
Vec2 reveal(Sprite& furnishing, const char* pictures, int choice)
{
    // The picture goes first because the height below must be that of the new one.
    furnishing.setPicture(numbered(pictures, choice));
    furnishing.setVisible(true);
    // The position marks the anchor, not the middle. At a height of 200, an anchor y of 0 puts the
    // middle 100 above the position, 0.5 exactly on it, and 1 puts it 100 below. Nothing is
    // corrected sideways, so the result is the middle only if the anchor is centred in x.
    return furnishing.position() + Vec2{0, (0.5f - furnishing.anchor().y) * furnishing.height()};
}

}  // namespace

void Cardle_Decoration::addRoomPanel()
{
    // Waits 500 below its place until finishDecorating slides it up to 0, 0.
    roomPanel = add(layer(), {.at = {0, -500}});
    roomPanelBack = roomPanel->add(sprite("Room_Dec_Panel.png"), {.at = {384, 190}});
    roomPanelBase = roomPanel->add(sprite("Inv_Down_panel.png"), {.at = {384, 50}});
    Vec2 at{70, 55};
    for (int category = Wall; category <= HangingB; ++category) {
        Sprite* tile = roomButtons[category] = roomPanel->add(sprite("MToy_Button.png"), {.at = at});
        roomIcons[category] =
            tile->add(sprite(numbered("Rood_Dec_Icon_%d.png", category)), {.at = tile->middle() + Vec2{0, 5}});
        at.x += tile->width() + 5;
    }
    // Needs all the buttons and icons in place, since it repaints the ones of the old category as
    // well as the new.
    selectRoomCategory(Wall);
    addRoomThumbs();
}

// The rows lie on top of each other; all but the chosen one are scaled to 0.
void Cardle_Decoration::addRoomThumbs()
{
    Vec2 at{120, 188};
    for (int choice = 1; choice <= ThumbRow::size(); ++choice) {
        // Runs over the six rows of pictures, not the seven categories, because both hanging
        // decorations use row 6.
        for (int category = Wall; category <= kThumbPictures.size(); ++category)
            thumbsOf(category)[choice] = roomPanel->add(sprite(numbered(kThumbPictures[category], choice)),
                                                        {.at = at, .scale = category == Wall ? 1 : 0});
        // The wall thumbnail's width sets the step for every row, so the choices of all categories
        // stand in the same columns.
        at.x += wallThumbs[choice]->width() + 27;
    }
}

// HangingA and HangingB both fall to the default and get the same row. Code that handles an old
// and a new category must allow for the two rows being one.
Cardle_Decoration::ThumbRow& Cardle_Decoration::thumbsOf(int category)
{
    switch (category) {
    case Wall: return wallThumbs;
    case Floor: return floorThumbs;
    case Carpet: return carpetThumbs;
    case Lamp: return lampThumbs;
    case TopDecoration: return decorationThumbs;
    default: return hangingThumbs;
    }
}

void Cardle_Decoration::tapRoomButtons()
{
    for (int category = Wall; category <= HangingB; ++category) {
        Sprite& tile = *roomButtons[category];
        if (category == roomCategory || !tile.isUnder(touchPoint) || tile.isBusy())
            continue;
        lock(tile, 0.15);
        playTap();
        // The old row must be shrunk before the new one grows. Going from HangingA to HangingB
        // these are the same thumbnails, and the other way round they would be stopped and left at
        // scale 0.
        for (Sprite* thumb : thumbsOf(roomCategory)) {
            thumb->stopActions();  // One that still grows or pulses would come back over the new row.
            thumb->setScale(0);
        }
        selectRoomCategory(category);
        for (Sprite* thumb : thumbsOf(category))
            thumb->run(scaleTo(0.2, 1));
    }
}

// The old category's pictures are restored while roomCategory still names it, so a call with the
// current category ends with it highlighted.
void Cardle_Decoration::selectRoomCategory(int category)
{
    roomButtons[roomCategory]->setPicture("MToy_Button.png");
    roomIcons[roomCategory]->setPicture(numbered("Rood_Dec_Icon_%d.png", roomCategory));
    roomCategory = category;
    roomButtons[category]->setPicture("MToy_Button_Select.png");
    roomIcons[category]->setPicture(numbered("Rood_Dec_Icon_Select%d.png", category));
}

void Cardle_Decoration::tapRoomThumbs(const Touch& touch)
{
    for (int choice = 1; choice <= ThumbRow::size(); ++choice) {
        Sprite& thumb = *thumbsOf(roomCategory)[choice];
        if (!thumb.isUnder(touchPoint) || thumb.isBusy())
            continue;
        if (!presses.isNew(touch, thumbAnswers[&thumb]))
            return;
        playTap();
        thumb.run(pulse(0.8, 0.1));
        playSparkle();
        // Set before the test, so the choice that fills the last open category opens the panel at
        // once. The hanging decorations share a row but have a flag each, so both must be chosen.
        roomFlags[roomCategory] = true;
        if (allSet(roomFlags))
            settingPanel->OpenSettingPanel();
        furnish(choice);
    }
}

// Puts the choice into the room according to the current category, with a burst of stars over the
// spot. For most pieces the burst is added to the scene, at the middle that reveal returns.
void Cardle_Decoration::furnish(int choice)
{
    switch (roomCategory) {
    case Wall:
        reveal(*wallSprite, "Room_dec_Wall%d.png", choice);
        // This burst is a child of the wall itself, so it is placed in the wall's own coordinates
        // and reveal's result is not needed.
        addStarBurst(*wallSprite, wallSprite->middle(), kBurstZ);
        break;
    // The stars go 60 above the floor picture's middle.
    case Floor: addStarBurst(*this, reveal(*floorSprite, "Room_dec_Floor%d.png", choice) + Vec2{0, 60}, kBurstZ); break;
    case Carpet: addStarBurst(*this, reveal(*carpetSprite, "Room_dec_Carpet%d.png", choice), kBurstZ); break;
    case Lamp: addStarBurst(*this, reveal(*lampSprite, "Room_dec_Lamp%d.png", choice), kBurstZ); break;
    case TopDecoration:
        addStarBurst(*this, reveal(*topDecoration, "Room_dec_Demoration%d.png", choice), kBurstZ);
        break;
    case HangingA: hangMobile(*hangingA, *poleA, choice); break;
    case HangingB: hangMobile(*hangingB, *poleB, choice); break;
    }
}

// It is built rolled up, and unrolls the first time.
void Cardle_Decoration::hangMobile(Sprite& hanging, Sprite& pole, int choice)
{
    pole.setVisible(true);
    // A second choice during the unrolling only swaps the picture and lets the movement finish.
    // Once unrolled, scaling to 1 changes nothing.
    if (!hanging.isBusy())
        hanging.run(easeOut(0.2, scaleTo(0.3, 1)));
    addStarBurst(*this, reveal(hanging, "Room_dec_Jhumer%d.png", choice), kBurstZ);
}

void Cardle_Decoration::tintHangingIcon(const Cradle& below)
{
    // The colour is the place in the paint list, from 1 to 6. An unpainted cradle has colour 1 and
    // gives the grey 173, 173, 173; colour 3 gives 166, 137, 21.
    roomIcons[below.hangingCategory]->setTint(cradleTints[below.colour]);
}

}  // namespace game
