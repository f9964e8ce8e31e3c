/*
 * Builds the dress-up scene for one twin and turns taps into clothes on the skeleton. A lifted
 * finger is offered to the category buttons, the switch button and then the open category's items.
 * A tapped item becomes a numbered entry in inFlight, and land passes it to SetChar when the stars
 * arrive or the twins are switched. SetChar puts the item on or takes it off, and Seting_Set then
 * checks for completion. Busy sprites serve as timers: bgSprite for the voice and the switch
 * button, sidePanelLeft for the show-off animation.
 */
#include "Classes/nursery/Baby_Dressup.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/common/qHelper.h"

namespace game {

namespace {

struct Category {
    Vec2 target;  ///< Where the stars fly to and burst: the part of the baby that wears it.
    const char* animation;
};
// Indexed by category number from 1, so the order must match that of the thumbnail patterns in
// both Traits.
constexpr Numbered<Category, kWardrobeCategories> kCategories{{{
    {{373.5, 338.5}, "Dress_Apply"},
    {{376, 570.5}, "Cap_Apply"},
    {{366, 451.5}, "Goggles_Apply"},
    {{379, 227.5}, "Shoes_Apply"},
    {{368.5, 312}, "Sticker_Apply"},
}}};

constexpr Vec2 kBabySpot{379, 160};
constexpr float kSwitchY = 950, kFirstRowY = 765, kRowGap = 15, kButtonsX = 50, kItemsX = 687;
constexpr float kPanelsRise = 35, kLeftPanelX = 60, kRightPanelX = 690;

constexpr double kVoiceLock = 1.28, kSwitchLock = 0.3, kShowOff = 1.33, kTrail = 0.3, kFade = 0.2;
constexpr int kTrailZ = 50, kBurstZ = 1000, kIconTag = 5;

// The sticker button's opacities: a sticker goes on a dress.
constexpr uint8_t kEnabled = 255, kDimmed = 190;

}  // namespace

// addItems fills the item number into these patterns, and the twins' file names differ in form:
// dress 3 is boy_dress_thumb_03.png here but girl_dress_thumb_3.png for the girl.
const Baby_Dressup::Traits Baby_Dressup::kBoy{
    .twin = Twin::Boy,
    .idle = "Idle",
    .switchPicture = "Dress_girl_button.png",
    .thumbnails = {{{"boy_dress_thumb_0%d.png", "boy_cap_thumb_0%d.png", "goggle_thumb_0%d.png", "shoes_thumb_0%d.png",
                     "sticker_thumb_0%d.png"}}},
    .done = &IsBoyDone,
};

const Baby_Dressup::Traits Baby_Dressup::kGirl{
    .twin = Twin::Girl,
    .idle = "Idle_G",
    .switchPicture = "Dress_boy_button.png",
    .thumbnails = {{{"girl_dress_thumb_%d.png", "girl_cap_thumb_0%d.png", "goggle_thumb_0%d.png", "shoes_thumb_0%d.png",
                     "sticker_thumb_0%d.png"}}},
    .done = &IsGirlDone,
};

Ref<Scene> Baby_Dressup::createScene()
{
    return makeScene<Baby_Dressup>("Baby_Dressup");
}

// The order matters: addItems reads the heights of the buttons that addCategories made, and the
// sticker button can be dimmed only once it exists and the stored dress is known.
bool Baby_Dressup::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "baby_dressup_bg.png");

    const Outfit outfit = storedOutfit(twin.twin);
    // The skeleton is built from the stored outfit, so the loop below only copies the item
    // numbers. Without them, a tap on a worn item would put it on again instead of taking it off.
    babySkeleton = add(createDressedTwin(twin.twin, outfit), {.at = kBabySpot});
    if (twin.twin == Twin::Boy)
        logDebug("StickerNo %d", outfit[kSticker]);
    switchButton = add(sprite(twin.switchPicture), {.at = {windowCentre().x, kSwitchY}});
    for (int category = 1; category <= kWardrobeCategories; ++category)
        itemOf(category) = outfit[category];
    if (IsDone == 0) {
        IsDone = 1;
        switchButton->run(forever(pulse()));
    }

    const float panelsY = windowCentre().y + kPanelsRise;
    sidePanelLeft = add(sprite("Mackup_side_Panel.png"), {.at = {kLeftPanelX, panelsY}});
    sidePanelRight = add(sprite("Inv_Side_panel.png"), {.at = {kRightPanelX, panelsY}});
    addCategories();
    addItems();
    qHelper::printAllAnimation(babySkeleton);
    openFirstCategory();
    BabyIdel();
    if (dressItem == 0)
        enableStickers(false);
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

// Each row lies below the one before by the height of its button, and a gap.
void Baby_Dressup::addCategories()
{
    float y = kFirstRowY;
    for (int category = 1; category <= kWardrobeCategories; ++category) {
        Sprite* button = categoryButtons[category] = add(sprite("Dress_btn1.png"), {.at = {kButtonsX, y}});
        categoryIcons[category] = button->add(sprite(numbered("Dressup_Main_thumb_%d.png", category)),
                                              {.at = button->middle(), .tag = kIconTag});
        y -= button->height() + kRowGap;
    }
}

// Item k of every category sits in row k; only the open category's items have a size.
void Baby_Dressup::addItems()
{
    // Item k takes its height from category button k, so there may not be more items than
    // categories.
    for (int category = 1; category <= kWardrobeCategories; ++category)
        for (int item = 1; item <= kWardrobeItems; ++item)
            itemThumbs[category][item] = add(sprite(numbered(twin.thumbnails[category], item)),
                                             {.at = {kItemsX, categoryButtons[item]->y()}, .scale = 0});
}

void Baby_Dressup::openFirstCategory()
{
    currentCategory = kDress;
    categoryButtons[kDress]->setPicture("Dress_btn2.png");
    categoryIcons[kDress]->setPicture(numbered("Dressup_Main_thumb_Press%d.png", kDress));
    for (Sprite* item : itemThumbs[kDress])
        item->run(easeBackOut(scaleTo(0.2, 1)));
}

void Baby_Dressup::onTouchEnded(const Touch& touch)
{
    logPoint(touchPoint);
    if (tapCategories() || tapSwitchButton())
        return;
    tapItems(touch);
}

void Baby_Dressup::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

bool Baby_Dressup::tapCategories()
{
    // A dimmed sticker button has opacity 190, not 255, and so cannot be opened. The open category
    // is passed over, or its own items would shrink and grow again.
    for (int category = 1; category <= kWardrobeCategories; ++category) {
        const Sprite& button = *categoryButtons[category];
        if (button.isUnder(touchPoint) && category != currentCategory && button.opacity() == kEnabled) {
            openCategory(category);
            return true;
        }
    }
    return false;
}

void Baby_Dressup::openCategory(int category)
{
    categoryButtons[currentCategory]->setPicture("Dress_btn1.png");
    categoryIcons[currentCategory]->setPicture(numbered("Dressup_Main_thumb_%d.png", currentCategory));
    audio().play("button_pressed.mp3");
    // Stopped first: items still growing or pulsing would otherwise end up at full size over the new ones.
    for (Sprite* item : itemThumbs[currentCategory]) {
        item->stopActions();
        item->run(easeBackOut(scaleTo(0.15, 0)));
    }

    // The old category is found through currentCategory, so it has to be put away before this
    // line.
    currentCategory = category;
    for (Sprite* item : itemThumbs[category]) {
        item->stopActions();
        item->run(easeBackOut(scaleTo(0.2, 1)));
    }
    categoryIcons[category]->setPicture(numbered("Dressup_Main_thumb_Press%d.png", category));
    categoryButtons[category]->setPicture("Dress_btn2.png");
}

bool Baby_Dressup::tapSwitchButton()
{
    // SetChar locks bgSprite for the voice, so the switch button does not answer for 1.28 seconds
    // after that either.
    if (!switchButton->isUnder(touchPoint) || bgSprite->isBusy())
        return false;
    // What is still flying to the baby is hers, or his, before the scene fades away.
    while (!inFlight.empty())
        land(inFlight.begin()->first);
    switchButton->stopActions();
    lock(*bgSprite, kSwitchLock);
    playTap();
    switchButton->run(pulse());
    // Changed before createScene, because the new scene picks its twin while it is being
    // constructed.
    Dressup_char = Dressup_char == 1 ? 2 : 1;
    stage().replace(createScene(), kFade);
    return true;
}

void Baby_Dressup::tapItems(const Touch& touch)
{
    for (int item = 1; item <= kWardrobeItems; ++item) {
        Sprite& thumb = *itemThumbs[currentCategory][item];
        if (!thumb.isUnder(touchPoint) || thumb.isBusy())
            continue;
        if (!presses.isNew(touch, itemAnswers[&thumb]))
            return;
        thumb.run(pulse(0.8, 0.1));
        audio().play("button_pressed.mp3");
        // The item belongs to the category it was tapped in, whatever is open when the stars arrive.
        const int flight = nextFlight++;
        inFlight[flight] = {currentCategory, item};
        // The callback carries only the flight number, so stars that arrive after their item was
        // landed early find no entry and change nothing.
        flyItem(*this, {thumb.position(), kCategories[currentCategory].target, kTrail, kTrailZ},
                [this, flight] { land(flight); });
        return;
    }
}

