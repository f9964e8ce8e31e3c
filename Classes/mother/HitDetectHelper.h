// Tells whether a point of a sprite is on its ink, rather than merely inside its box: the sprite is drawn into a target
// of one pixel, placed so that the point lands on it, and that pixel is read back at once.
#pragma once

#include "Classes/common/Toolkit.h"

namespace game {

class HitDetectHelper {
public:
    /// `point` is in the sprite's own space. Rotation and skew don't count; the sprite must be at scale 1.
    static bool hitTest(Sprite* sprite, Vec2 point);

    /// Whether the sprite's ink lies under a point of the window, at the sprite's scale.
    static bool isDrawnAt(Sprite& sprite, Vec2 windowPoint);

    /// Frees the target that all tests share. Call it before the graphics device goes.
    static void release();

    /// Reads one pixel of whatever is being drawn on, when its turn to be drawn comes.
    class HitDetectHelperNode : public Node {
    public:
        explicit HitDetectHelperNode(Vec2 point) : pixelPoint(point) {}
        static Ref<HitDetectHelperNode> create(Vec2 point);

        void reset();

        /// Red, green, blue or alpha, for 0 to 3. A misuse is logged and answered with 0.
        uint8_t getPixelValue(size_t index) const;

    private:
        void draw(Renderer& renderer, const Transform&) override;
        void readPixel(const Renderer& renderer);

        std::array<uint8_t, 4> pixelBuffer{};
        bool pixelRead = false;
        Vec2 pixelPoint;
    };

private:
    static inline Ref<RenderTexture> _sharedRenderTexture;
    static inline Ref<HitDetectHelperNode> _helperNode;
};

}  // namespace game
