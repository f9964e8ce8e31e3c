/*
 * Brings up SDL's video, a window and an OpenGL ES 2 context in that order, each needing the one
 * before. The members are destroyed in reverse, so the context goes first and the subsystem last.
 */
#include "engine/system/Window.h"

#include <stdexcept>
#include <string>

#include "engine/system/Log.h"

namespace engine {

Subsystem::~Subsystem()
{
    // SDL counts the starts of a subsystem, so one that failed to start must not be given back:
    // that would take away another holder's.
    if (running)
        SDL_QuitSubSystem(flag);
    // Zero asks for the mask of all running subsystems, so SDL as a whole shuts down when none is
    // left, whichever object goes last.
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

Window::Window(const char* title, int width, int height, Uint32 flags, const SurfaceAttributes& surface)
{
    if (!video) {
        logDebug("No video driver: %s", SDL_GetError());  // What SDL tried is for --verbose; the user needs a desktop.
        throw std::runtime_error("No display to show the game on: start it from a desktop session.");
    }

    // SDL reads these attributes while it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.samples);

    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags | SDL_WINDOW_OPENGL));
    // Without a window the context stays null too, so the one check below catches either failure.
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        throw std::runtime_error(std::string("No OpenGL ES 2 (") + SDL_GetError() +
                                 "): install libgles2, libegl1 and libgl1-mesa-dri.");

    SDL_StopTextInput();  // SDL starts with it on, which would raise an on-screen keyboard.
}

}  // namespace engine
