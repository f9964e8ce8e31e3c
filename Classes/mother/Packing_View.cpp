#include "Classes/mother/Packing_View.h"

#include "Classes/common/Feedback.h"
#include "Classes/common/Setting_panel.h"
#include "Classes/mother/HitDetectHelper.h"

namespace game {

namespace {

constexpr Numbered<Vec2, 15> kToySpots{{{{467, 431},
                                         {148.5, 395.5},
                                         {400.5, 234},
                                         {284.5, 401},
                                         {461, 343.5},
                                         {705, 141.5},
                                         {596, 537.5},
                                         {715.5, 625.5},
                                         {123.5, 511.5},
                                         {22, 483},
                                         {50, 168},
                                         {712.5, 434},
                                         {249, 196.5},
                                         {220, 372.5},
                                         {96.5, 252.5}}}};

constexpr Vec2 kSuitcase{640, 274};

// A toy let go with its middle over the suitcase as it is drawn, open lid and all, drops in. One that lies beside it
// and is only tapped stays where it lies.
constexpr Rect kSuitcaseDrawn{514, 148, 212, 190};

// Packed toys lie at a random x in the suitcase, shrunk, between its back and its front.
constexpr float kPackedLeft = -40, kPackedWidth = 70, kPackedDrop = -20, kPackedScale = 0.7;

// Opacities of a toy.
constexpr uint8_t kLoose = 255, kPacked = 254;

// Depths among the scene's nodes.
constexpr int kInSuitcase = 2, kOnFloor = 5, kInHand = 10;

constexpr int kShadowTag = 5, kThumbTag = 100;

constexpr float kStripY = 55, kStripGoneY = -500;
constexpr float kThumbY = 50, kFirstSlotX = 170, kSlotGap = 15;
constexpr double kPop = 0.3, kListing = 0.2;
constexpr float kPopHeight = 30;

// The hint hand's finger starts by the toy and ends on the suitcase's mouth, both measured from their centres.
constexpr Vec2 kHandByToy{30, 5}, kHandOnSuitcase{15, -37};
constexpr double kHandSecondsPerUnit = 0.15 / 100;
constexpr int kHandZ = 10;

// The number of shuffle passes is drawn afresh before each further pass.
constexpr uint32_t kPassBound = 15;

}  // namespace

Ref<Scene> Packing_View::createScene()
{
    return makeScene<Packing_View>("Packing_View");
}

bool Packing_View::init()
{
    settingPanel = addSettingPanel(*this);
    bgSprite = addBackground(*this, "packing_view_bg.png");
    addToys();
    addSuitcase();
    thumbStrip = add(sprite("packing_view_panel.png"), {.at = {windowCentre().x, kStripY}});
    shuffleOrder();
    addThumbs();
    addHintHand();
    touchListener = listenToPlayer(*this, touchPoint);
    return true;
}

// They stay at scale 0 until they pop up with the thumbnails.
void Packing_View::addToys()
{
    for (int toy = 1; toy <= kToyCount; ++toy) {
        Sprite* picture = add(sprite(numbered("Packing_Toy_%d.png", toy)),
                              {.at = kToySpots[toy], .z = kOnFloor, .scale = 0, .tag = toy});
        picture->add(sprite(numbered("Packing_Toy_Shadow%d.png", toy)),
                     {.at = picture->middle(), .z = -1, .tag = kShadowTag});
        toys[toy] = picture;
    }
}

// Packed toys go between its two halves.
void Packing_View::addSuitcase()
{
    suitcaseBack = add(sprite("Packingh_Suitcase_down_part.png"), {.at = kSuitcase});
    suitcaseFront = add(sprite("Packingh_Suitcase_up_part.png"), {.at = kSuitcase, .z = 3});
}

// A first draw divisible by the bound leaves the toys in their order; otherwise each pass may be followed by another.
void Packing_View::shuffleOrder()
{
    for (int k = 0; k < kToyCount; ++k)
        listOrder[k] = k + 1;
    if (chance().next() % kPassBound == 0)
        return;
    for (uint32_t pass = 1;; ++pass) {
        chance().shuffle(listOrder);
        if (pass >= chance().next() % kPassBound)
            return;
    }
}

// All the toys pop up as the thumbnails are made; then the first five are shown side by side.
void Packing_View::addThumbs()
{
    for (int k = 0; k < kToyCount; ++k) {
        const int toy = listOrder[k];
        thumbs[k] = add(sprite(numbered("Packing_Toy_Thumb%d.png", toy)),
                        {.scale = 0, .visible = false, .tag = toy + kThumbTag});
        toys[k + 1]->run(together(scaleTo(kPop, 1), bounce(kPop, kPopHeight)));
    }
    float x = kFirstSlotX;
    for (int k = 0; k < kShownAtOnce; ++k) {
        listThumb(*thumbs[k], {x, kThumbY});
        x += thumbs[k]->width() + kSlotGap;
    }
}

void Packing_View::listThumb(Sprite& thumb, Vec2 slot)
{
    thumb.setVisible(true);
    thumb.setPosition(slot);
    thumb.run(easeBackOut(scaleTo(kListing, 1)));
}

// The hand shows how to carry one of the listed toys to the suitcase, until the child first picks a toy up.
void Packing_View::addHintHand()
{
    const int toy = thumbs[chance().below(kShownAtOnce)]->tag() - kThumbTag;
    hintHand = add(hintHandSprite(), {.z = kHandZ});
    const Vec2 start = toys[toy]->position() + kHandByToy - Vec2{0, hintHand->height() / 2};
    hintHand->setPosition(start);
    const double carrying = distance(start, suitcaseBack->position()) * kHandSecondsPerUnit;
    hintHand->run(forever(moveTo(0, start), show(), delay(0.2),
                          moveTo(carrying, suitcaseBack->position() + kHandOnSuitcase), delay(0.2), hide()));
}

bool Packing_View::onTouchBegan(const Touch&)
{
    if (heldToy != 0)
        return true;  // A second finger takes nothing, and its lift lets go of the toy.
    if (const Sprite* toy = looseToyDrawnAt(touchPoint))
        pickUp(toy->tag());
    return true;
}

// The topmost toy drawn under the finger that can be picked up: the clear corners of a toy's picture leave a toy that
// shows beneath them to the touch.
const Sprite* Packing_View::looseToyDrawnAt(Vec2 point) const
{
    const auto& nodes = children();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const int toy = (*node)->tag();
        if (toy < 1 || toy > kToyCount || node->get() != toys[toy])
            continue;
        Sprite* picture = toys[toy];
        if (picture->opacity() == kLoose && !picture->isBusy() && HitDetectHelper::isDrawnAt(*picture, point))
            return picture;
    }
    return nullptr;
}

