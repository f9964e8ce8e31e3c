// The engine alone, with an empty scene of 100 x 100 units and an asset folder that the test fills.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "host/headless/HeadlessEngine.h"
#include "tests/support/Printers.h"

namespace engine {

constexpr Pixel kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255}, kBluePixel{0, 0, 255, 255};
constexpr Pixel kWhitePixel{255, 255, 255, 255}, kBlackPixel{0, 0, 0, 255};

/// Collects the error lines logged while it lives.
class ErrorLog {
public:
    ErrorLog();
    ~ErrorLog();

    std::vector<std::string> lines;
};

class EngineTest : public testing::Test {
protected:
    /// There are "red.png", "green.png" and "blue.png", 20 units square, and "flag.png": red over blue, green at right.
    explicit EngineTest(bool decodeSound = false);

    void write(const std::string& name, std::string_view bytes) const;

    /// Copies one of the game's own assets, and returns its bytes.
    std::string borrow(const std::string& name) const;

    void wait(double seconds) { headless.wait(seconds); }
    void tap(Vec2 point);
    static Pixel pixel(int x, int y);

    host::TemporaryFolder assets;
    host::HeadlessEngine headless;
    ErrorLog errors;
    Scene* scene;
};

}  // namespace engine
