// The one sprite renderer. It gathers quads of the same texture and blending and draws them at once: a quad joins an
// earlier batch of its kind when nothing gathered since lies under it, since then the order makes no difference.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

enum class BlendFactor { Zero, One, OneMinusSourceAlpha };

/// Colours are premultiplied, so the default lays a picture over what is there.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

struct Paint {
    Colour tint{};
    float opacity = 1;
    Blend blend{};
};

class Renderer {
public:
    using Drawing = std::function<void()>;

    Renderer();
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// Clears the window, then runs `drawing` with `designSize` stretched over `frame`, a box of the window's pixels.
    void drawOnWindow(const Rect& frame, Vec2 designSize, const Drawing& drawing);

    /// Builds the shaders, if need be, and draws a speck both ways of blending on the window, counting no batch: a
    /// driver that makes its shaders' machine code at the first draw can do it all before the first frame, while
    /// other threads decode its pictures.
    void warmUp();

    /// Runs `drawing` into the texture, one pixel to the unit from the bottom left corner. Returns the box that it
    /// drew into, or may have.
    Rect drawOnTexture(Texture& texture, const Drawing& drawing);

    // The rest is for use within a drawing.

    /// Draws `part` of the texture, which is measured in the space that `transform` maps from.
    void draw(const std::shared_ptr<Texture>& texture, const Rect& part, const Transform& transform,
              const Paint& paint);
    void fill(const Rect& box, const Paint& paint);
    void clear();

    /// Runs `drawing` with nothing showing outside the box.
    void clip(const Rect& box, const Drawing& drawing);

    /// A custom command: runs once everything before it has been drawn.
    void command(const std::function<void()>& function);

    /// Pixels of the target, measured from its bottom left corner. Call it from a command.
    Image readPixels(int x, int y, int width, int height) const;

    /// How many batches have been drawn so far.
    size_t drawCalls() const { return batches; }

private:
    struct Vertex {
        Vec2 position, texel;
        Pixel colour;
    };

    struct Batch {
        std::shared_ptr<Texture> texture;
        Blend blend;
        Rect bounds;  ///< Around its quads, in the target's units.
        std::vector<Vertex> vertices;
    };

    struct Target {
        unsigned framebuffer = 0;
        Rect viewport;
        Vec2 size;
        Rect visible;
    };

    void useProgram();
    void drawOn(const Target& next, const Drawing& drawing);
    void bindTarget() const;
    void flush();
    Batch& batchFor(const std::shared_ptr<Texture>& texture, const Blend& blend, const Rect& box);

    unsigned program = 0;
    std::shared_ptr<Texture> white;
    Target target;
    Rect inked;  ///< Where the drawing into the current texture has reached.

    std::vector<Batch> gathered;  ///< In drawing order.
    size_t batches = 0;
};

Renderer& renderer();

}  // namespace engine
