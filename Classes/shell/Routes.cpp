/*
 * Forwards each route to its screen's `createScene`, so that callers can name a destination
 * without including that screen's header.
 */
#include "Classes/common/Routes.h"

#include "Classes/learning/Play_Main.h"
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
    return Play_Main::createScene();
}

}  // namespace game::routes
