// Stickers on the invitation: placing, dragging, pinching, twisting and throwing away. Each is a child of the scene,
// found by its tag.
#include "Classes/common/Feedback.h"
#include "Classes/mother/HitDetectHelper.h"
#include "Classes/mother/invitation_Card.h"

namespace game {

namespace {

constexpr int kBadge = 1;  // The tag of a sticker's close badge.

// Opacities.
constexpr uint8_t kOnCard = 255, kOffCard = 150;

constexpr float kLowestDrag = 220;  // Keeps stickers off the bottom panel.
constexpr float kSmallestScale = 0.55, kLargestScale = 1.3;
constexpr Vec2 kDiscardPile{-500, -550};

}  // namespace

void invitation_Card::placeSticker(Button& button, int number)
{
    button.run(pulse());
    finishTask(kStickers);

    Sprite* sticker = add(sprite(numbered("Inv_Sticker_%d.png", number)),
                          {.at = windowCentre(), .z = stickerZCounter, .tag = stickerTagCounter});
    sticker->add(sprite("Stiker_close.png"), {.at = sticker->size() - Vec2{30, 30}, .tag = kBadge});
    catchTouches(*sticker);
    playSparkle();
    add(particles("bl.plist"), {.at = sticker->position(), .z = stickerZCounter});

    selectedSticker = stickerTagCounter++;
    ++stickerZCounter;
}

// A sticker drawn over a strip takes a touch on what is drawn of it before the buttons beneath, and hands it to the
// scene's own handlers. The pixel test keeps the sticker's scale, so the point is scaled with it.
void invitation_Card::catchTouches(Sprite& sticker)
{
    const auto isDrawnAt = [&sticker](Vec2 windowPoint) {
        return sticker.isUnder(windowPoint) &&
               HitDetectHelper::hitTest(&sticker, sticker.toLocal(windowPoint) * sticker.scale().x);
    };
    const auto relay = [this](void (invitation_Card::*handler)(const Touch&)) {
        return [this, handler](const Touch& touch) {
            touchPoint = toLocal(touch.point);
            (this->*handler)(touch);
        };
    };
    sticker.listenForTouches({.began =
                                  [this, isDrawnAt](const Touch& touch) {
                                      if (isEditorOpen() || !isDrawnAt(touch.point))
                                          return false;
                                      touchPoint = toLocal(touch.point);
                                      return onTouchBegan(touch);
                                  },
                              .moved = relay(&invitation_Card::onTouchMoved),
                              .ended = relay(&invitation_Card::onTouchEnded),
                              .cancelled = [this](const Touch& touch) { forgetFinger(touch); }});
}

// Topmost first.
std::vector<Node*> invitation_Card::stickers() const
{
    std::vector<Node*> found;
    for (const Ref<Node>& child : children())
        if (child->childByTag(kBadge))
            found.push_back(child.get());
    std::ranges::reverse(found);
    return found;
}

bool invitation_Card::tapCloseBadge()
{
    for (Node* sticker : stickers()) {
        if (const Node* badge = sticker->childByTag(kBadge); badge->isVisible() && badge->isUnder(touchPoint)) {
            audio().stopAllEffects();
            playTap();
            puffAway(sticker->position());
            sticker->removeFromParent();
            return true;
        }
    }
    return false;
}

void invitation_Card::pickSticker(const Touch& touch)
{
    for (Node* sticker : stickers()) {
        if (sticker->isUnder(touchPoint)) {
            playTap();
            sticker->setZ(++stickerZCounter);
            heldSticker = selectedSticker = sticker->tag();
            addFinger(touch);
            return;
        }
    }
}

void invitation_Card::addFinger(const Touch& touch)
{
    touches.push_back(touch);
    ++touchCount;
}

void invitation_Card::forgetFinger(const Touch& touch)
{
    std::erase_if(touches, [&](const Touch& known) { return known.finger == touch.finger; });
}

void invitation_Card::moveSticker(const Touch& touch)
{
    selectedSticker = heldSticker;
    if (touches.size() != touchCount)
        return;  // A finger was cancelled: the sticker rests until the next lift lets go of it.

    // Fingers report one at a time, and the others' last moves have been applied already.
    for (Touch& known : touches)
        known = known.finger == touch.finger ? touch : Touch{known.finger, known.point, known.point};

    Node& sticker = *childByTag(heldSticker);
    if (touchCount == 2)
        tryBasicToolsGesturesMoved(sticker, touches[0], touches[1]);
    else if (touchCount == 1 && touchPoint.y > kLowestDrag)
        dragSticker(sticker);
}

void invitation_Card::dragSticker(Node& sticker)
{
    sticker.setPosition(touchPoint);
    const bool onCard = HitDetectHelper::hitTest(paperSprite, paperSprite->toLocal(sticker.position()));
    sticker.setOpacity(onCard ? kOnCard : kOffCard);
}

void invitation_Card::tryBasicToolsGesturesMoved(Node& sticker, const Touch& touchA, const Touch& touchB)
{
    const float spread = distance(touchA.point, touchB.point) / distance(touchA.previous, touchB.previous);
    const float scale = sticker.scale().x * spread;
    logDebug("cur scale  %f", scale);
    if (scale > kSmallestScale && scale < kLargestScale)
        sticker.setScale(scale);

    const Vec2 towardsA = touchA.point - touchB.point;
    const float angle = std::atan2(towardsA.x, towardsA.y) / radians(1);
    if (rotationStarted)
        sticker.setRotation(sticker.rotation() + angle - prevAngle);
    prevAngle = angle;
    rotationStarted = true;
}

// The lift of any finger ends the whole gesture.
void invitation_Card::releaseSticker()
{
    if (Node* sticker = childByTag(heldSticker); sticker->opacity() == kOffCard) {
        puffAway(touchPoint);
        sticker->setScale(0);
        sticker->setPosition(kDiscardPile);
    }
    heldSticker = 0;
    touches.clear();
    touchCount = 0;
    rotationStarted = false;
}

void invitation_Card::puffAway(Vec2 at)
{
    audio().play("Dustbeen_move.mp3");
    add(particles("Delete.plist"), {.at = at, .z = stickerZCounter});
    selectedSticker = 0;
}

// Only the selected sticker shows its badge, which keeps its size on the screen.
void invitation_Card::update(double)
{
    for (Node* sticker : stickers()) {
        Node* badge = sticker->childByTag(kBadge);
        if (sticker->scale().x > 0)
            badge->setScale(1 / sticker->scale().x);
        badge->setVisible(sticker->tag() == selectedSticker);
    }
}

}  // namespace game
