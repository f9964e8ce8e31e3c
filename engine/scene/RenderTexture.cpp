/*
 * Paints into a texture of its own and keeps track of the area painted so far, which is all that
 * the sprite then draws.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/scene/Stage.h"
#include "engine/system/Files.h"

namespace engine {

RenderTexture::RenderTexture(Vec2 size)
    : Sprite(std::make_shared<Texture>(static_cast<int>(size.x), static_cast<int>(size.y)))
{
}

void RenderTexture::paint(const std::function<void(Renderer&)>& drawing)
{
    // The area grows to take in each new drawing, and `clear` empties it again.
    painted = painted.cover(renderer().drawOnTexture(*texture(), [&] { drawing(renderer()); }));
}

void RenderTexture::clear()
{
    renderer().drawOnTexture(*texture(), [] { renderer().clear(); });
    painted = {};
}

Image RenderTexture::pixels()
{
    Image image;
    renderer().drawOnTexture(*texture(), [&] { image = renderer().readPixels(0, 0, width(), height()); });
    return image;
}

void RenderTexture::save(const std::string& file, std::function<void(bool)> done)
{
    // The pixels are read now and held by the function, so later painting doesn't alter what is
    // saved.
    stage().afterFrame(
        [image = pixels(), file, done = std::move(done)] { done(image.save(folders().writable / file)); });
}

}  // namespace engine
