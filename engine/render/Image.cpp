#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "engine/system/Files.h"
#include "engine/system/Handle.h"

namespace engine {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

namespace {

/// Each colour channel times alpha / 255, rounded: without a division, yet exact for every pair of bytes.
void premultiply(std::vector<Pixel>& pixels)
{
    const auto times = [](unsigned channel, unsigned alpha) {
        const unsigned product = channel * alpha + 127;
        return static_cast<uint8_t>((product + 1 + (product >> 8)) >> 8);
    };
    for (Pixel& pixel : pixels) {
        pixel.red = times(pixel.red, pixel.alpha);
        pixel.green = times(pixel.green, pixel.alpha);
        pixel.blue = times(pixel.blue, pixel.alpha);
    }
}

Image loadThroughSurface(const std::filesystem::path& file)
{
    static const bool kDecoderReady = IMG_Init(IMG_INIT_PNG) != 0;  // Once, whichever thread asks first.
    (void)kDecoderReady;
    const Surface surface(IMG_Load(file.c_str()));
    if (!surface)
        throw std::runtime_error(IMG_GetError());
    return Image(*surface);
}

}  // namespace

Image::Image(SDL_Surface& surface) : Image(surface.w, surface.h)
{
    // Paletted pictures have to be drawn rather than converted, and drawn without blending to keep their alpha.
    const Surface target(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, target.get(), nullptr);
    premultiply(pixels);
}

// Pictures of one byte a channel, as all of ours are, are decoded straight into place; those with a palette or with
// two bytes a channel go through a surface, which converts them.
Image Image::load(const std::filesystem::path& file)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, file.c_str()) == 0)
        throw std::runtime_error(png.message);
    if ((png.format & (PNG_FORMAT_FLAG_COLORMAP | PNG_FORMAT_FLAG_LINEAR)) != 0) {
        png_image_free(&png);
        return loadThroughSurface(file);
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0)  // Frees it either way.
        throw std::runtime_error(png.message);
    premultiply(image.pixels);
    return image;
}

bool Image::save(const std::filesystem::path& file) const
{
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight)
        if (pixel.alpha != 0)
            for (uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue})
                *channel = std::min(255, (*channel * 255 + pixel.alpha / 2) / pixel.alpha);
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32));

    // Encoded in memory, because the encoder does not report a failed write. Noise grows a little when compressed.
    std::string png(5 * pixels.size() + 1024, '\0');
    const Handle<SDL_RWops, SDL_RWclose> out(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    if (!surface || IMG_SavePNG_RW(surface.get(), out.get(), 0) != 0)
        return false;
    png.resize(SDL_RWtell(out.get()));
    return replaceFile(file, png);
}

}  // namespace engine
