#include "Classes/mother/Mom_Food.h"

#include <utility>

#include "Classes/common/Characters.h"
#include "Classes/common/Feedback.h"
#include "Classes/common/GameState.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/common/SoundAction.h"
#include "Classes/common/qHelper.h"
#include "Classes/mother/HitDetectHelper.h"
#include "Classes/mother/JuiceGlass.h"
#include "Classes/mother/Juice_View.h"

namespace game {

namespace {

// Where a thumbnail lies in its list item, and how tall the item is.
struct Row {
    Vec2 thumb;
    float height;
};

constexpr Row fruitRow(float)
{
    return {{55, 60}, 130};
}

constexpr Row drinkRow(float thumbHeight)
{
    return {{55, thumbHeight / 2 + 10}, thumbHeight + 20};
}

constexpr Row dishRow(float thumbHeight)
{
    return {{52, thumbHeight / 2}, thumbHeight + 2};
}

struct Menu {
    Vec2 button;
    const char* thumbnails;
    int itemCount;
    Row (*row)(float thumbHeight);
    double scrollSeconds;
};

constexpr Numbered<Menu, 4> kMenus{{{
    {{105, 206}, "Mom_Food_Thumb0%d.png", 9, fruitRow, 0.5},
    {{275, 216}, "Mom_Glass_Thumb0%d.png", 5, drinkRow, 0.25},
    {{445, 216}, "Mom_Coconut_0%d.png", 5, drinkRow, 0.25},
    {{615, 206}, "Mom_Plat_Food0%d.png", 5, dishRow, 0.25},
}}};

// Opacities of a menu button.
constexpr uint8_t kAvailable = 255, kOpen = 180;

constexpr Vec2 kListSize{120, 545};
constexpr Vec2 kListOpen{60, 612}, kListAway{-160, 612};
constexpr double kSlide = 0.2;

// The tag of what lies on the plate tells how it is taken.
constexpr int kFirstPiece = 101, kSecondPiece = 102, kCoconut = 201, kGlass = 301;
constexpr int kShadowTag = 5;

// How near the mouth each kind has to come.
constexpr float kBiteReach = 20, kCoconutReach = 50, kGlassReach = 80;

constexpr double kEatTime = 2.5, kDrinkTime = 1.67, kMealLock = 2.5;

// From the front piece of a pair to the one behind it.
constexpr Vec2 kBehind{20, 20};

Vec2 frontPieceOf(int fruit)
{
    switch (fruit) {
    case 3:
    case 6: return {-5, -5};
    case 4: return {-3, 5};
    default: return {};
    }
}

Sprite* addShadow(Sprite& item, const std::string& picture, Vec2 offCentre = {})
{
    return item.add(sprite(picture), {.at = item.middle() + offCentre, .z = -1, .tag = kShadowTag});
}

// For something that stands on the plate rather than lies on it.
void addFootShadow(Sprite& item, const std::string& picture, float lift)
{
    Sprite* shadow = addShadow(item, picture);
    shadow->setY(shadow->height() / 2 + lift);
}

}  // namespace

Ref<Scene> Mom_Food::createScene()
{
    return makeScene<Mom_Food>("Mom_Food");
}

bool Mom_Food::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "Food_bg.png");
    addMother();
    addTable();
    sidePanel = add(sprite("Mackup_side_Panel.png"), {.at = {-165, kListOpen.y}});
    for (int category = 1; category <= kMenuCount; ++category)
        addList(category);
    bgSprite->run(delay(0.3), call([this] { SetScroll(kFruits); }));
    menuThumbs[kFruits]->setOpacity(kOpen);
    plateSprite = add(sprite("Food_Plate.png"), {.at = {683.5, 370}});
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

void Mom_Food::addMother()
{
    momSkeleton = add(qHelper::createAnimation("Mom.json", "Mom.atlas"), {.at = {380, -315}});
    mouthMarker = add(sprite("brush.png"), {.at = {379, 707}, .z = -1});
    qHelper::printAllAnimation(momSkeleton);
    qHelper::hideSlot(momSkeleton, "Red_Face");
    hideMotherDrinks(momSkeleton);
    queueIdles(momSkeleton, "Idle", "Idle_EB");
}

void Mom_Food::addTable()
{
    tableLayer = add(layer());
    tableSprite = tableLayer->add(sprite("Mom_Food_Table.png"), {.at = {windowCentre().x, -95}, .anchor = {0.5, 0}});
    for (int category = 1; category <= kMenuCount; ++category)
        menuThumbs[category] =
            tableLayer->add(sprite(numbered("Food_Main_thumb%d.png", category)), {.at = kMenus[category].button});
}

