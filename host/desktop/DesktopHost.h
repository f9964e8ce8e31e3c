// The game in a window: starts it, feeds it input, paces its frames and answers its requests.
#pragma once

#include "engine/system/Engine.h"
#include "engine/system/Window.h"
#include "host/desktop/FingerMark.h"
#include "host/desktop/Pointers.h"

namespace host {

class DesktopHost {
public:
    /// Throws std::runtime_error with a line that tells the user what to do.
    explicit DesktopHost(bool fullscreen);
    ~DesktopHost();

    /// Until the player quits.
    void run();

private:
    void fitFrame();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setInBackground(bool inBackground);
    void toggleFullscreen();

    engine::Application& app;
    engine::Folders folders;
    engine::Window window;
    engine::Engine services;
    Pointers pointers;
    std::optional<FingerMark> fingerMark;  ///< Made once the engine can load pictures.
    bool quitting = false;
};

}  // namespace host
