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
// scene's own handlers.
void invitation_Card::catchTouches(Sprite& sticker)
{
    const auto relay = [this](void (invitation_Card::*handler)(const Touch&)) {
        return [this, handler](const Touch& touch) {
            touchPoint = toLocal(touch.point);
            (this->*handler)(touch);
        };
    };
    sticker.listenForTouches({.began =
                                  [this, &sticker](const Touch& touch) {
                                      if (isEditorOpen() || !isDrawnAt(sticker, touch.point))
                                          return false;
                                      touchPoint = toLocal(touch.point);
                                      return onTouchBegan(touch);
                                  },
                              .moved = relay(&invitation_Card::onTouchMoved),
                              .ended = relay(&invitation_Card::onTouchEnded),
                              .cancelled = [this](const Touch& touch) { abandonGesture(touch); }});
}

// The pixel test keeps the sticker's scale, so the point is scaled with it.
bool invitation_Card::isDrawnAt(Node& sticker, Vec2 windowPoint)
{
    return sticker.scale().x > 0 && HitDetectHelper::isDrawnAt(dynamic_cast<Sprite&>(sticker), windowPoint);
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

// The topmost sticker drawn under the finger; its clear corners leave what lies beneath to the touch.
void invitation_Card::pickSticker(const Touch& touch)
{
    for (Node* sticker : stickers()) {
        if (isDrawnAt(*sticker, touch.point)) {
            playTap();
            sticker->setZ(++stickerZCounter);
            heldSticker = selectedSticker = sticker->tag();
            heldFrom = {sticker->position(), sticker->scale(), sticker->rotation()};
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

bool invitation_Card::isInGesture(const Touch& touch) const
{
    return std::ranges::any_of(touches, [&](const Touch& known) { return known.finger == touch.finger; });
}

// The fingers of the gesture but this one are still down: their lifts end nothing more.
void invitation_Card::endGesture(const Touch& touch)
{
    for (const Touch& known : touches)
        if (known.finger != touch.finger)
            spentFingers.push_back(known.finger);
    heldSticker = 0;
    touches.clear();
    touchCount = 0;
    rotationStarted = false;
}

// A cancelled finger of the gesture abandons it: the sticker goes back as it lay when it was picked up, and nothing is
// thrown away.
void invitation_Card::abandonGesture(const Touch& touch)
{
    std::erase(spentFingers, touch.finger);
    if (!heldSticker || !isInGesture(touch))
        return;
    Node& sticker = *childByTag(heldSticker);
    sticker.setPosition(heldFrom.position);
    sticker.setScale(heldFrom.scale);
    sticker.setRotation(heldFrom.rotation);
    sticker.setOpacity(kOnCard);
    endGesture(touch);
}

// Only the fingers of the gesture move the sticker.
void invitation_Card::moveSticker(const Touch& touch)
{
    if (!isInGesture(touch))
        return;
    selectedSticker = heldSticker;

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
void invitation_Card::releaseSticker(const Touch& touch)
{
    if (Node* sticker = childByTag(heldSticker); sticker->opacity() == kOffCard) {
        puffAway(touchPoint);
        sticker->setScale(0);
        sticker->setPosition(kDiscardPile);
    }
    endGesture(touch);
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
