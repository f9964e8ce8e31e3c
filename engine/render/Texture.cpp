/*
 * Takes a picture's size from its PNG header at once and puts off the decoding until stored() or
 * decodeTogether() asks for it. Both then go the same way: Image::load(), prepare(), which cuts
 * the pixels to their ink and touches no shared state, and upload(), which calls OpenGL and so
 * stays on the drawing thread. awaitsDecoding is cleared before the attempt, so a file is decoded
 * once at most, and a broken one is logged and stays empty.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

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
    // A PNG starts with 8 bytes of signature, then the length and type of its IHDR chunk, 4 each,
    // then width and height at 16 and 20.
    std::array<char, 24> header{};
    in.read(header.data(), header.size());

    // Highest byte first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640. The cast keeps a byte above 127
    // from spreading its sign over the rest.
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
    // Starts inside out, so a picture without ink ends with a negative width, by which prepare()
    // knows it.
    Ink ink{image.width, image.height, 0, 0};
    for (int row = 0; row < image.height; ++row) {
        const std::span line(&image.at(0, row), image.width);
        const auto first = std::find_if(line.begin(), line.end(), hasInk);
        if (first == line.end())
            continue;
        const auto last = std::find_if(line.rbegin(), line.rend(), hasInk);

        // One clear pixel is kept all round, for smooth edges.
        ink.left = std::min<int>(ink.left, std::max<int>(0, first - line.begin() - 1));
        // Ink in columns 10 to 20 gives left 9 and right 22, the end excluded: columns 9 to 21 are
        // kept.
        ink.right = std::max<int>(ink.right, std::min<int>(image.width, line.rend() - last + 1));
        ink.top = std::min(ink.top, std::max(0, row - 1));
        // Rows are walked downwards, so the last one with ink decides.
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
    // Rounded up: 130 pixels make 3 tiles, the last only 2 wide.
    const int columns = (width + kTile - 1) / kTile, rows = (height + kTile - 1) / kTile;
    const auto inked = [&](int column, int row) {
        // Looks one pixel beyond the tile on each side, within the inked box: column 1 covers 63
        // to 128 rather than 64 to 127.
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
            // Turns rows counted from the top into a height from the bottom: in a picture 200
            // high, rows 10 to 74 lie at y = 126.
            parts.push_back({static_cast<float>(left), static_cast<float>(image.height - bottom),
                             static_cast<float>(right - left), static_cast<float>(bottom - top)});
        }
    }
    constexpr int kWorthItInTenths = 3;
    // Of 20 tiles, 6 clear ones are enough and 5 are not. With an empty list, draw() makes one
    // quad of the whole area.
    return clear * 10 >= columns * rows * kWorthItInTenths ? parts : std::vector<Rect>{};
}

}  // namespace

std::shared_ptr<Texture> Texture::named(const std::string& file)
{
    return library().pictures.get(file, [&] { return std::make_shared<Texture>(file); });
}

Texture::Texture(std::string name) : file(std::move(name))
{
    // On failure awaitsDecoding stays false, so stored() returns an empty layout without trying
    // the file again.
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
    upload(prepare(image));
}

Texture::Texture(int width, int height) : fullSize(width, height)
{
    // The fresh image is all zeros, hence clear; a null pointer would leave the contents
    // undefined.
    allocate(width, height, Image(width, height).pixels.data());
    onDevice.area = Rect::of(fullSize);
}

Texture::~Texture()
{
    // A picture that was never uploaded has id 0, which OpenGL ignores.
    glDeleteTextures(1, &onDevice.id);
}

// The drawing thread only puts the pictures on the device, each as soon as a helper has it ready.
void Texture::decodeTogether(const std::vector<std::shared_ptr<Texture>>& pictures,
                             const std::function<void()>& meanwhile)
{
    std::vector<Texture*> waiting;
    std::vector<std::filesystem::path> files;
    // The flag is cleared as a picture is taken, so one that is listed twice is queued once.
    for (const std::shared_ptr<Texture>& picture : pictures)
        if (picture && std::exchange(picture->awaitsDecoding, false)) {
            waiting.push_back(picture.get());
            files.push_back(folders().assets / picture->file);
        }

    std::vector<std::variant<Prepared, std::string>> results(waiting.size());
    std::vector<size_t> ready;
    std::mutex mutex;
    std::condition_variable readied;
    std::atomic<size_t> next = 0;
    const auto decode = [&] {
        // The atomic counter gives each index to one thread only; a thread that draws one past the
        // end is done.
        for (size_t picture; (picture = next++) < waiting.size();) {
            std::variant<Prepared, std::string> result;
            try {
                result = prepare(Image::load(files[picture]));
            } catch (const std::runtime_error& error) {
                // The message travels as the result, so that the journal is written by the drawing
                // thread.
                result = std::string(error.what());
            }
            // Taken only to hand over the result, so the decoding itself runs side by side.
            const std::lock_guard lock(mutex);
            results[picture] = std::move(result);
            ready.push_back(picture);
            readied.notify_one();
        }
    };

    // The number of cores may be reported as 0, which counts as 1. With 8 cores and 3 pictures, 3
    // helpers start; with no pictures, none.
    const size_t wanted = std::min<size_t>(std::max(1U, std::thread::hardware_concurrency()), waiting.size());
    // Declared after everything that decode() uses, so it is destroyed first: the threads are
    // joined before their shared state goes.
    std::vector<std::jthread> helpers;
    try {
        while (helpers.size() < wanted)
            helpers.emplace_back(decode);
    } catch (const std::system_error&) {
        // No more threads to be had: those there are do it all.
    }
    // Without helpers everything is decoded here, and the waits below find it ready.
    if (helpers.empty())
        decode();
    if (meanwhile)
        meanwhile();
    // Every picture turns up in ready exactly once, failed or not, so counting them ends the loop.
    for (size_t placed = 0; placed < waiting.size(); ++placed) {
        std::unique_lock lock(mutex);
        readied.wait(lock, [&] { return !ready.empty(); });
        const size_t picture = ready.back();
        ready.pop_back();
        auto result = std::move(results[picture]);
        // Released before the upload, so that helpers needn't wait for the device.
        lock.unlock();
        if (auto* prepared = std::get_if<Prepared>(&result))
            waiting[picture]->upload(std::move(*prepared));
        else
            journal().noteMissing(waiting[picture]->file, std::get<std::string>(result));
    }
}

const Texture::Stored& Texture::stored()
{
    if (std::exchange(awaitsDecoding, false)) {
        try {
            upload(prepare(Image::load(folders().assets / file)));
        } catch (const std::runtime_error& error) {
            journal().noteMissing(file, error.what());
        }
    }
    return onDevice;
}

Texture::Prepared Texture::prepare(Image image)
{
    if (image.pixels.empty())
        return {};
    const Ink ink = findInk(image);
    const int width = ink.right - ink.left, height = ink.bottom - ink.top;
    // The width is enough to test: any ink at all makes both sides positive.
    if (width <= 0)
        return {};

    Prepared prepared;
    prepared.layout.area = Transform::shift({ink.left, image.height - ink.bottom})(Rect::of({width, height}));
    prepared.layout.opaque = std::ranges::all_of(image.pixels, [](const Pixel& pixel) { return pixel.alpha == 255; });
    // Has to come before the cut below, since the ink is measured in the uncut picture. An opaque
    // picture has no clear tiles to look for.
    if (!prepared.layout.opaque)
        prepared.layout.inkedParts = findInkedParts(image, ink);

    // Cut in place, since the picture is gone once it is on the device: each row moves towards the front.
    for (int row = 0; row < height; ++row)
        std::memmove(&image.pixels[static_cast<size_t>(row) * width], &image.at(ink.left, ink.top + row),
                     width * sizeof(Pixel));
    // The rows now lie packed at the front. None has overwritten one still to be moved, as a row's
    // new place is never behind its old one.
    image.pixels.resize(static_cast<size_t>(width) * height);
    // Changed only now, because at() needed the old width to find the rows.
    image.width = width;
    image.height = height;
    prepared.ink = std::move(image);
    return prepared;
}

void Texture::upload(Prepared prepared)
{
    // Nothing has ink: the id stays 0 and the area empty.
    if (prepared.ink.pixels.empty())
        return;
    allocate(prepared.ink.width, prepared.ink.height, prepared.ink.pixels.data());
    // allocate() has put the new id in onDevice, which the next line overwrites, so it is carried
    // over.
    prepared.layout.id = onDevice.id;
    onDevice = std::move(prepared.layout);
}

void Texture::allocate(int width, int height, const Pixel* pixels)
{
    glGenTextures(1, &onDevice.id);
    glBindTexture(GL_TEXTURE_2D, onDevice.id);
    // OpenGL ES 2 samples sizes that are no powers of two only without mipmaps and with clamped
    // edges; the default filter would want mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine
