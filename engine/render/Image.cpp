#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/system/Files.h"
#include "engine/system/Handle.h"

namespace engine {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

Image::Image(SDL_Surface& surface) : Image(surface.w, surface.h)
{
    // Paletted pictures have to be drawn rather than converted, and drawn without blending to keep their alpha.
    const Surface target(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, target.get(), nullptr);

    for (Pixel& pixel : pixels)
        if (pixel.alpha != 255)
            for (uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue})
                *channel = (*channel * pixel.alpha + 127) / 255;
}

Image Image::load(const std::filesystem::path& file)
{
    const Surface surface(IMG_Load(file.c_str()));
    if (!surface)
        throw std::runtime_error(IMG_GetError());
    return Image(*surface);
}

std::vector<std::variant<Image, std::string>> Image::loadAll(const std::vector<std::filesystem::path>& files)
{
    static const bool kDecoderReady = IMG_Init(IMG_INIT_PNG) != 0;  // Once, before any thread asks for it.
    (void)kDecoderReady;

    std::vector<std::variant<Image, std::string>> results(files.size());
    if (files.empty())
        return results;
    std::atomic<size_t> next = 0;
    const auto decode = [&] {
        for (size_t file; (file = next++) < files.size();) {
            try {
                results[file] = load(files[file]);
            } catch (const std::runtime_error& error) {
                results[file] = std::string(error.what());
            }
        }
    };
    const size_t helpers = std::min<size_t>(std::max(1U, std::thread::hardware_concurrency()), files.size()) - 1;
    std::vector<std::jthread> threads;
    try {
        for (size_t helper = 0; helper < helpers; ++helper)
            threads.emplace_back(decode);
    } catch (const std::system_error&) {
        // No more threads to be had: those there are, this one among them, do the rest.
    }
    decode();
    return results;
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