// A list waits scrolled to its end, so that all its items roll past when it opens.
void Mom_Food::addList(int category)
{
    const Menu& menu = kMenus[category];
    ListView* list = add(listView(kListSize, [this, category](const ListPick& pick) { onListEvent(category, pick); }),
                         {.at = {-260, kListOpen.y}, .anchor = {0.5, 0.5}});
    for (int n = 1; n <= menu.itemCount; ++n) {
        const Ref<Sprite> thumb = sprite(numbered(menu.thumbnails, n));
        const Row row = menu.row(thumb->height());
        list->addItem({kListSize.x, row.height})->add(thumb, {.at = row.thumb, .tag = 100 * category + n});
    }
    list->scrollToEnd(0.05);
    itemLists[category] = list;
}

bool Mom_Food::onTouchBegan(const Touch&)
{
    if (bgSprite->isBusy() || sidePanel->isBusy())
        return false;
    if (heldItem == 0)
        pickUp();
    return true;
}

void Mom_Food::onTouchMoved(const Touch&)
{
    if (heldItem == 0)
        return;
    Sprite& item = *plateItems[heldItem];
    item.setPosition(touchPoint);
    const float toMouth = distance(mouthMarker->position(), item.position());
    if (item.tag() < kCoconut && toMouth < kBiteReach)
        eat(item);
    else if (item.tag() == kCoconut && toMouth < kCoconutReach)
        drinkCoconut(item);
    else if (item.tag() == kGlass && toMouth < kGlassReach)
        drinkJuice(item);
}

void Mom_Food::onTouchEnded(const Touch&)
{
    logPoint(touchPoint);
    if (heldItem != 0)
        putBack();
    else if (!bgSprite->isBusy())
        tapMenus();
}

void Mom_Food::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

// The menus.

void Mom_Food::tapMenus()
{
    for (int category = 1; category <= kMenuCount; ++category)
        if (menuThumbs[category]->isUnder(touchPoint) && menuThumbs[category]->opacity() == kAvailable)
            return switchMenu(category);
}

void Mom_Food::switchMenu(int category)
{
    playTap();
    sidePanel->run(moveTo(kSlide, kListAway));
    itemLists[currentCategory]->scrollToEnd(0.08);
    itemLists[currentCategory]->run(moveTo(kSlide, kListAway));
    menuThumbs[currentCategory]->setOpacity(kAvailable);

    menuThumbs[category]->run(pulse(0.8, 0.15), fadeTo(0, kOpen));
    currentCategory = category;
    bgSprite->run(delay(kSlide), call([this, category] { SetScroll(category); }), delay(kSlide));
}

void Mom_Food::SetScroll(int category)
{
    sidePanel->run(moveTo(kSlide, kListOpen));
    itemLists[category]->run(moveTo(kSlide, kListOpen));
    itemLists[category]->scrollToStart(kMenus[category].scrollSeconds);
}

// A flight takes its category along, because another menu may be open by the time it lands.
void Mom_Food::onListEvent(int category, const ListPick& pick)
{
    if (bgSprite->isBusy())
        return;
    playTap();
    pick.item.run(scaleTo(0.2, 0.9), scaleTo(0.1, 1));
    const int n = pick.index + 1;
    if (category == kJuices)
        SetPlat(category, n);
    else
        flyItem(*this, {.from = pick.point, .to = plateSprite->position(), .seconds = 0.3, .z = 50},
                [this, category, n] { SetPlat(category, n); });
    logDebug("access list viwe %d", pick.index);
}

// The plate.

void Mom_Food::SetPlat(int category, int n)
{
    clearPlate();
    plateCategory = category;
    switch (category) {
    case kJuices: return serveJuice(n);  // Its stars and sparkle wait for the child's return.
    case kFruits: serveFruit(n); break;
    case kCoconuts: serveCoconut(n); break;
    case kDishes: serveDish(n); break;
    }
    playSparkle();
    addRunningStars(*this, plateSprite->position());
}

void Mom_Food::clearPlate()
{
    heldItem = 0;  // A finger may still be on one of them.
    for (; plateCount > 0; --plateCount)
        std::exchange(plateItems[plateCount], nullptr)->removeFromParent();
}

Sprite* Mom_Food::serve(const std::string& picture, Vec2 offset, int tag, int z)
{
    return plateItems[++plateCount] =
               add(sprite(picture), {.at = plateSprite->position() + offset, .z = z, .tag = tag});
}

void Mom_Food::serveFruit(int n)
{
    const std::string piece = numbered("Frut%d_Cut.png", n), shadow = numbered("Frut%d_Shadow.png", n);
    addShadow(*serve(piece, frontPieceOf(n) + kBehind, kFirstPiece, 2), shadow);
    addShadow(*serve(piece, frontPieceOf(n), kSecondPiece, 2), shadow);
}

// The full glass is put out now, and shows when this scene runs again.
void Mom_Food::serveJuice(int n)
{
    GlassNo = n;
    Sprite* glass = serve("Juice_Glass_Up.png", {0, 70}, kGlass);
    addFootShadow(*glass, "Coco_Shadow.png", 3);
    addGlassContents(*glass)->setPercent(100);
    glass->run(hide(), delay(0.3), show());

    stage().push(Juice_View::createScene());
    bgSprite->run(delay(0.1), SoundAction::create("object_tap_sparkle.mp3", 1.02));
    addRunningStars(*this, glass->position());
}

