/*
 * Runs the game in an SDL window on the desktop. The constructor opens the window, makes the
 * engine's services over its GL context and starts the app; `run` then repeats events, touches,
 * one step and one picture until `quitting` is set. `handle` sorts events into window changes,
 * text and keys, and passes each on to `pointers` as well. The app is told of going to the
 * background and coming back, and `stage().isPaused()` tells the loop whether to wait or to poll.
 */
#include "host/desktop/DesktopHost.h"

#include <chrono>
#include <thread>
#include <utility>

#include "Classes/shell/NativeEntry.h"
#include "engine/system/Log.h"
#include "host/desktop/Album.h"
#include "host/desktop/Dialogs.h"

namespace host {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRoomForTitleBar = 48;

std::filesystem::path dataFolder()
{
    // SDL allocates the string and leaves freeing it to the caller; the handle does so after the
    // returned path has copied it.
    const Handle<char, SDL_free> folder(SDL_GetPrefPath(nullptr, "two-little-stars"));
    return folder ? folder.get() : "/dev/null";  // Nothing can be written there, and the game plays on without.
}

// Left to itself, SDL would fall back on a driver that shows nothing. The user's own SDL_VIDEODRIVER still wins.
void allowOnlyRealDisplays()
{
    // With both variables set the list is "x11,wayland,kmsdrm", in order of preference; with
    // neither, only "kmsdrm" is left.
    std::string drivers = std::getenv("DISPLAY") ? "x11," : "";
    drivers += std::getenv("WAYLAND_DISPLAY") ? "wayland,kmsdrm" : "kmsdrm";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

Window openWindow(bool fullscreen, const SurfaceAttributes& surface)
{
    allowOnlyRealDisplays();
    // Keeps SDL from sending mouse events for touches as well, which would report one finger
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // The display's bounds can be read only while video runs. `Window` starts it once more for
    // itself before this one ends, so SDL's count keeps it running.
    const Subsystem video(SDL_INIT_VIDEO);
    // This size stands if the bounds can't be read.
    SDL_Rect screen{0, 0, 768, 1024};
    SDL_GetDisplayUsableBounds(0, &screen);
    const Rect frame = largestFrame({screen.w, screen.h - kRoomForTitleBar});
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return Window("Two Little Stars", frame.width, frame.height, flags, surface);
}

}  // namespace

DesktopHost::DesktopHost(bool fullscreen)
    : app(game::nativeEntry()),
      folders{findAssetFolder(), dataFolder()},
      window(openWindow(fullscreen, app.surfaceAttributes())),
      // The first picture goes up before the audio device is opened, which may take long when there is none.
      services({.folders = folders, .seed = std::nullopt, .useAudioDevice = false})
{
    SDL_SetWindowMinimumSize(window.handle(), 192, 256);
    SDL_GL_SetSwapInterval(1);
    // Quitting only sets a flag, so the frame in progress is finished before the loop in `run`
    // ends.
    offerDialogs(picturesFolder(), [this] { quitting = true; });
    // Gives the stage its frame and `pointers` the window's size before the game starts.
    fitFrame();
    fingerMark.emplace();
    app.onStart();
}

DesktopHost::~DesktopHost()
{
    // A destructor's body runs before the members are destroyed, so the engine's services still
    // exist while the game exits.
    game::nativeExit();
}

void DesktopHost::run()
{
    // Rounded up to the clock's ticks, so a frame isn't scheduled sooner than the stage's
    // interval.
    const auto interval = std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(stage().frameInterval()));
    Clock::time_point lastFrame = Clock::now(), due = lastFrame;
    bool shownFirstPicture = false;
    while (!quitting) {
        SDL_Event event;
        // While paused, the loop sleeps inside SDL until an event comes. The state is asked for
        // again before each event, so one that resumes the stage switches the loop back to
        // polling, and the frame goes on once the queue is empty.
        while (!quitting && (stage().isPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
            handle(event);
        pointers.deliver();
        fingerMark->show(pointers.secondFingerAt());

        const Clock::time_point now = Clock::now();
        // `std::exchange` hands back the previous frame's time and stores this one, so a step
        // covers all the time since then, sleep included.
        stage().step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        stage().draw();
        SDL_GL_SwapWindow(window.handle());
        if (!shownFirstPicture) {
            // The benchmark waits for these words.
            logDebug("First picture on the screen");
            shownFirstPicture = true;
            audio().openDevice();
        }

        // Vsync may be off, or faster than we want. A late frame is not made up for.
        due = std::max(due + interval, Clock::now());
        // With an interval of 16 ms and the last frame due at 100, a frame finished at 110 waits
        // until 116. One finished at 130 doesn't wait, and the next is due at 146, not in a burst
        // to catch up.
        std::this_thread::sleep_until(due);
    }
}

// Drawing is measured in pixels and the mouse in points, of which a dense screen has fewer.
void DesktopHost::fitFrame()
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.handle(), &width, &height);
    stage().setFrame(largestFrame({width, height}));
    SDL_GetWindowSize(window.handle(), &width, &height);
    pointers.setWindowSize({width, height});
}

void DesktopHost::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: quitting = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_TEXTINPUT: input().typeText(event.text.text); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    }
    // Outside the switch, so `pointers` also sees the events that were handled above.
    pointers.handle(event);
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: fitFrame(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym;
    // Back counts when the key is released. Erasing and new lines act on the press and so repeat
    // while the key is held, but F11 ignores repeats, which would flip the window to and fro.
    if (event.state == SDL_RELEASED)
        input().releaseKey(key == SDLK_ESCAPE || key == SDLK_AC_BACK ? Key::Back : Key::Other);
    else if (key == SDLK_BACKSPACE)
        input().eraseCharacter();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        input().typeText("\n");
    else if (key == SDLK_F11 && !event.repeat)
        toggleFullscreen();
}

void DesktopHost::setInBackground(bool inBackground)
{
    // One change can bring several events, such as minimized and hidden. Once the app has paused
    // or resumed the stage, the later ones end here and the app isn't told twice.
    if (inBackground == stage().isPaused())
        return;
    logDebug("%s", inBackground ? "In the background" : "In the foreground");
    if (inBackground)
        app.onBackground();
    else
        app.onForeground();
}

void DesktopHost::toggleFullscreen()
{
    // SDL's desktop fullscreen flag includes this bit, so the test holds for both kinds of
    // fullscreen.
    const bool isFull = SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.handle(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace host
