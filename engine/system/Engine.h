// Owns the engine's services. A host makes one, over a current GL context; while it lives, everybody reaches the
// services through `stage()`, `audio()`, `store()` and the other functions declared beside their classes.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/system/Chance.h"
#include "engine/system/Files.h"
#include "engine/system/HostMethods.h"
#include "engine/system/Journal.h"
#include "engine/system/Library.h"
#include "engine/system/Store.h"

namespace engine {

struct EngineSettings {
    Folders folders;
    std::optional<uint32_t> seed;  ///< None: the system's randomness.
    bool useAudioDevice = true;
};

class Engine {
public:
    explicit Engine(const EngineSettings& settings);

private:
    struct Current {
        explicit Current(Engine* engine);
        ~Current();
    };

    friend const Folders& folders();
    friend Journal& journal();
    friend HostMethods& hostMethods();
    friend Chance& chance();
    friend Store& store();
    friend Audio& audio();
    friend Renderer& renderer();
    friend Library& library();
    friend Input& input();
    friend Stage& stage();

    // Each may use those above it, also while it is destroyed.
    Current current{this};
    Folders folders;
    Journal journal;
    HostMethods hostMethods;
    Chance chance;
    Store store;
    Audio audio;
    Renderer renderer;
    Library library;
    Input input;
    Stage stage;
};

}  // namespace engine
