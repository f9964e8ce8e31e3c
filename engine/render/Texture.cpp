#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <span>
#include <utility>

#include "engine/system/Files.h"
#include "engine/system/Journal.h"
#include "engine/system/Library.h"

namespace engine {

namespace {

constexpr uint32_t kLargestSide = 4096;

Vec2 readPngSize(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("no such file");
    std::array<char, 24> header{};
    in.read(header.data(), header.size());

    const auto number = [&](size_t offset) {
        uint32_t value = 0;
        for (char byte : std::span(header).subspan(offset, 4))
            value = value << 8 | static_cast<uint8_t>(byte);
        return value;
    };
    const uint32_t width = number(16), height = number(20);
    if (!in || std::string_view(header.data(), 4) != "\x89PNG" || std::max(width, height) > kLargestSide)
        throw std::runtime_error("not a PNG picture that can be drawn");
    return {width, height};
}

/// Columns and rows, the ends excluded.
struct Ink {
    int left, top, right, bottom;
};

Ink findInk(const Image& image)
{
    const auto hasInk = [](const Pixel& pixel) { return pixel.alpha != 0; };
    Ink ink{image.width, image.height, 0, 0};
    for (int row = 0; row < image.height; ++row) {
        const std::span line(&image.at(0, row), image.width);
        const auto first = std::find_if(line.begin(), line.end(), hasInk);
        if (first == line.end())
            continue;
        const auto last = std::find_if(line.rbegin(), line.rend(), hasInk);

        // One clear pixel is kept all round, for smooth edges.
        ink.left = std::min<int>(ink.left, std::max<int>(0, first - line.begin() - 1));
        ink.right = std::max<int>(ink.right, std::min<int>(image.width, line.rend() - last + 1));
        ink.top = std::min(ink.top, std::max(0, row - 1));
        ink.bottom = std::min(image.height, row + 2);
    }
    return ink;
}

constexpr int kTile = 64;

/// Runs of tiles of the inked box, row by row, that have ink in them or at their edges: a tile's edge is drawn smoothly
/// only where its neighbour's first pixels are drawn too. Measured from the picture's bottom left corner. Empty when
/// too few tiles are clear to be worth it.
std::vector<Rect> findInkedParts(const Image& image, const Ink& ink)
{
    const int width = ink.right - ink.left, height = ink.bottom - ink.top;
    const int columns = (width + kTile - 1) / kTile, rows = (height + kTile - 1) / kTile;
    const auto inked = [&](int column, int row) {
        const int left = ink.left + std::max(0, column * kTile - 1);
        const int right = ink.left + std::min(width, (column + 1) * kTile + 1);
        const int top = ink.top + std::max(0, row * kTile - 1);
        const int bottom = ink.top + std::min(height, (row + 1) * kTile + 1);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (image.at(x, y).alpha != 0)
                    return true;
        return false;
    };
    std::vector<Rect> parts;
    int clear = 0;
    for (int row = 0; row < rows; ++row) {
        const int top = ink.top + row * kTile, bottom = ink.top + std::min(height, (row + 1) * kTile);
        for (int column = 0; column < columns;) {
            if (!inked(column, row)) {
                ++clear;
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && inked(column, row))
                ++column;
            const int left = ink.left + first * kTile, right = ink.left + std::min(width, column * kTile);
            parts.push_back({static_cast<float>(left), static_cast<float>(image.height - bottom),
                             static_cast<float>(right - left), static_cast<float>(bottom - top)});
        }
    }
    constexpr int kWorthItInTenths = 3;
    return clear * 10 >= columns * rows * kWorthItInTenths ? parts : std::vector<Rect>{};
}

}  // namespace

std::shared_ptr<Texture> Texture::named(const std::string& file)
{
    return library().pictures.get(file, [&] { return std::make_shared<Texture>(file); });
}

Texture::Texture(std::string name) : file(std::move(name))
{
    try {
        fullSize = readPngSize(folders().assets / file);
        awaitsDecoding = true;
        ++namedAwaiting;
    } catch (const std::runtime_error& error) {
        journal().noteMissing(file, error.what());
    }
}

Texture::Texture(const Image& image) : fullSize(image.width, image.height)
{
    upload(image);
}

Texture::Texture(int width, int height) : fullSize(width, height)
{
    allocate(width, height, Image(width, height).pixels.data());
    onDevice.area = Rect::of(fullSize);
}

Texture::~Texture()
{
    glDeleteTextures(1, &onDevice.id);
}

void Texture::decodeTogether(const std::vector<std::shared_ptr<Texture>>& pictures)
{
    std::vector<Texture*> waiting;
    std::vector<std::filesystem::path> files;
    for (const std::shared_ptr<Texture>& picture : pictures)
        if (picture && std::exchange(picture->awaitsDecoding, false)) {
            waiting.push_back(picture.get());
            files.push_back(folders().assets / picture->file);
        }
    auto decoded = Image::loadAll(files);
    for (size_t picture = 0; picture < waiting.size(); ++picture) {
        if (const auto* image = std::get_if<Image>(&decoded[picture]))
            waiting[picture]->upload(*image);
        else
            journal().noteMissing(waiting[picture]->file, std::get<std::string>(decoded[picture]));
    }
}

const Texture::Stored& Texture::stored()
{
    if (std::exchange(awaitsDecoding, false)) {
        try {
            upload(Image::load(folders().assets / file));
        } catch (const std::runtime_error& error) {
            journal().noteMissing(file, error.what());
        }
    }
    return onDevice;
}

void Texture::upload(const Image& image)
{
    if (image.pixels.empty())
        return;
    const Ink ink = findInk(image);
    const int width = ink.right - ink.left, height = ink.bottom - ink.top;
    if (width <= 0)
        return;

    if (width == image.width) {
        allocate(width, height, &image.at(0, ink.top));
    } else {
        Image cropped(width, height);
        for (int row = 0; row < height; ++row)
            std::copy_n(&image.at(ink.left, ink.top + row), width, &cropped.at(0, row));
        allocate(width, height, cropped.pixels.data());
    }
    onDevice.area = Transform::shift({ink.left, image.height - ink.bottom})(Rect::of({width, height}));
    onDevice.opaque = std::ranges::all_of(image.pixels, [](const Pixel& pixel) { return pixel.alpha == 255; });
    if (!onDevice.opaque)
        onDevice.inkedParts = findInkedParts(image, ink);
}

void Texture::allocate(int width, int height, const Pixel* pixels)
{
    glGenTextures(1, &onDevice.id);
    glBindTexture(GL_TEXTURE_2D, onDevice.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine
