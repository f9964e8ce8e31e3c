// Building a cradle: four parts are dragged onto its outline. One popup serves both cradles.
#include "Classes/common/Feedback.h"
#include "Classes/nursery/Cardle_Decoration.h"
#include "Classes/nursery/Drawn.h"

namespace game {

namespace {

struct CradlePart {
    Vec2 thumb;
    Vec2 target;
    int z;  ///< Once it is in place.
};

constexpr Numbered<CradlePart, 4> kParts{{{
    {{129, 246}, {173, 512}, 3},  // Left post.
    {{455, 247}, {595, 512}, 3},  // Right post.
    {{586, 246}, {385, 441}, 1},  // Skirt.
    {{286, 240}, {385, 551}, 1},  // Basket.
}}};

/// A part snaps once its middle lies over the middle half of its place, and within this of its spot for the slim posts.
constexpr float kSnapDistance = 20;
constexpr int kHeldZ = 5;
constexpr Vec2 kUnused{-200, -200}, kDropped{-500, -500};

bool isOverItsPlace(const Sprite& part, Vec2 spot)
{
    const Vec2 off = part.position() - spot;
    return std::abs(off.x) < std::max(kSnapDistance, part.width() / 4) &&
           std::abs(off.y) < std::max(kSnapDistance, part.height() / 4);
}

}  // namespace

void Cardle_Decoration::addPartsPopup()
{
    partsPopup = add(layer(), {.z = 5, .scale = 0});
    popupShade = partsPopup->add(sprite("Cardle_ShadowPopup.png"), {.at = windowCentre()});
    cradleOutline = partsPopup->add(sprite("Cardle_Shadow.png"), {.at = windowCentre()});
    for (int k = 1; k <= kParts.size(); ++k) {
        partThumbs[k] = partsPopup->add(sprite(numbered("Cradle_Part_Thumb_%d.png", k)), {.at = kParts[k].thumb});
        partSprites[k] = partsPopup->add(sprite(numbered("Cradle_Part_Use%d.png", k)),
                                         {.at = kUnused, .visible = false, .tag = kParts[k].z});
    }
}

// The popup closes only when the work is done, so the cradle behind it can stand finished already.
void Cardle_Decoration::openPartsPopup(const Cradle& chosen)
{
    chosen.inRoom.setVisible(true);
    chosen.inRoom.front->setOpacity(Built);
    chosen.inRoom.front->setTint(kWhite);
    chosen.hand->setVisible(false);
    for (int k = 1; k <= kParts.size(); ++k) {
        partSprites[k]->setPosition(kUnused);
        partThumbs[k]->setVisible(true);
    }
    showPopup(*partsPopup);
}

// On what is drawn of a part: the slim posts stand in wide thumbnails.
void Cardle_Decoration::pickUpPart()
{
    for (int k = 1; k <= kParts.size(); ++k) {
        if (!partThumbs[k]->isVisible() || !isDrawnNear(*partThumbs[k], touchPoint))
            continue;
        audio().play("button_pressed.mp3");
        heldPart = k;
        partThumbs[k]->setVisible(false);
        partSprites[k]->setZ(kHeldZ);
        partSprites[k]->setPosition(touchPoint);
        partSprites[k]->setVisible(true);
        return;
    }
}

void Cardle_Decoration::dragPart()
{
    partSprites[heldPart]->setPosition(touchPoint);
    if (isOverItsPlace(*partSprites[heldPart], kParts[heldPart].target))
        snapPart();
}

void Cardle_Decoration::snapPart()
{
    Sprite& part = *partSprites[heldPart];
    part.setPosition(kParts[heldPart].target);
    part.setZ(part.tag());
    part.setScale(0.8);
    part.run(scaleTo(0.2, 1));
    playTap();
    heldPart = 0;
    if (++partsPlaced == kParts.size())
        finishBuilding();
}

void Cardle_Decoration::finishBuilding()
{
    partsPlaced = 0;
    playSparkle();
    addStarBurst(*partsPopup, cradleOutline->position(), 1000);
    dimOverlay->run(delay(2.15), fadeTo(0.1, 0));
    partsPopup->run(delay(2), scaleTo(0.25, 0));
    if (frontA->opacity() != Built || frontB->opacity() != Built)
        return;
    for (const int which : {kCradleA, kCradleB}) {
        cradle(which).hand->setVisible(true);
        cradle(which).inRoom.front->setOpacity(BothBuilt);
    }
}

void Cardle_Decoration::releasePart()
{
    partSprites[heldPart]->setPosition(kDropped);
    partThumbs[heldPart]->setVisible(true);
    heldPart = 0;
}

}  // namespace game
