#include "Classes/common/Routes.h"

#include "Classes/shell/LevelScreen.h"
#include "Classes/shell/MainScreen.h"

namespace game::routes {

Ref<Scene> mainMenu()
{
    return MainScreen::createScene();
}

Ref<Scene> levelMap()
{
    return LevelScreen::createScene();
}

Ref<Scene> learningHub()
{
    return LevelScreen::createScene();
}

}  // namespace game::routes
