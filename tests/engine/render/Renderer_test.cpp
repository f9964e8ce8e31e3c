/*
 * Checks what reaches the screen and how many draw calls it takes. A test adds sprites, labels,
 * particles or render textures to the scene, then reads single pixels, a whole capture, or the
 * change in the renderer's draw-call counter. The stage is 100 by 100 units with y upwards, while
 * an Image counts its rows from the top, so expected points have to be converted between the two.
 */
#include "engine/render/Font.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/ProgressPicture.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct Drawing : EngineTest {
    // Draws the stage once and takes the difference, as the renderer's counter runs on from frame
    // to frame.
    static size_t drawCalls()
    {
        const size_t before = renderer().drawCalls();
        stage().draw();
        return renderer().drawCalls() - before;
    }
};

TEST_F(Drawing, ASpriteIsUprightAndCanBeFlippedTintedAndFaded)
{
    Sprite* flag = scene->add(sprite("flag.png"), {.at = {50, 50}});
    EXPECT_EQ(pixel(42, 55), kRedPixel);
    EXPECT_EQ(pixel(42, 45), kBluePixel);
    flag->flipHorizontally();
    EXPECT_EQ(pixel(42, 55), kGreenPixel);
    flag->setTint(kGrey);
    flag->setOpacity(128);
    // Tint and opacity multiply: opacity alone would leave 128 of the green, and about 83 is left
    // once the grey has darkened it too.
    EXPECT_NEAR(pixel(42, 55).green, 83, 1);
}

TEST_F(Drawing, InkKeepsItsPlaceInAMostlyClearPicture)
{
    Image image(40, 30);
    // Row 5 from the top of 30 is y = 30 - 1 - 5 = 24 from the bottom, and the sprite's corner is
    // at the origin, so the ink must land on (30, 24) and not on its neighbour.
    image.at(30, 5) = {0, 128, 0, 128};
    ASSERT_TRUE(image.save(assets.path() / "speck.png"));
    scene->add(sprite("red.png"), {.at = {30, 24}});
    scene->add(sprite("speck.png"), {.anchor = {0, 0}});
    EXPECT_EQ(pixel(30, 24), (Pixel{127, 128, 0, 255}));
    EXPECT_EQ(pixel(31, 24), kRedPixel);
}

// A frame with a clear middle and two blue blocks in it: only the parts with ink are drawn, each where it belongs,
// also when the picture is turned.
TEST_F(Drawing, AMostlyClearPictureDrawsItsInkAndNothingElse)
{
    Image frame(600, 600);
    for (int row = 0; row < 600; ++row)
        for (int column = 0; column < 600; ++column) {
            // Blocks 23 pixels wide. At a sixth of the size, the one round column 300, row 200 is
            // seen at about (50, 66), and the one round column 400, row 300 at about (66, 50).
            const bool inBlock = (std::abs(column - 300) < 12 && std::abs(row - 200) < 12) ||
                                 (std::abs(column - 400) < 12 && std::abs(row - 300) < 12);
            if (inBlock)
                frame.at(column, row) = kBluePixel;
            else if (std::min({row, column, 599 - row, 599 - column}) < 18)
                frame.at(column, row) = kGreenPixel;
        }
    ASSERT_TRUE(frame.save(assets.path() / "frame.png"));
    // A red ground over the whole stage, so that clear parts show red and not black.
    scene->add(sprite("red.png"), {.at = {50, 50}, .scale = 5});
    Sprite* picture = scene->add(sprite("frame.png"), {.anchor = {0, 0}, .scale = 1.0F / 6});
    EXPECT_EQ(pixel(1, 1), kGreenPixel);
    EXPECT_EQ(pixel(98, 50), kGreenPixel);
    EXPECT_EQ(pixel(25, 25), kRedPixel);
    EXPECT_EQ(pixel(50, 66), kBluePixel);
    EXPECT_EQ(pixel(66, 50), kBluePixel);
    EXPECT_EQ(pixel(50, 50), kRedPixel);

    // A clockwise quarter turn about the corner, moved up by 100, takes (x, y) to (y, 100 - x):
    // the block at (50, 66) goes to (66, 50), and the other from (66, 50) to (50, 34).
    picture->setRotation(90);
    picture->setPosition({0, 100});
    EXPECT_EQ(pixel(1, 1), kGreenPixel);
    EXPECT_EQ(pixel(25, 75), kRedPixel);
    EXPECT_EQ(pixel(66, 50), kBluePixel);
    EXPECT_EQ(pixel(50, 33), kBluePixel);
}

