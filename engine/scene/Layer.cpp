/*
 * Makes a node window-sized, anchored centrally but positioned by its corner.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer()
{
    setSize(windowSize());
    setAnchor({.5, .5});
    positionByCorner();
}

}  // namespace engine
