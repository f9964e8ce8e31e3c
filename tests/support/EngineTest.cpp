/*
 * Sets up the engine with a small scene and a temporary asset folder, and catches what it logs.
 * The constructor paints the test pictures into the folder and then makes an empty scene the
 * running one, so that a test can add nodes to `scene` at once. `ErrorLog` redirects the SDL log
 * into its `lines` for as long as it lives.
 */
#include "tests/support/EngineTest.h"

namespace engine {

namespace {

// There is one place for the saved function, so only one `ErrorLog` may live at a time.
SDL_LogOutputFunction usualOutput = nullptr;

Image square(const std::function<Pixel(int column, int row)>& colour)
{
    Image image(20, 20);
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 20; ++column)
            image.at(column, row) = colour(column, row);
    return image;
}

}  // namespace

ErrorLog::ErrorLog()
{
    SDL_LogGetOutputFunction(&usualOutput, nullptr);
    // SDL takes a plain function, so the lambda captures nothing and gets the log through the user
    // data pointer. The log must therefore stay where it is until its destructor runs.
    SDL_LogSetOutputFunction(
        [](void* log, int, SDL_LogPriority, const char* line) { static_cast<ErrorLog*>(log)->lines.push_back(line); },
        this);
}

ErrorLog::~ErrorLog()
{
    SDL_LogSetOutputFunction(usualOutput, nullptr);
}

EngineTest::EngineTest(bool decodeSound)
    : headless({.assets = assets.path(), .decodeSound = decodeSound, .frame = {100, 100}})
{
    for (const auto& [name, colour] :
         {std::pair{"red.png", kRedPixel}, {"green.png", kGreenPixel}, {"blue.png", kBluePixel}})
        EXPECT_TRUE(square([colour = colour](int, int) { return colour; }).save(assets.path() / name));
    const auto flag = [](int column, int row) {
        return column >= 15 ? kGreenPixel : row < 10 ? kRedPixel : kBluePixel;
    };
    EXPECT_TRUE(square(flag).save(assets.path() / "flag.png"));

    stage().replace(std::make_shared<Scene>("first"));
    // The scene change has to be finished before `runningScene` is asked, or `scene` would not
    // point to the new scene.
    stage().settle();
    scene = stage().runningScene();
}

void EngineTest::write(const std::string& name, std::string_view bytes) const
{
    ASSERT_TRUE(replaceFile(assets.path() / name, bytes));
}

std::string EngineTest::borrow(const std::string& name) const
{
    const std::string bytes = readFile(findAssetFolder() / name).value();
    write(name, bytes);
    return bytes;
}

void EngineTest::tap(Vec2 point)
{
    input().touchDown(0, point);
    input().touchUp(0, point);
}

Pixel EngineTest::pixel(int x, int y)
{
    // Images count rows from the top and the scene counts y from the bottom: y = 0 is row 99.
    return stage().capture().at(x, 99 - y);
}

}  // namespace engine