void Mom_Food::serveCoconut(int n)
{
    coconutNo = n;
    addFootShadow(*serve(numbered("Use_Coconut_%d.png", n), {0, 50}, kCoconut), "Coco_Shadow.png", 3);
}

void Mom_Food::serveDish(int n)
{
    const auto piece = [n](int number) { return numbered("Food_Cut%d_%d.png", n, number); };
    const std::string shadow = numbered("Food_Cut%d_Shadow.png", n);
    const bool servedWhole = n >= 4, sideBySide = n == 3;
    if (servedWhole)
        return addFootShadow(*serve(piece(1), {0, n == 4 ? 30 : 50}, kFirstPiece), shadow, 0);
    addShadow(*serve(piece(1), sideBySide ? Vec2{-20, 7} : kBehind, kFirstPiece), shadow, {-5, -12});
    addShadow(*serve(piece(2), sideBySide ? Vec2{20, 17} : Vec2{}, kSecondPiece), shadow, {0, -7});
}

// Feeding.

// The finger takes the piece drawn on top where it presses, as the child sees it: a press on the front piece's edge
// near the middle of the one behind lifts the front one. Only where no piece has ink under the finger, a press within
// a piece's box takes the one whose middle is nearest.
void Mom_Food::pickUp()
{
    int nearest = 0;
    for (int number = 1; number <= plateCount; ++number)
        if (isDrawnUnderFinger(*plateItems[number]) && (nearest == 0 || isDrawnOver(number, nearest)))
            nearest = number;
    for (int number = 1; nearest == 0 && number <= plateCount; ++number)
        if (plateItems[number]->isUnder(touchPoint) &&
            (nearest == 0 || distance(plateItems[number]->position(), touchPoint) <
                                 distance(plateItems[nearest]->position(), touchPoint)))
            nearest = number;
    if (nearest == 0)
        return;
    Sprite* item = plateItems[nearest];
    playTap();
    item->childByTag(kShadowTag)->setVisible(false);
    item->setZ(15);
    heldItem = nearest;
    heldHome = item->position();
}

// The piece's own picture, not its shadow.
bool Mom_Food::isDrawnUnderFinger(Sprite& item) const
{
    if (!item.isVisible() || item.scale() != Scale(1) || !item.isUnder(touchPoint))
        return false;
    Node* shadow = item.childByTag(kShadowTag);
    const bool shadowShown = shadow->isVisible();
    shadow->setVisible(false);
    const bool inked = HitDetectHelper::hitTest(&item, item.toLocal(touchPoint));
    shadow->setVisible(shadowShown);
    return inked;
}

bool Mom_Food::isDrawnOver(int item, int other) const
{
    const auto order = [this](int number) {
        return std::ranges::find(children(), plateItems[number], [](const Ref<Node>& child) { return child.get(); }) -
               children().begin();
    };
    return order(item) > order(other);
}

void Mom_Food::putBack()
{
    Sprite* item = plateItems[heldItem];
    item->setZ(2);
    if (heldItem == 1 && plateCount == 2)
        plateItems[2]->setZ(3);
    item->setPosition(heldHome);
    item->childByTag(kShadowTag)->setVisible(true);
    heldItem = 0;
}

void Mom_Food::eat(Sprite& piece)
{
    piece.setPosition(mouthMarker->position());
    piece.run(scaleTo(0.6, 0));
    startMeal("Eat", "eat1.mp3", kEatTime);
}

// The number is spent here rather than after the meal, by when the next coconut may have landed.
void Mom_Food::drinkCoconut(Sprite& coconut)
{
    drink(coconut);
    qHelper::showSlot(momSkeleton, numbered("Coconut_%d", std::exchange(coconutNo, 0)));
}

void Mom_Food::drinkJuice(Sprite& glass)
{
    drink(glass);
    for (const char* slot : kGlassSlots)
        qHelper::showSlot(momSkeleton, slot);
    qHelper::showSlot(momSkeleton, numbered("Glass_%d", GlassNo));
}

// She drinks from a copy in her own hand.
void Mom_Food::drink(Sprite& vessel)
{
    vessel.setScale(0);
    vessel.setPosition({-500, 0});
    startMeal("Drink", "drink.mp3", kDrinkTime);
}

void Mom_Food::startMeal(const char* animation, const char* sound, double seconds)
{
    audio().play(sound);
    momSkeleton->play(animation);
    doneFlags[plateCategory] = true;  // Not the menu open now: she has had something of the one it came from.
    heldItem = 0;
    lock(*bgSprite, kMealLock);
    schedule("Complete", seconds, [this] { Complete(); });
}

void Mom_Food::Complete()
{
    addStarBurst(*this, windowCentre());
    if (allSet(doneFlags) && !completeShown) {
        completeShown = true;
        settingPanel->OpenSettingPanel();
    }
    audio().play("Particle.mp3");
    queueMotherIdles(momSkeleton, 5);
    hideMotherDrinks(momSkeleton);
}

}  // namespace game
