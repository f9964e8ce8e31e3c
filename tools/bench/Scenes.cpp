/*
 * Builds the table that the bench walks through, pairing each scene's name with a function that
 * creates it. Listing a scene creates nothing; that happens when the bench calls `build`. Order
 * and names both matter to the bench: it seeds its touches by position, takes the entry at index 2
 * for its star bursts, and recognises by name the menus it must not touch.
 */
#include "tools/bench/Scenes.h"

#include "Classes/learning/ABCD_Play.h"
#include "Classes/learning/Color_Learn.h"
#include "Classes/learning/Painting_view.h"
#include "Classes/learning/Play_Main.h"
#include "Classes/learning/Shape_Learn.h"
#include "Classes/mother/Juice_View.h"
#include "Classes/mother/Makeup_View.h"
#include "Classes/mother/Mom_Checkup.h"
#include "Classes/mother/Mom_Food.h"
#include "Classes/mother/Packing_View.h"
#include "Classes/mother/Spa_View.h"
#include "Classes/mother/invitation_Card.h"
#include "Classes/newborn/Babby_Bath.h"
#include "Classes/newborn/Baby_CareHome.h"
#include "Classes/newborn/Baby_Check.h"
#include "Classes/newborn/Baby_Food.h"
#include "Classes/nursery/Baby_Dressup.h"
#include "Classes/nursery/Cardle_Decoration.h"
#include "Classes/nursery/Sleep_View.h"
#include "Classes/nursery/Toy_Makeing.h"
#include "Classes/nursery/Toy_Play.h"
#include "Classes/shell/LevelScreen.h"
#include "Classes/shell/MainScreen.h"

namespace bench {

namespace {

// The lambda captures nothing, as the scene's class is fixed by the template argument. An entry
// can therefore be built again and again, once in each pass through the story.
template <class SceneClass>
SceneEntry entry(std::string name)
{
    return {std::move(name), [] { return SceneClass::createScene(); }};
}

}  // namespace

const std::vector<SceneEntry>& storyScenes()
{
    using namespace game;
    // Filled on the first call and kept until the program ends, so callers may hold references to
    // the entries.
    static const std::vector<SceneEntry> scenes{
        entry<MainScreen>("MainScreen"),
        entry<LevelScreen>("LevelScreen"),
        entry<Spa_View>("Spa_View"),
        entry<Makeup_View>("Makeup_View"),
        entry<Mom_Food>("Mom_Food"),
        entry<Juice_View>("Juice_View"),
        entry<invitation_Card>("invitation_Card"),
        entry<Packing_View>("Packing_View"),
        entry<Mom_Checkup>("Mom_Checkup"),
        entry<Baby_Check>("Baby_Check"),
        entry<Cardle_Decoration>("Cardle_Decoration"),
        entry<Baby_CareHome>("Baby_CareHome"),
        entry<Baby_Food>("Baby_Food"),
        entry<Babby_Bath>("Babby_Bath"),
        entry<Toy_Play>("Toy_Play"),
        entry<Baby_Dressup>("Baby_Dressup"),
        entry<Toy_Makeing>("Toy_Makeing"),
        entry<Play_Main>("Play_Main"),
        entry<ABCD_Play>("ABCD_Play"),
        entry<Color_Learn>("Color_Learn"),
        entry<Shape_Learn>("Shape_Learn"),
        entry<Painting_view>("Painting_view"),
        entry<Sleep_View>("Sleep_View"),
    };
    return scenes;
}

}  // namespace bench
