// A picture on the graphics device.
//
// A picture file gives its size at once but is decoded when first drawn, and only the part with ink in it is kept: what
// a scene never shows costs nothing, and clear margins cost neither memory nor drawing time. Neither do the clear
// middles of frames and line drawings, which are drawn only where they have ink.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class Texture {
public:
    /// The asset of that name, shared with all its other users. A missing or broken one is logged and draws nothing.
    static std::shared_ptr<Texture> named(const std::string& file);

    /// Decodes those of the pictures that await it, side by side on helper threads: a new scene's first frame needs
    /// many at once. Each goes on the device as soon as it is ready; `meanwhile` runs on this thread before the first.
    static void decodeTogether(const std::vector<std::shared_ptr<Texture>>& pictures,
                               const std::function<void()>& meanwhile = {});

    /// Goes up whenever a picture is named that awaits decoding.
    static unsigned long awaitingCount() { return namedAwaiting; }

    explicit Texture(std::string file);
    explicit Texture(const Image& image);

    /// A clear texture to draw into.
    Texture(int width, int height);

    Texture(const Texture&) = delete;
    ~Texture();

    const std::string& name() const { return file; }
    Vec2 size() const { return fullSize; }

    struct Stored {
        unsigned id = 0;
        Rect area;  ///< The part of the picture that is on the device, from its bottom left corner.
        bool opaque = false;
        /// Where a mostly clear picture, such as a frame, has its ink, measured like the area; empty when that is
        /// everywhere. What lies outside them is clear and need not be drawn.
        std::vector<Rect> inkedParts;
    };

    const Stored& stored();

private:
    /// What goes on the device: the inked part of a picture, and where it lies.
    struct Prepared {
        Image ink;  ///< Empty when nothing has ink.
        Stored layout;
    };

    /// Cuts a picture to its ink and measures it, on any thread.
    static Prepared prepare(Image image);
    void upload(Prepared prepared);
    void allocate(int width, int height, const Pixel* pixels);

    static inline unsigned long namedAwaiting = 0;

    std::string file;
    Vec2 fullSize;
    bool awaitsDecoding = false;
    Stored onDevice;
};

}  // namespace engine
