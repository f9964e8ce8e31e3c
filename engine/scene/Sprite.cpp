/*
 * Sizes a node to its picture and draws the shown part with the node's tint, opacity and blend.
 */
#include "engine/scene/Sprite.h"

namespace engine {

Sprite::Sprite(Ref<Texture> texture) : image(std::move(texture))
{
    setAnchor({.5, .5});
    setSize(image->size());
}

void Sprite::setPicture(const std::string& file)
{
    image = Texture::named(file);
    setSize(image->size());
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget)
{
    // Mirroring takes x to width - x: at 100 wide, 30 becomes 70.
    const Transform placed = flipped ? toTarget * Transform{.a = -1, .tx = width()} : toTarget;
    renderer.draw(image, shownPart(), placed, {colour(), opacity() / 255.f, blend});
}

}  // namespace engine