void Packing_View::pickUp(int toy)
{
    playTap();
    dismiss(*hintHand);
    Sprite& picked = *toys[toy];
    picked.run(pulse(0.8, 0.1));
    heldToy = toy;
    picked.childByTag(kShadowTag)->setVisible(false);
    heldStart = picked.position();
    picked.setZ(kInHand);
}

void Packing_View::onTouchMoved(const Touch&)
{
    if (heldToy != 0)
        toys[heldToy]->setPosition(touchPoint);
}

void Packing_View::onTouchEnded(const Touch&)
{
    logPoint(touchPoint);
    if (heldToy == 0)
        return;
    if (kSuitcaseDrawn.contains(toys[heldToy]->position()))
        Check();
    if (heldToy != 0)
        putBack();
}

void Packing_View::putBack()
{
    Sprite& toy = *toys[heldToy];
    toy.setPosition(heldStart);
    toy.childByTag(kShadowTag)->setVisible(true);
    toy.setZ(kOnFloor);
    heldToy = 0;
}

void Packing_View::onKeyReleased(Key key)
{
    leaveOnBackKey(key, routes::levelMap);
}

// Only a toy whose thumbnail is on the strip goes in; any other is put back where it lay.
void Packing_View::Check()
{
    Sprite* thumb = listedThumbOf(heldToy);
    if (thumb == nullptr)
        return;
    Sprite& toy = *toys[heldToy];
    pack(toy);
    thumb->stopActions();
    thumb->setScale(0);
    thumb->setVisible(false);

    audio().play("Dustbeen_move.mp3");
    add(particles("Delete.plist"), {.at = toy.position(), .z = kInSuitcase});
    heldToy = 0;
    playTap();
    ++packCount;
    if (listedCount < kToyCount)
        listNextInto(thumb->position());
    else if (packCount == kToyCount + 1)
        finish();
    logDebug("Cnt %d", packCount);
}

Sprite* Packing_View::listedThumbOf(int toy) const
{
    for (int k = 0; k < listedCount; ++k)
        if (thumbs[k]->tag() - toys[toy]->tag() == kThumbTag && thumbs[k]->isVisible())
            return thumbs[k];
    return nullptr;
}

// The pulse of the pick-up would otherwise go on and grow the toy back to full size in the suitcase.
void Packing_View::pack(Sprite& toy)
{
    toy.stopActions();
    toy.setPosition(suitcaseBack->position() +
                    Vec2{static_cast<float>(chance().between(kPackedLeft, kPackedLeft + kPackedWidth)), kPackedDrop});
    toy.setZ(kInSuitcase);
    toy.setScale(kPackedScale);
    toy.setOpacity(kPacked);
}

void Packing_View::listNextInto(Vec2 slot)
{
    listThumb(*thumbs[listedCount++], slot);
}

void Packing_View::finish()
{
    settingPanel->OpenSettingPanel();
    glitterFinale(*this);
    thumbStrip->run(moveTo(0.15, {thumbStrip->x(), kStripGoneY}));
}

}  // namespace game
