// The application object: starts the game, and pauses it while it is in the background.
#pragma once

#include "engine/system/Application.h"

namespace game {

class AppDelegate : public engine::Application {
public:
    bool onStart() override;
    void onBackground() override;
    void onForeground() override;
    engine::SurfaceAttributes surfaceAttributes() const override;
};

}  // namespace game
