// The whole game on the headless engine, started at its main menu. Requests to the host are recorded and do nothing.
// Drive it through `engine::input()` and `wait`.
#pragma once

#include "host/headless/HeadlessEngine.h"

namespace host {

class HeadlessGame : public HeadlessEngine {
public:
    explicit HeadlessGame(const HeadlessOptions& options = {});
    ~HeadlessGame();

    engine::Application& application() const { return app; }

private:
    HeadlessGame(const HeadlessOptions& options, engine::Application& app);

    engine::Application& app;
};

}  // namespace host
