// A window with a current OpenGL ES 2 context. It must outlive the engine that draws into it.
#pragma once

#include <SDL.h>

#include "engine/system/Application.h"
#include "engine/system/Handle.h"

namespace engine {

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag(flag), running(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    ~Subsystem();

    explicit operator bool() const { return running; }

private:
    Uint32 flag;
    bool running;
};

class Window {
public:
    /// Throws std::runtime_error with a line that tells the user what to do.
    Window(const char* title, int width, int height, Uint32 flags, const SurfaceAttributes& surface);

    SDL_Window* handle() const { return window.get(); }

private:
    Subsystem video{SDL_INIT_VIDEO};
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<void, SDL_GL_DeleteContext> context;
};

}  // namespace engine
