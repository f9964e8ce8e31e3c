// What a game gives its host: the surface that it wants, and handlers for its life cycle.
#pragma once

namespace engine {

/// Bits per channel, and samples per pixel (0 for no multisampling).
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 0, stencil = 0;
    int samples = 0;
};

class Application {
public:
    virtual ~Application() = default;

    /// Called once, when the surface and the engine are ready.
    virtual bool onStart() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;

    /// Asked before the surface is made.
    virtual SurfaceAttributes surfaceAttributes() const = 0;
};

}  // namespace engine
