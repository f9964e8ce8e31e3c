/*
 * Builds the face, eleven item lists and the bar, then answers two kinds of input. A finger lifted
 * on the bar turns a page or switches category; a pick from a list flies to the face, where
 * `SetMakeup` changes the picture, sets the category's flag and asks whether the level is
 * complete. The category number ties this together: it indexes the table, the buttons, the lists,
 * the flags and the face layers, and is packed into each item's tag. Changes of page or list keep
 * `bgSprite` busy, and new touches and picks are refused meanwhile.
 */
#include "Classes/mother/Makeup_View.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"

namespace game {

namespace {

// The order is relied on: the rows of `kCategories` and the array in `layerOf` follow it, and
// onListEvent compares against `kLips`.
enum : int { kHair = 1, kEyes, kLashes, kShadow, kLiner, kBrows, kBlush, kLips, kNecklace, kEarrings, kNoseRing };

struct Category {
    const char* button;
    int page;
    Vec2 home;  ///< Of the button, in the bar.
    const char* thumbs;
    const char* looks;  ///< Number 1 is the one she starts with.
};

constexpr Numbered<Category, Makeup_View::kCategoryCount> kCategories{{{
    {"Mackup_Hair_Thumb.png", 1, {170, 191.6}, "Makeup_Hair_Thumb_%d.png", "Makeup_Hair_%d.png"},
    {"Mackup_Eyeball.png", 1, {392, 100}, "Makeup_EyeBall_Thumb_%d.png", "Makeup_Eye_Ball_%d.png"},
    {"Mackup_Eyelace_Thumb.png", 1, {618, 160.64}, "Makeup_EyeLash_Thumb_%d.png", "Makeup_Eyelash_%d.png"},
    {"Mackup_Eye-shadow_Thumb.png", 2, {147.46, 158.61}, "Makeup_EyeShadow_Thumb_%d.png", "Makeup_EyeShadow_%d.png"},
    {"Mackup_Eyeliner_Thumb.png", 2, {599.64, 123.62}, "Makeup_EyeLine_Thumb_%d.png", "Makeup_Eyeline_%d.png"},
    {"Mackup_Eyebrow_Thumb.png", 2, {383.51, 136.19}, "Makeup_EyeBrow_Thumb_%d.png", "Makeup_EyeBrow_%d.png"},
    {"Mackup_Blush_Thumb.png", 3, {174.47, 155.18}, "Makeup_Blush_Thumb_%d.png", "Makeup_Blush%d.png"},
    {"Mackup_Lipstick_Thumb.png", 3, {386.39, 129.58}, "Makeup_Lipstik_Thumb_%d.png", "Makeup_Lips%d.png"},
    {"Mackup_Necklace_Thumb.png", 3, {601.64, 138.04}, "Makeup_Necklace_Thumb_%d.png", "Makeup_Necklace%d.png"},
    {"Machup_Earing_Thumb.png", 4, {200, 129.58}, "Makeup_Earing_Thumb_%d.png", "Makeup_Earing_%d.png"},
    {"Machup_Nosering_thumb.png", 4, {576.64, 154.58}, "Makeup_Nosering_Thumb_%d.png", "Makeup_Nosering_%d.png"},
}}};

constexpr const char* kHairFronts = "Makeup_Hair_Front_%d.png";
constexpr int kThumbsPerList = 10;
// Must match the highest page in the table, or the next arrow dims on the wrong page.
constexpr int kLastPage = 4;

// An item's tag is this times its category, plus the number of the look that it gives.
constexpr int kTagsPerCategory = 100;

// Opacities of the arrows.
constexpr uint8_t kUsable = 255, kDimmed = 150;

constexpr float kOffLeft = -200, kOffRight = 1200;
constexpr float kListOpen = 60, kListClosed = -160;
constexpr double kSlide = 0.2, kPageTurn = 0.3;

std::string look(int category, int number)
{
    return numbered(kCategories[category].looks, number);
}

void slideTo(Node& node, float x, double after = 0)
{
    node.run(delay(after), moveTo(kSlide, {x, node.y()}));
}

}  // namespace

Ref<Scene> Makeup_View::createScene()
{
    return makeScene<Makeup_View>("Makeup_View");
}

bool Makeup_View::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "Mackup_bg.png");
    addFace();
    sidePanel = add(sprite("Mackup_side_Panel.png"), {.at = {-165, windowCentre().y + 100}});
    for (int category = 1; category <= kCategoryCount; ++category)
        addItemList(category);
    addBar();
    // Not a page turn: `pageNo` is still 1, so this brings the first page's three buttons in from
    // the right.
    Next_Tap();
    bgSprite->run(delay(0.01), call([this] { SetScroll(kHair); }));
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Makeup_View::addFace()
{
    const auto addFeature = [this](int category, Vec2 at, int z = 0) {
        return add(sprite(look(category, 1)), {.at = at, .z = z});
    };
    eyeBackSprite = add(sprite("Makeup_Char_Eye_Back.png"), {.at = {415, 631}});
    eyeBallSprite = addFeature(kEyes, {419, 631});
    faceSprite = add(sprite("Makeup_Char.png"), {.at = windowCentre() - Vec2{0, 10}});
    eyeShadowSprite = addFeature(kShadow, {419, 640});
    eyeLineSprite = addFeature(kLiner, {418.5, 642.5}, 5);
    eyeLashSprite = addFeature(kLashes, {418.5, 642.5}, 5);
    eyeBrowSprite = addFeature(kBrows, {420, 685});
    lipsSprite = addFeature(kLips, {417, 505});
    blushSprite = addFeature(kBlush, {417, 547});
    necklaceSprite = addFeature(kNecklace, {422.8, 333});
    noseRingSprite = addFeature(kNoseRing, {434, 562.5});
    // The earrings at 8 lie between the hair at 7 and its front at 9. The front takes the hair's
    // position, so that the two pictures line up.
    hairSprite = addFeature(kHair, {402.5, 416.5}, 7);
    earringSprite = addFeature(kEarrings, {412, 517}, 8);
    hairFrontSprite = add(sprite(numbered(kHairFronts, 1)), {.at = hairSprite->position(), .z = 9});
}