TEST_F(Drawing, TheDesignIsStretchedOverAnyFrame)
{
    stage().setFrame({10, 0, 50, 100});
    scene->add(sprite("red.png"), {.at = {90, 90}});
    const Image frame = stage().capture();
    // The sprite covers 80 to 100 both ways. Halved in width only, that is columns 40 to 49 and
    // rows 0 to 19, counted from the frame's own left edge and top.
    EXPECT_EQ(frame.at(49, 0), kRedPixel);
    EXPECT_EQ(frame.at(40, 19), kRedPixel);
    EXPECT_EQ(frame.at(39, 19), kBlackPixel);
}

TEST_F(Drawing, AProgressPictureIsUncoveredNotStretched)
{
    scene->add(progressPicture("flag.png", Fill::Upwards), {.at = {10, 10}})->run(progressTo(1, 100));
    scene->add(progressPicture("flag.png", Fill::Rightwards), {.at = {50, 10}})->setPercent(50);
    // Both stand at half after this. A squeezed flag would show red at (5, 8) and green at (48,
    // 15); uncovering leaves each colour in its place.
    wait(0.5);
    EXPECT_EQ(pixel(5, 8), kBluePixel);
    EXPECT_EQ(pixel(5, 12), kBlackPixel);
    EXPECT_EQ(pixel(48, 15), kRedPixel);
    EXPECT_EQ(pixel(52, 15), kBlackPixel);
}

TEST_F(Drawing, SpritesOfOnePictureAreOneBatchAndUnseenOnesCostNothing)
{
    // Hidden, fully faded, scaled to nothing, and outside the stage. The blue ones alternate with
    // reds, so a single blue drawn would add a batch.
    const std::vector<engine::Setup> unseen{{.visible = false}, {.opacity = 0}, {.scale = 0}, {.at = {-50, 0}}};
    for (const auto& setup : unseen) {
        scene->add(sprite("red.png"), {.at = {50, 50}});
        scene->add(sprite("blue.png"), setup);
    }
    EXPECT_EQ(drawCalls(), 1u);

    // A page that nothing has been painted on, or that has been cleared, is clear too.
    RenderTexture* page = scene->add(renderTexture({100, 100}), {.at = {50, 50}});
    EXPECT_EQ(drawCalls(), 1u);
    Sprite dot("green.png");
    page->paint([&](Renderer& renderer) { dot.visit(renderer); });
    EXPECT_EQ(drawCalls(), 2u);
    page->clear();
    EXPECT_EQ(drawCalls(), 1u);
}

// Like the items of a list: each a red picture under a blue one. The reds go in one batch and the blues in another,
// but a red that lies over a blue stays after it.
TEST_F(Drawing, APictureJoinsAnEarlierBatchOnlyIfNothingSinceLiesUnderIt)
{
    // The items are 30 units apart and 20 high, so they do not overlap and a later red can be
    // drawn before an earlier blue.
    for (const float y : {15, 45, 75}) {
        scene->add(sprite("red.png"), {.at = {30, y}});
        scene->add(sprite("blue.png"), {.at = {30, y}, .scale = 0.5});
    }
    EXPECT_EQ(drawCalls(), 2u);
    EXPECT_EQ(pixel(30, 75), kBluePixel);
    EXPECT_EQ(pixel(22, 75), kRedPixel);

    // Lies on the blue at the same place, so joining the first red batch would hide it; it needs a
    // third.
    scene->add(sprite("red.png"), {.at = {30, 45}, .scale = 0.25});
    EXPECT_EQ(drawCalls(), 3u);
    EXPECT_EQ(pixel(30, 45), kRedPixel);
    EXPECT_EQ(pixel(30, 15), kBluePixel);
}

