/*
 * Sets up the stage, the remembered flags, the sound and the first scene at launch, and pauses and
 * resumes stage and audio together as the app leaves and returns.
 */
#include "Classes/shell/AppDelegate.h"

#include "Classes/common/GameState.h"
#include "Classes/common/Routes.h"

namespace game {

SurfaceAttributes AppDelegate::surfaceAttributes() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool AppDelegate::onStart()
{
    const Vec2 frame = stage().frameSize();
    stage().setFrameInterval(1.0 / 60);
    // The shape follows the frame: 1080 by 1920 gives 768 by 1024, and an exactly square frame
    // gives 1024 by 1024.
    stage().setDesignSize({frame.x < frame.y ? 768 : 1024, frame.x > frame.y ? 768 : 1024});

    for (int n = 1; n <= 4; ++n)
        remember(numbered("isDrop%d", n), false);
    remember("Lock1", true);
    forgetDressupChoices();

    applyMuteFlags();
    startGameMusic();
    stage().replace(routes::mainMenu());
    return true;
}

void AppDelegate::onBackground()
{
    stage().setPaused(true);
    audio().setPaused(true);
}

void AppDelegate::onForeground()
{
    stage().setPaused(false);
    audio().setPaused(false);
}

}  // namespace game
