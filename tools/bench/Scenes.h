// Every scene of the game, in the order of the story, with a way to build it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Stage.h"

namespace bench {

struct SceneEntry {
    std::string name;
    std::function<engine::Ref<engine::Scene>()> build;
};

/// The menu, the map, and every activity and game after them.
const std::vector<SceneEntry>& storyScenes();

}  // namespace bench
