/*
 * Gives the stage one ring sprite as its marks, hidden until `show` gets a position, and withdraws
 * it on destruction.
 */
#include "host/desktop/FingerMark.h"

#include "engine/scene/Stage.h"

namespace host {

using namespace engine;

FingerMark::FingerMark() : ring(sprite("host_finger.png"))
{
    ring->setVisible(false);
    stage().setMarks(ring);
}

FingerMark::~FingerMark()
{
    stage().setMarks(nullptr);
}

void FingerMark::show(std::optional<Vec2> at)
{
    ring->setVisible(at.has_value());
    if (at)
        ring->setPosition(*at);
}

}  // namespace host
