// What the tools do on the page. All paint goes into one texture, between the blank page and the line drawing, so the
// lines always show; only stickers become nodes of the scene.
#include "Classes/learning/Painting_view.h"
#include "Classes/mother/HitDetectHelper.h"

namespace game {

namespace {

constexpr Rect kDrawingArea{91.48, 303.84, 470, 605};
constexpr Rect kStampArea{125, 322.31, 394, 528};
constexpr Rect kStickerArea{131.48, 343.84, 350, 500};

constexpr Numbered<float, 4> kStampScales{{{1, 0.8, 0.6, 0.5}}};
constexpr float kEraserScale = 1.15;
constexpr Blend kRubOut{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};

constexpr Vec2 kFarAway{54564, 564564};
constexpr float kPickedScale = 1.2;

// On what is drawn of a sticker, and not merely in its box: its clear corners leave what lies beneath to the finger.
// The pixel test keeps the sticker's scale, so the point is scaled with it.
bool isDrawnAt(Node& sticker, Vec2 point)
{
    auto* picture = dynamic_cast<Sprite*>(&sticker);
    return picture && sticker.isUnder(point) &&
           HitDetectHelper::hitTest(picture, sticker.toLocal(point) * sticker.scale().x);
}

}  // namespace

void Painting_view::startOnCanvas()
{
    switch (currentTool) {
    case Stamps: return printStamp();
    case Eraser: return hideStickerUnderEraser();
    case Stickers:
        touchHitBox->setPosition(touchPoint);
        if (!pickSticker() && kStickerArea.contains(touchHitBox->position()) && selectedSticker == 0)
            placeSticker();
        return;
    }
}

void Painting_view::moveOnCanvas(const Touch& touch)
{
    switch (currentTool) {
    case Pencil: return paintStroke(strokePoints(touchPoint, toLocal(touch.previous)));
    case Stamps: return printStamp();
    case Eraser: return eraseStroke(strokePoints(touchPoint, toLocal(touch.previous)));
    case Stickers: return dragSticker();
    }
}

// One point for each unit of the way from the current point back to the previous one, so that a fast swipe leaves an
// unbroken line.
std::vector<Vec2> Painting_view::strokePoints(Vec2 current, Vec2 previous) const
{
    std::vector<Vec2> points;
    const float length = distance(current, previous);
    if (length <= 0)
        return points;
    for (float step = 0; step <= length; ++step)
        points.push_back(current + (previous - current) * (step / length));
    return points;
}

void Painting_view::paintStroke(const std::vector<Vec2>& points)
{
    Sprite tip(numbered("Draw_Brush_Select_Size_%d.png", brushSize));
    tip.setTint(palette[colourIndex]);
    print(tip, points, kDrawingArea);
}

void Painting_view::eraseStroke(const std::vector<Vec2>& points)
{
    Sprite tip(numbered("Draw_Brush_Select_Size_%d.png", brushSize));
    tip.setScale(kEraserScale);
    tip.setBlend(kRubOut);
    print(tip, points, kDrawingArea);
}

void Painting_view::printStamp()
{
    Sprite stamp(numbered("Draw_brush%d.png", stampIndex));
    stamp.setScale(kStampScales[brushSize]);
    print(stamp, {touchPoint}, kStampArea);
}

// The tip is never part of the scene: each point where the hit box lands inside the area is one print of it, and all
// of them go to the texture at once, as one batch.
void Painting_view::print(Sprite& tip, const std::vector<Vec2>& points, const Rect& area)
{
    paintTexture->paint([&](Renderer& renderer) {
        for (const Vec2 point : points) {
            touchHitBox->setPosition(point);
            if (!area.contains(touchHitBox->position()))
                continue;
            tip.setPosition(point);
            tip.visit(renderer);
        }
    });
}

// Only the sticker brought to the front last has the highest z-order, so it is the only one the eraser can hide.
void Painting_view::hideStickerUnderEraser()
{
    if (stickerZCounter < 1)
        return;
    for (int tag = stickerTagCounter; tag >= kFirstSticker; --tag) {
        Node* placed = sticker(tag);
        if (!placed || placed->z() != stickerZCounter || !isDrawnAt(*placed, touchPoint))
            continue;
        playTap();
        placed->setPosition(kFarAway);
        placed->setVisible(false);
        return;
    }
}

// The topmost sticker drawn under the finger comes to the very front.
bool Painting_view::pickSticker()
{
    for (int z = stickerZCounter; z >= 1; --z) {
        for (int tag = stickerTagCounter; tag >= kFirstSticker; --tag) {
            Node* placed = sticker(tag);
            if (!placed || placed->z() != z || !isDrawnAt(*placed, touchPoint))
                continue;
            playTap();
            if (tag != selectedSticker)
                letGoOfHeldSticker();
            placed->setZ(++stickerZCounter);
            placed->run(scaleTo(0.2, kPickedScale));
            selectedSticker = tag;
            return true;
        }
    }
    return false;
}

bool Painting_view::isStickerUnder(Vec2 point) const
{
    for (int tag = kFirstSticker; tag < stickerTagCounter; ++tag)
        if (Node* placed = sticker(tag); placed && isDrawnAt(*placed, point))
            return true;
    return false;
}

// Where another finger holds one: it stays where it is, and stops looking held.
void Painting_view::letGoOfHeldSticker()
{
    if (Node* held = sticker(selectedSticker))
        held->run(scaleTo(0.2, 1));
    selectedSticker = 0;
}

void Painting_view::placeSticker()
{
    playTap();
    add(sprite(numbered("Draw_sticker%d.png", stickerIndex)),
        {.at = touchPoint, .z = stickerZCounter, .tag = stickerTagCounter});
    selectedSticker = stickerTagCounter;
    ++stickerTagCounter;
    ++stickerZCounter;
}

// It stops at the border of the sticker area and stays at its last place inside.
void Painting_view::dragSticker()
{
    Node* held = sticker(selectedSticker);
    if (!held)
        return;
    touchHitBox->setPosition(touchPoint);
    if (kStickerArea.contains(touchHitBox->position()))
        held->setPosition(touchPoint);
}

void Painting_view::releaseSticker()
{
    Node* held = sticker(selectedSticker);
    selectedSticker = 0;
    if (!held)
        return;
    touchHitBox->setPosition(touchPoint);
    if (kDrawingArea.contains(touchHitBox->position()))
        held->setPosition(touchPoint);
    held->run(scaleTo(0.2, 1));
}

}  // namespace game