TEST_F(Drawing, ARenderTextureKeepsPaintErasesAndSavesUpright)
{
    RenderTexture* page = scene->add(renderTexture({100, 100}), {.at = {50, 50}});
    Sprite flag("flag.png"), eraser("red.png");
    flag.setPosition({10, 10});
    eraser.setPosition({25, 10});
    // Adds nothing of its own and scales what is there by one minus its alpha, so an opaque eraser
    // leaves the page clear.
    eraser.setBlend({BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha});
    page->paint([&](Renderer& renderer) {
        flag.visit(renderer);
        // Runs in its turn between the two sprites: the flag's green at x = 17 is still there,
        // before the eraser, which covers x from 15 to 35, removes it.
        renderer.command([&] { EXPECT_EQ(renderer.readPixels(17, 15, 1, 1).at(0, 0), kGreenPixel); });
        eraser.visit(renderer);
    });
    EXPECT_EQ(pixel(5, 15), kRedPixel);
    EXPECT_EQ(pixel(17, 15), kBlackPixel);

    // A later stroke elsewhere shows beside the first.
    Sprite dot("green.png");
    dot.setPosition({85, 85});
    page->paint([&](Renderer& renderer) { dot.visit(renderer); });
    EXPECT_EQ(pixel(85, 85), kGreenPixel);
    EXPECT_EQ(pixel(5, 15), kRedPixel);

    std::vector<bool> results;
    // The second folder does not exist, so that save must report false and not stay silent.
    for (const char* file : {"page.png", "no folder/page.png"})
        page->save(file, [&](bool saved) { results.push_back(saved); });
    wait(0);
    EXPECT_THAT(results, testing::ElementsAre(true, false));
    const Image saved = Image::load(folders().writable / "page.png");
    EXPECT_EQ(saved.at(5, 95), kBluePixel);
    EXPECT_EQ(saved.at(50, 50), Pixel{});
}

TEST_F(Drawing, TextWrapsAtSpacesAndHasItsOutlineAroundIt)
{
    borrow("ariblk.ttf");
    const auto font = Font::named("ariblk.ttf", 20);
    // Four letters fit and five do not, so the long word is broken in half. The empty line between
    // the two breaks is kept.
    EXPECT_THAT(font->wrap("oo oo oo\n\noooooooo", font->measure("oo oo") + 2),
                testing::ElementsAre("oo oo", "oo", "", "oooo", "oooo"));

    scene->add(label("l", {"ariblk.ttf", 60, {255, 0, 0}, 6, {0, 0, 255}, {100, 100}}), {.at = {50, 50}});
    std::vector<Pixel> across;
    const Image frame = stage().capture();
    // Collects runs of pure red or blue and passes over the mixed pixels at the edges, so one
    // stroke of the letter reads as outline, fill, outline.
    for (int x = 0; x < 100; ++x)
        if (const Pixel p = frame.at(x, 50); p == kRedPixel || p == kBluePixel)
            if (across.empty() || across.back() != p)
                across.push_back(p);
    EXPECT_THAT(across, testing::ElementsAre(kBluePixel, kRedPixel, kBluePixel));
}

TEST_F(Drawing, BurstsAndTrailsStopByThemselvesAndRingsGoOn)
{
    for (const char* file :
         {"comp_star.plist", "star_tails.plist", "Ring_Hint.plist", "particle_star.png", "particle_ring.png"})
        borrow(file);
    const auto start = [this](const char* file) { return scene->add(particles(file), {.at = {50, 50}}); };
    Particles *burst = start("comp_star.plist"), *trail = start("star_tails.plist"), *ring = start("Ring_Hint.plist");
    wait(0.1);
    EXPECT_TRUE(burst->count() && trail->count() && ring->count());
    // Three emitters have two pictures between them, and those that share one go in one batch.
    EXPECT_EQ(drawCalls(), 2u);
    wait(5);
    EXPECT_EQ(burst->count() + trail->count(), 0u);
    EXPECT_GT(ring->count(), 0u);
    EXPECT_EQ(drawCalls(), 1u);
}

}  // namespace
}  // namespace engine
