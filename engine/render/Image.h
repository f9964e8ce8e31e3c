// Pixels in memory, top row first, with premultiplied alpha.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/render/Geometry.h"

struct SDL_Surface;

namespace engine {

struct Pixel {
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}
    explicit Image(SDL_Surface& surface);

    /// Throws std::runtime_error if the file is no whole PNG.
    static Image load(const std::filesystem::path& file);

    /// Writes a PNG with alpha. False on failure, which leaves an earlier file as it was.
    [[nodiscard]] bool save(const std::filesystem::path& file) const;

    Pixel& at(int column, int row) { return pixels[static_cast<size_t>(row) * width + column]; }
    const Pixel& at(int column, int row) const { return pixels[static_cast<size_t>(row) * width + column]; }
};

}  // namespace engine
