// Pictures from their files: premultiplied exactly, whatever the file's kind, and on the device when first drawn.
#include <SDL_image.h>

#include <cmath>

#include "engine/system/Files.h"
#include "engine/system/Handle.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// Pictures go out through SDL_image and come back through Image::load, so the tests compare the
// engine's decoding with bytes they chose themselves.
struct Decoding : EngineTest {
    /// Writes the surface as other programs write pictures: with straight alpha, or none, or a palette.
    void save(SDL_Surface* made, const std::string& name) const
    {
        // Takes ownership at once, so the surface is freed even when an assertion below returns
        // early. Such a return leaves only save, not the calling test.
        const Surface surface(made);
        ASSERT_TRUE(surface);
        ASSERT_EQ(IMG_SavePNG(surface.get(), (assets.path() / name).c_str()), 0);
    }

    Image load(const std::string& name) const { return Image::load(assets.path() / name); }
};

// The expected pixel for a straight colour, rounded to nearest: (200, 100, 50, 128) gives 100.39,
// 50.20 and 25.10, so (100, 50, 25, 128). Ties cannot occur, because 255 is odd and the quotient
// is never exactly a half.
Pixel premultiplied(int red, int green, int blue, int alpha)
{
    const auto share = [&](int channel) { return static_cast<uint8_t>(std::lround(channel * alpha / 255.0)); };
    return {share(red), share(green), share(blue), static_cast<uint8_t>(alpha)};
}

TEST_F(Decoding, EveryChannelIsMultipliedByItsAlphaAndRounded)
{
    // One pixel for each pair of values: the column is the channel, the row the alpha.
    SDL_Surface* straight = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(straight);
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int channel = 0; channel < 256; ++channel) {
            // Rows are stepped by pitch, which may be larger than 4 * 256 bytes.
            auto* pixel = static_cast<uint8_t*>(straight->pixels) + alpha * straight->pitch + 4 * channel;
            // Green runs against red, and blue at half the pace, so swapped channels would show.
            // RGBA32 means this byte order in memory on any machine.
            const uint8_t bytes[] = {uint8_t(channel), uint8_t(255 - channel), uint8_t(channel / 2), uint8_t(alpha)};
            std::copy(std::begin(bytes), std::end(bytes), pixel);
        }
    save(straight, "straight.png");

    const Image image = load("straight.png");
    ASSERT_EQ(image.width, 256);
    // Every mismatch is counted but only the first is described, or a wrong formula could print up
    // to 65536 failures.
    int wrong = 0;
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int channel = 0; channel < 256; ++channel)
            if (image.at(channel, alpha) != premultiplied(channel, 255 - channel, channel / 2, alpha) && !wrong++)
                ADD_FAILURE() << "channel " << channel << ", alpha " << alpha << ": "
                              << testing::PrintToString(image.at(channel, alpha));
    EXPECT_EQ(wrong, 0);
}

TEST_F(Decoding, PicturesWithoutAlphaOrWithAPaletteLookAsTheyWereDrawn)
{
    SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_TRUE(opaque);
    const uint8_t colours[] = {10, 20, 30, 200, 100, 50};
    // Two pixels of three bytes fill the only row, so padding after them does not matter.
    std::copy(std::begin(colours), std::end(colours), static_cast<uint8_t*>(opaque->pixels));
    save(opaque, "opaque.png");
    const Image fromOpaque = load("opaque.png");
    EXPECT_EQ(fromOpaque.at(0, 0), (Pixel{10, 20, 30, 255}));
    EXPECT_EQ(fromOpaque.at(1, 0), (Pixel{200, 100, 50, 255}));

    SDL_Surface* paletted = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_TRUE(paletted);
    const SDL_Color palette[] = {{200, 100, 50, 128}, {10, 20, 30, 255}};
    SDL_SetPaletteColors(paletted->format->palette, palette, 0, 2);
    // The first pixel stays at index 0, the translucent entry, as SDL clears a new surface.
    static_cast<uint8_t*>(paletted->pixels)[1] = 1;
    save(paletted, "paletted.png");
    const Image fromPaletted = load("paletted.png");
    EXPECT_EQ(fromPaletted.at(0, 0), premultiplied(200, 100, 50, 128));
    EXPECT_EQ(fromPaletted.at(1, 0), (Pixel{10, 20, 30, 255}));
}

// The pictures of a scene's first frame go on the device together, each cut to its ink as if drawn alone; a broken
// one is logged once and not tried again.
TEST_F(Decoding, PicturesDecodedTogetherNeedTheirFilesNoMore)
{
    Image speck(40, 30);
    speck.at(30, 5) = {0, 128, 0, 128};
    ASSERT_TRUE(speck.save(assets.path() / "speck.png"));
    write("torn.png", readFile(assets.path() / "red.png").value().substr(0, 60));
    const std::vector<std::string> files{"flag.png", "speck.png", "red.png", "torn.png"};

    std::vector<std::shared_ptr<Texture>> pictures;
    for (const std::string& file : files)
        pictures.push_back(Texture::named(file));
    int meanwhile = 0;
    Texture::decodeTogether(pictures, [&] { ++meanwhile; });
    EXPECT_EQ(meanwhile, 1);
    // Taking the lines out also empties the log, so the check at the end sees only what came after
    // the first decoding.
    EXPECT_THAT(std::exchange(errors.lines, {}), testing::ElementsAre(testing::HasSubstr("torn.png")));

    // With the files gone, whatever is drawn below must come from the textures held in pictures,
    // and a second try at reading one would be logged.
    for (const std::string& file : files)
        std::filesystem::remove(assets.path() / file);
    Texture::decodeTogether(pictures, [] {});
    scene->add(sprite("red.png"), {.at = {30, 24}});
    scene->add(sprite("speck.png"), {.anchor = {0, 0}});
    scene->add(sprite("flag.png"), {.at = {50, 50}});
    scene->add(sprite("torn.png"), {.at = {80, 80}});
    // Red under the half-clear speck keeps 255 * (1 - 128 / 255) = 127, and the speck adds its
    // premultiplied 128 of green.
    EXPECT_EQ(pixel(30, 24), (Pixel{127, 128, 0, 255}));
    EXPECT_EQ(pixel(31, 24), kRedPixel);
    EXPECT_EQ(pixel(42, 55), kRedPixel);
    EXPECT_EQ(pixel(42, 45), kBluePixel);
    EXPECT_EQ(pixel(57, 55), kGreenPixel);
    EXPECT_EQ(pixel(80, 80), kBlackPixel);
    EXPECT_THAT(errors.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