// A closed list waits at its end, so that it rolls past all its items as it opens.
void Makeup_View::addItemList(int category)
{
    ListView* list = add(listView({120, 562}, [this](const ListPick& pick) { onListEvent(pick); }),
                         {.at = {-260, windowCentre().y + 101}, .anchor = {0.5, 0.5}});
    list->scrollToEnd(0.05);
    itemLists[category] = list;

    // The tag is raised before use, so hair gives 101 to 110. Elsewhere the item for none takes
    // the first number, that of the look she starts with, and shifts the rest by one: the fourth
    // lash thumb gets 305 and gives Makeup_Eyelash_5.png.
    int tag = category * kTagsPerCategory;
    const auto addItem = [&](const std::string& thumb) {
        ++tag;
        Sprite* button = list->addItem({120, 110}, tag)->add(sprite("Makeup_Button.png"), {.at = {50, 60}, .tag = tag});
        button->add(sprite(thumb), {.at = button->middle()});
    };
    if (category != kHair)
        addItem("MakeupNone.png");
    for (int number = 1; number <= kThumbsPerList; ++number)
        addItem(numbered(kCategories[category].thumbs, number));
}

void Makeup_View::addBar()
{
    barLayer = add(layer(), {.at = {0, 22}, .z = 10});
    barBack = barLayer->add(sprite("spa_panel.png"), {.at = {385, 90}});
    for (int category :
         {kHair, kEyes, kLashes, kShadow, kBrows, kLiner, kBlush, kLips, kNecklace, kEarrings, kNoseRing})
        categoryThumbs[category] =
            barLayer->add(sprite(kCategories[category].button), {.at = kCategories[category].home});
    nextArrow = barLayer->add(sprite("Panel_next.png"), {.at = {733.96, 137.24}, .z = 15});
    prevArrow = barLayer->add(sprite("Panel_previous.png"), {.at = {30.69, 136.16}, .z = 15, .opacity = kDimmed});
}

bool Makeup_View::onTouchBegan(const Touch&)
{
    return !bgSprite->isBusy();
}

void Makeup_View::onTouchEnded(const Touch&)
{
    logPoint(eyeLineSprite->position());

    // This finger came down before another one started a change. Obeying both would leave two lists open.
    if (bgSprite->isBusy())
        return;
    // The opacity is the arrow's on-off switch. leavePage sets it from the page number, so the
    // arrow is dead where there is no page to go to.
    if (nextArrow->isUnder(touchPoint) && nextArrow->opacity() == kUsable)
        return nextPage();
    if (prevArrow->isUnder(touchPoint) && prevArrow->opacity() == kUsable)
        return previousPage();
    // Buttons of other pages are parked off the sides, so only the current page's can be hit. The
    // open category is passed over: a tap on it would close and reopen its list.
    for (int category = 1; category <= kCategoryCount; ++category)
        if (isOnButton(category) && category != currentCategory)
            return switchCategory(category);
}

// Each button's picture stands on the bar and is left clear above its drawing, as high as the button rides in the bar:
// only the part on the bar counts, or a tap on her dress above the hair button opened the hair list.
bool Makeup_View::isOnButton(int category) const
{
    return categoryThumbs[category]->isUnder(touchPoint) && barBack->isUnder(touchPoint);
}

void Makeup_View::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

void Makeup_View::nextPage()
{
    logDebug("NextNo %d", pageNo);
    leavePage(*nextArrow, +1, kOffLeft);
    schedule("Next_Tap", kPageTurn, [this] { Next_Tap(); });
}

void Makeup_View::previousPage()
{
    leavePage(*prevArrow, -1, kOffRight);
    schedule("Prev_Tap", kPageTurn, [this] { Prev_Tap(); });
}

// The buttons wait 0.1 s and slide for 0.2, which fills `kPageTurn` exactly; then the scheduled
// tap method brings in the new page and locks again for its own slide.
void Makeup_View::leavePage(Sprite& arrow, int step, float exitX)
{
    playTap();
    arrow.run(pulse(0.9), pulse(0.9));
    // Has to run before `pageNo` moves on, as it picks the buttons of the page being left.
    for (int category = 1; category <= kCategoryCount; ++category)
        if (kCategories[category].page == pageNo)
            slideTo(*categoryThumbs[category], exitX, 0.1);
    pageNo += step;
    prevArrow->setOpacity(pageNo > 1 ? kUsable : kDimmed);
    nextArrow->setOpacity(pageNo < kLastPage ? kUsable : kDimmed);
    lock(*bgSprite, kPageTurn);
}

void Makeup_View::Next_Tap()
{
    enterPage(kOffRight);
}

void Makeup_View::Prev_Tap()
{
    enterPage(kOffLeft);
}

void Makeup_View::enterPage(float entryX)
{
    lock(*bgSprite, kSlide);
    // Every button jumps to the entry side first, and those of the new page then slide home from
    // there. The old page's are out of sight by now, so their jump isn't seen.
    for (int category = 1; category <= kCategoryCount; ++category) {
        categoryThumbs[category]->setX(entryX);
        if (kCategories[category].page == pageNo)
            slideTo(*categoryThumbs[category], kCategories[category].home.x);
    }
}

void Makeup_View::switchCategory(int category)
{
    playTap();
    categoryThumbs[category]->run(pulse(0.8, 0.15));
    // Still the old category here; SetScroll replaces it 0.2 s later, once the old list has slid
    // away.
    if (currentCategory != 0) {
        slideTo(*sidePanel, kListClosed);
        itemLists[currentCategory]->scrollToEnd(0.08);
        slideTo(*itemLists[currentCategory], kListClosed);
    }
    // The two delays keep the lock on for 0.4 s: one slide out, the change, one slide in.
    bgSprite->run(delay(kSlide), call([this, category] { SetScroll(category); }), delay(kSlide));
}

void Makeup_View::SetScroll(int category)
{
    currentCategory = category;
    slideTo(*sidePanel, kListOpen);
    slideTo(*itemLists[category], kListOpen);
    itemLists[category]->scrollToStart(0.5);
}

void Makeup_View::onListEvent(const ListPick& pick)
{
    if (bgSprite->isBusy())
        return;
    const int tag = pick.item.tag(), category = tag / kTagsPerCategory;
    // Hair to blush, 1 to 7, fly for 0.5 s; lips and jewellery, from 8 on, for 0.3.
    const double seconds = category < kLips ? 0.5 : 0.3;
    pick.item.run(scaleTo(0.2, 0.9), scaleTo(0.1, 1));
    playTap();
    // Earrings have two targets, so their tag arrives twice; setting the same picture and flag
    // again changes nothing. The tag is copied into each flight, so picks made while one is in the
    // air don't mix.
    for (Vec2 target : targetsOf(category))
        flyItem(*this, {.from = pick.point, .to = target, .seconds = seconds, .z = 500},
                [this, tag] { SetMakeup(tag); });
    logDebug("access list viwe %d", tag);
}

void Makeup_View::SetMakeup(int tag)
{
    const int category = tag / kTagsPerCategory, number = tag % kTagsPerCategory;
    if (category >= kEyes && category <= kLips)
        logDebug("Tag %d", tag);
    // Comes before the stars, whose places targetsOf measures from the picture now worn.
    layerOf(category).setPicture(look(category, number));
    if (category == kHair)
        hairFrontSprite->setPicture(numbered(kHairFronts, number));

    playSparkle();
    const bool isSmall = category == kEarrings || category == kNoseRing;
    for (Vec2 target : targetsOf(category))
        addRunningStars(*this, isSmall ? target + Vec2{0, 20} : target, isSmall ? 0.5 : 1);

    // Picking the item for none counts too, since it carries a tag of the category like the
    // others.
    doneFlags[category] = true;
    checkCompletion();
}

void Makeup_View::checkCompletion()
{
    // Latched, so that picks made after completion don't open the panel again.
    if (completeShown || !allSet(doneFlags))
        return;
    completeShown = true;
    settingPanel->OpenSettingPanel();
}

Sprite& Makeup_View::layerOf(int category) const
{
    // In the order of the enum, from 1: slot 5 is the liner. Built on each call, as the pointers
    // are set only in addFace.
    const Numbered<Sprite*, kCategoryCount> layers{{hairSprite, eyeBallSprite, eyeLashSprite, eyeShadowSprite,
                                                    eyeLineSprite, eyeBrowSprite, blushSprite, lipsSprite,
                                                    necklaceSprite, earringSprite, noseRingSprite}};
    return *layers[category];
}

// Where the stars fly: to the top of her head, to both ears, or to the middle of the feature.
std::vector<Vec2> Makeup_View::targetsOf(int category) const
{
    const Sprite& feature = layerOf(category);
    // For earrings 300 wide at x 412, the targets are 262 and 562. For hair 600 high at y 416.5,
    // the target is 636.5.
    const Vec2 centre = feature.position(), toEar{feature.width() / 2, 0};
    switch (category) {
    case kHair: return {centre + Vec2{0, feature.height() / 2 - 80}};
    case kEarrings: return {centre - toEar, centre + toEar};
    default: return {centre};
    }
}

}  // namespace game
