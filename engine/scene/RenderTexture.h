// A sprite whose picture is painted at run time. It starts clear, and what is painted into it shows upright.
//
//     page->paint([&](Renderer& renderer) { tip->visit(renderer); });
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Vec2 size);

    /// Draws over what is there, at once. Its bottom left corner is the origin, with one pixel to the unit.
    void paint(const std::function<void(Renderer&)>& drawing);
    void clear();

    Image pixels();

    /// Writes a PNG into the writable folder after the current frame, then tells whether that worked.
    void save(const std::string& file, std::function<void(bool saved)> done);

private:
    /// Only the part that has been painted on is drawn: a clear page costs nothing.
    Rect shownPart() const override { return painted; }

    Rect painted;
};

inline Ref<RenderTexture> renderTexture(Vec2 size)
{
    return std::make_shared<RenderTexture>(size);
}

}  // namespace engine
