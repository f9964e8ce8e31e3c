// The ways back. The shell defines them, so that an activity need not know the screen that opened it.
#pragma once

#include "Classes/common/Toolkit.h"

namespace game::routes {

using Route = Ref<Scene> (*)();

Ref<Scene> mainMenu();
Ref<Scene> levelMap();
Ref<Scene> learningHub();

}  // namespace game::routes