void Baby_Dressup::BabyIdel()
{
    babySkeleton->play(twin.idle, Playback::Looping);
}

// Once only: the switch button may have put it on already.
void Baby_Dressup::land(int flight)
{
    const auto found = inFlight.find(flight);
    if (found == inFlight.end())
        return;
    // Copied before the erase, which destroys the entry. The erase is also what lets the loop in
    // tapSwitchButton come to an end.
    const Choice choice = found->second;
    inFlight.erase(found);
    SetChar(choice.category, choice.item);
}

// Whether the item goes on or comes off is decided on landing, not on tapping: with no cap worn,
// two flights of cap 3 put it on and then take it off again.
void Baby_Dressup::SetChar(int category, int item)
{
    if (category == kSticker && dressItem == 0)
        return;  // The dress it was meant for came off while it flew.
    if (!bgSprite->isBusy()) {
        lock(*bgSprite, kVoiceLock);
        audio().play(numbered("Char_dressup_%d.mp3", chance().below(5) + 1));
    }
    // Using a category counts even when the item comes off. A sticker dropped by the return above
    // does not count.
    categoryFlag(category) = true;
    if (itemOf(category) == item)
        takeOff(category);
    else
        putOn(category, item);
    showOff(category);
    Seting_Set();
}

// Returns a reference, so callers can assign through it. Any number without a case of its own ends
// up at the sticker.
int& Baby_Dressup::itemOf(int category)
{
    switch (category) {
    case kDress: return dressItem;
    case kCap: return capItem;
    case kGoggles: return gogglesItem;
    case kShoes: return shoesItem;
    default: return stickerItem;
    }
}

// The old item is hidden while its number is still known: going from dress 2 to dress 4 hides 2,
// stores 4 and shows 4. A worn sticker stays on.
void Baby_Dressup::putOn(int category, int item)
{
    if (itemOf(category) != 0)
        showItem(babySkeleton, twin.twin, category, itemOf(category), false);
    storeChoice(twin.twin, category, item);
    itemOf(category) = item;
    showItem(babySkeleton, twin.twin, category, item, true);
    if (category == kDress)
        enableStickers(true);
}

// Needs a worn item in the category, which both callers make sure of. A dress takes a worn sticker
// off with it through one further call, which goes no deeper.
void Baby_Dressup::takeOff(int category)
{
    showItem(babySkeleton, twin.twin, category, itemOf(category), false);
    storeChoice(twin.twin, category, 0);
    itemOf(category) = 0;
    if (category == kDress) {
        enableStickers(false);
        if (stickerItem != 0)
            takeOff(kSticker);
    }
}

// The opacity is a lock as well as a look, since tapCategories opens a button only at exactly
// kEnabled.
void Baby_Dressup::enableStickers(bool enabled)
{
    categoryButtons[kSticker]->setOpacity(enabled ? kEnabled : kDimmed);
    categoryButtons[kSticker]->setTint(enabled ? kWhite : kGrey);
}

// Stars, and the baby shows it off; taking something off is worth as much.
void Baby_Dressup::showOff(int category)
{
    playSparkle();
    addStarBurst(*this, kCategories[category].target, kBurstZ);
    if (sidePanelLeft->isBusy())
        return;
    lock(*sidePanelLeft, kShowOff);
    // An earlier return to idle is dropped first, so that it cannot cut this animation short.
    unschedule("BabyIdel");
    babySkeleton->play(kCategories[category].animation);
    schedule("BabyIdel", kShowOff, [this] { BabyIdel(); });
}

// The flags start false in each scene, and a scene sets only those of its own twin: entries 0, 2,
// 4, 6 and 8 for the boy, 1, 3, 5, 7 and 9 for the girl. A sum of five before completion is shown
// therefore means that all categories were used here.
void Baby_Dressup::Seting_Set()
{
    int sum = completionShown;
    for (int n = 1; bool flag : categoryFlags) {
        logDebug("IsCheck[%d] %d", n++, flag);
        sum += flag;
    }
    logDebug("IsCheck[%d] %d", 11, completionShown);
    // Then the level was completed earlier in this visit, in this scene or in the other twin's.
    const bool finishedBefore = IsBoyDone && IsGirlDone;
    // finishedBefore must be read before this, or the change that completes the level would look
    // like a repeat.
    if (sum == kWardrobeCategories)
        *twin.done = true;
    // When both twins were done before this scene, its first change already gets past this test,
    // with one category used. completionShown then keeps it to one message for each scene.
    if (!IsBoyDone || !IsGirlDone || completionShown)
        return;
    completionShown = true;
    if (finishedBefore)
        settingPanel->showLevelCompleteAgain();
    else
        settingPanel->OpenSettingPanel();
}

}  // namespace game
