// A cradle's stickers. Those of both cradles live in the decoration popup for the whole visit, told apart by their
// opacity; the cradles in the room wear a picture of them.
#include <ranges>

#include "Classes/nursery/Cardle_Decoration.h"

namespace game {

namespace {

/// Where the preview's cradle is drawn, from its top rail down to its feet: a sticker let go on it stays.
constexpr Rect kStickerArea{224, 342, 440, 347};
constexpr uint8_t kOutsideArea = 150;
constexpr Vec2 kDiscarded{-500, -550};

/// How far the preview stands from the window's centre.
constexpr Vec2 kPreviewOffset{60, 0};

// Tags.
constexpr int kBadge = 1, kPastedPicture = 5;

/// The badge is small: a fingertip anywhere on a square this wide around its middle presses it.
constexpr float kBadgeReach = 48;

Node& badgeOf(const Node& sticker)
{
    return *sticker.childByTag(kBadge);
}

bool isOnBadge(const Node& badge, Vec2 windowPoint)
{
    const Transform toWindow = badge.toWindow();
    const Vec2 middle = toWindow(badge.middle());
    const Vec2 corner = toWindow(Vec2{});
    const float halfWidth = std::max(kBadgeReach, std::abs(middle.x - corner.x) * 2) / 2;
    const float halfHeight = std::max(kBadgeReach, std::abs(middle.y - corner.y) * 2) / 2;
    return std::abs(windowPoint.x - middle.x) <= halfWidth && std::abs(windowPoint.y - middle.y) <= halfHeight;
}

}  // namespace

// In drawing order.
std::vector<Node*> Cardle_Decoration::stickers() const
{
    std::vector<Node*> found;
    for (const Ref<Node>& child : decorPopup->children())
        if (child->tag() >= kFirstSticker)
            found.push_back(child.get());
    return found;
}

void Cardle_Decoration::placeSticker(const std::string& picture, Vec2 at, float scale)
{
    selectedSticker = stickerTagCounter++;
    Sprite* sticker = decorPopup->add(sprite(picture), {.at = at,
                                                        .z = stickerZCounter++,
                                                        .scale = scale,
                                                        .opacity = cradle(decoratedCradle).stickerMark,
                                                        .tag = selectedSticker});
    sticker->add(sprite("Stiker_close.png"), {.at = sticker->size(), .tag = kBadge});
}

bool Cardle_Decoration::pickUpSticker()
{
    const std::vector<Node*> pile = stickers();
    for (Node* sticker : pile | std::views::reverse) {
        if (!sticker->isVisible() || !sticker->isUnder(touchPoint))
            continue;
        playTap();
        sticker->setZ(++stickerZCounter);
        draggedSticker = selectedSticker = sticker->tag();
        return true;
    }
    return false;
}

bool Cardle_Decoration::tapCloseBadge()
{
    for (int tag = kFirstSticker; tag < stickerTagCounter; ++tag) {
        logDebug("enter loop");
        Node* sticker = decorPopup->childByTag(tag);
        if (!sticker || !badgeOf(*sticker).isVisible())
            continue;
        logDebug("point mypoint %d", tag);
        if (!isOnBadge(badgeOf(*sticker), touchPoint))
            continue;
        audio().stopAllEffects();
        playTap();
        logDebug("mypoin ");
        throwAwayAt(sticker->position());
        sticker->removeFromParent();
        return true;
    }
    return false;
}

void Cardle_Decoration::dragSticker()
{
    Node& sticker = *decorPopup->childByTag(draggedSticker);
    touchHitBox->setPosition(touchPoint);
    sticker.setPosition(touchPoint);
    const bool inside = kStickerArea.contains(touchHitBox->position());
    sticker.setOpacity(inside ? cradle(decoratedCradle).stickerMark : kOutsideArea);
}

void Cardle_Decoration::releaseSticker()
{
    Node& sticker = *decorPopup->childByTag(draggedSticker);
    draggedSticker = 0;
    if (sticker.opacity() != kOutsideArea)
        return;
    throwAwayAt(touchPoint);
    sticker.setScale(0);
    sticker.setPosition(kDiscarded);
}

void Cardle_Decoration::throwAwayAt(Vec2 point)
{
    audio().play("Dustbeen_move.mp3");
    decorPopup->add(particles("Delete.plist"), {.at = point, .z = stickerZCounter});
    selectedSticker = 0;
}

// A pasted picture shares its canvas's texture, so the two cradles can't share a canvas.
void Cardle_Decoration::pasteStickers(Sprite& front)
{
    const Ref<RenderTexture> canvasB = decoratedCradle == kCradleB ? renderTexture(windowSize()) : nullptr;
    RenderTexture& canvas = canvasB ? *canvasB : *stickerCanvas;
    canvas.setVisible(false);
    canvas.clear();
    canvas.paint([this](Renderer& renderer) {
        for (Node* sticker : stickers()) {
            badgeOf(*sticker).setVisible(false);
            sticker->visit(renderer);
        }
    });

    if (Node* earlier = front.childByTag(kPastedPicture))
        earlier->removeFromParent();
    front.add(std::make_shared<Sprite>(canvas.texture()),
              {.at = front.middle() - kPreviewOffset, .tag = kPastedPicture});
}

// Only the selected sticker shows its close badge.
void Cardle_Decoration::update(double)
{
    for (Node* sticker : stickers()) {
        if (!sticker->isVisible())
            continue;
        if (selectedSticker)
            logDebug("perante %d", selectedSticker);
        badgeOf(*sticker).setVisible(sticker->tag() == selectedSticker);
    }
}

}  // namespace game
