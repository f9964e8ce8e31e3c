/*
 * Turns quads into OpenGL ES 2 triangles, gathered in batches that share a texture and a way of
 * blending. draw() cuts a quad to what the texture has stored, works out device coordinates on the
 * processor and adds the vertices to a batch; flush() sends the batches in order. Whatever
 * switches the target or reaches OpenGL directly flushes first, so that gathered quads land where
 * they were meant to. drawOn() sets a target for the length of one drawing and then puts the
 * previous one back, which lets clips and texture drawings nest.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

enum Attribute : GLuint { kPosition, kTexel, kColour };

// Overwrites what is there. flush() turns blending off for it, and draw() picks it for opaque
// pictures at full opacity under the default blend.
constexpr Blend kReplace{BlendFactor::One, BlendFactor::Zero};

constexpr const char* kVertexShader = R"(
    attribute vec2 position, texel;
    attribute vec4 colour;
    varying vec2 at;
    varying vec4 tint;
    void main() { gl_Position = vec4(position, 0.0, 1.0); at = texel; tint = colour; })";

// Medium precision can't tell the texels of a large atlas apart.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform highp sampler2D picture;
    varying vec2 at;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, at) * tint; })";

GLuint buildProgram()
{
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    // Locations take effect at linking, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColour, "colour");
    glLinkProgram(program);

    // Compiling isn't checked by itself: a shader that failed makes the linking fail too.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("No working OpenGL ES 2 (the shaders don't compile): update the graphics driver.");
    return program;
}

GLenum glFactor(BlendFactor factor)
{
    return factor == BlendFactor::Zero ? GL_ZERO : factor == BlendFactor::One ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
}

// Colour and alpha shrink alike, as premultiplied blending needs: a tint of 255, 128, 0 at opacity
// 0.5 gives 128, 64, 0 with alpha 128. Opacity above 1 counts as 1, so nothing overflows a byte;
// draw() has turned away zero and less.
Pixel premultiplied(const Paint& paint)
{
    const auto share = [&](uint8_t value) { return static_cast<uint8_t>(value * std::min(paint.opacity, 1.f) + .5f); };
    return {share(paint.tint.red), share(paint.tint.green), share(paint.tint.blue), share(255)};
}

}  // namespace

Renderer::Renderer()
{
    glDisable(GL_DITHER);

    // One opaque white pixel, which fill() stretches: plain boxes go through draw() and batch like
    // pictures, coloured by their tint.
    Image dot(1, 1);
    dot.at(0, 0) = {255, 255, 255, 255};
    white = std::make_shared<Texture>(dot);
}

Renderer::~Renderer()
{
    // Still 0 if nothing was ever drawn, which OpenGL ignores.
    glDeleteProgram(program);
}

void Renderer::drawOnWindow(const Rect& frame, Vec2 designSize, const Drawing& drawing)
{
    drawOn({0, frame, designSize, Rect::of(designSize)}, [&] {
        // The whole design is visible, so bindTarget() has switched the scissor off, and glClear
        // takes no notice of the viewport: the window around the frame turns black too.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        drawing();
    });
}

// Built at the first drawing rather than with the renderer, so that the warming up does it beside the decoding.
void Renderer::useProgram()
{
    program = buildProgram();
    // Stays in use from here on, since flush() sets neither the program nor the enabled arrays.
    glUseProgram(program);
    for (GLuint attribute : {kPosition, kTexel, kColour})
        glEnableVertexAttribArray(attribute);
}

void Renderer::warmUp()
{
    const size_t counted = batches;
    drawOnWindow({0, 0, 1, 1}, {1, 1}, [this] {
        fill({0, 0, 1, 1}, {});
        // Full opacity becomes kReplace and half doesn't, so the two fills land in separate
        // batches, one drawn with blending off and one with it on.
        fill({0, 0, 1, 1}, {.opacity = 0.5F});
    });
    batches = counted;
}

Rect Renderer::drawOnTexture(Texture& texture, const Drawing& drawing)
{
    // Must come before the new framebuffer is bound, or the outer drawing's quads would end up in
    // the texture.
    flush();
    // Set aside so that a texture drawn within another's drawing reports only its own box, and the
    // outer one goes on with its own.
    const Rect outerInk = std::exchange(inked, {});
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.stored().id, 0);
    const Rect whole = Rect::of(texture.size());
    drawOn({framebuffer, whole, texture.size(), whole}, drawing);
    glDeleteFramebuffers(1, &framebuffer);
    return std::exchange(inked, outerInk);
}

void Renderer::clip(const Rect& box, const Drawing& drawing)
{
    // Nested clips can only shrink the visible box. Once nothing is left of it the drawing isn't
    // run at all, and neither are the commands in it.
    Target clipped = target;
    clipped.visible = target.visible.overlap(box);
    if (clipped.visible.hasArea())
        drawOn(clipped, drawing);
}

void Renderer::drawOn(const Target& next, const Drawing& drawing)
{
    if (!program)
        useProgram();
    flush();
    const Target previous = std::exchange(target, next);
    bindTarget();
    drawing();
    // These quads were laid out for this target and its scissor, so they go out before the
    // previous one returns.
    flush();
    target = previous;
    bindTarget();
}

// Textures keep their top row first, like picture files, so everything is drawn into them upside down.
void Renderer::bindTarget() const
{
    const Rect& port = target.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(port.x, port.y, port.width, port.height);
    if (target.visible == Rect::of(target.size)) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Scale pixelsPerUnit{port.width / target.size.x, port.height / target.size.y};
    const Rect box = Transform::placing({port.x, port.y}, 0, pixelsPerUnit)(target.visible);
    // Scissor boxes are measured from the framebuffer's bottom. In a texture 100 high, a box from
    // 10 to 40 lies upside down, so its scissor starts at 100 - 40 = 60.
    const float bottom = target.framebuffer ? port.height - box.top() : box.y;
    glEnable(GL_SCISSOR_TEST);
    glScissor(std::lround(box.x), std::lround(bottom), std::lround(box.width), std::lround(box.height));
}

void Renderer::draw(const std::shared_ptr<Texture>& texture, const Rect& part, const Transform& transform,
                    const Paint& paint)
{
    // Comes before stored(), so that a picture out of sight isn't decoded.
    if (paint.opacity <= 0 || !transform(part).overlap(target.visible).hasArea())
        return;
    const Texture::Stored& stored = texture->stored();
    const Rect quad = part.overlap(stored.area);
    if (!quad.hasArea())
        return;
    // Takes in the whole quad, clear parts included, which is why drawOnTexture() may report more
    // than was really inked.
    inked = inked.cover(transform(quad).overlap(target.visible));

    const Blend blend = stored.opaque && paint.opacity >= 1 && paint.blend == Blend{} ? kReplace : paint.blend;
    const float upwards = target.framebuffer ? -1 : 1;
    // Maps the target's units to -1..1. On a window 0 goes to -1 and the full height to 1; in a
    // texture upwards is -1, which swaps the two.
    const Transform toDevice =
        Transform::placing({-1, -upwards}, 0, {2 / target.size.x, 2 * upwards / target.size.y}) * transform;
    const Pixel colour = premultiplied(paint);
    const auto corner = [&](float x, float y) {
        const Rect& area = stored.area;
        // The top row was uploaded first, so texel row 0 is the area's top: with an area from 10
        // to 60, y = 60 gives 0 and y = 10 gives 1.
        return Vertex{toDevice(Vec2{x, y}), {(x - area.x) / area.width, (area.top() - y) / area.height}, colour};
    };
    const auto addQuad = [&](const Rect& box) {
        const Rect placed = transform(box);
        Batch& batch = batchFor(texture, blend, placed);
        batch.bounds = batch.bounds.cover(placed);
        const Vertex a = corner(box.x, box.y), b = corner(box.right(), box.y);
        const Vertex c = corner(box.right(), box.top()), d = corner(box.x, box.top());
        batch.vertices.insert(batch.vertices.end(), {a, b, c, a, c, d});
    };
    if (stored.inkedParts.empty())
        addQuad(quad);
    // The parts don't overlap one another, so no pixel is blended twice.
    for (const Rect& inked : stored.inkedParts)
        if (const Rect box = quad.overlap(inked); box.hasArea())
            addQuad(box);
}

void Renderer::fill(const Rect& box, const Paint& paint)
{
    draw(white, {0, 0, 1, 1}, Transform::placing({box.x, box.y}, 0, {box.width, box.height}), paint);
}

void Renderer::clear()
{
    // glClear acts at once, so quads gathered earlier would otherwise appear on top of the
    // clearing. Within a clip it clears only the visible box.
    flush();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::command(const std::function<void()>& function)
{
    // Nothing is bound anew afterwards: a function that changes the framebuffer, program or
    // scissor has to put them back.
    flush();
    function();
}

Image Renderer::readPixels(int x, int y, int width, int height) const
{
    Image image(width, height);
    const Rect& port = target.viewport;
    // In a texture 100 high, 30 rows from y = 10 start at 100 - 10 - 30 = 60, since it is stored
    // upside down.
    const float bottom = target.framebuffer ? port.height - y - height : port.y + y;
    glReadPixels(port.x + x, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL hands over the lowest row first. In a texture that is already the picture's top; from
    // the window the rows have to be swapped.
    if (!target.framebuffer)
        for (int row = 0; row < height / 2; ++row)
            std::swap_ranges(&image.at(0, row), &image.at(0, row) + width, &image.at(0, height - 1 - row));
    return image;
}

// Walks back from the last batch while the quad may pass under what was gathered after it. The box is taken a unit
// wider all round, so that no pixel at the edge of two quads changes its order.
Renderer::Batch& Renderer::batchFor(const std::shared_ptr<Texture>& texture, const Blend& blend, const Rect& box)
{
    constexpr size_t kLookBack = 16;  // Enough for a list of items made of several pictures each.
    const Rect margin{box.x - 1, box.y - 1, box.width + 2, box.height + 2};
    for (size_t back = 1; back <= std::min(kLookBack, gathered.size()); ++back) {
        Batch& batch = gathered[gathered.size() - back];
        if (batch.texture == texture && batch.blend == blend)
            return batch;
        // Tested after the match, since a quad may well lie over its own kind: it is drawn after
        // those already in the batch.
        if (batch.bounds.intersects(margin))
            break;
    }
    // The reference holds only until the next batch is added, which may move them all.
    return gathered.emplace_back(Batch{texture, blend, {}, {}});
}

void Renderer::flush()
{
    for (const Batch& batch : gathered) {
        if (batch.blend == kReplace)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
        glBlendFunc(glFactor(batch.blend.source), glFactor(batch.blend.destination));
        // The batch has kept the texture alive since draw(), which has also had it decoded.
        glBindTexture(GL_TEXTURE_2D, batch.texture->stored().id);
        const std::vector<Vertex>& vertices = batch.vertices;
        // The pointers lead straight into the batch's memory, so no vertex buffer may be bound.
        // There is always a first vertex, as addQuad fills a batch as soon as it gets it.
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
        glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].texel);
        glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].colour);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        ++batches;
    }
    gathered.clear();
}

}  // namespace engine
