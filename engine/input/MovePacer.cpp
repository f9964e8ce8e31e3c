/*
 * Holds back moves and lifts per finger and releases a finger's move before its lift.
 */
#include "engine/input/MovePacer.h"

#include "engine/input/Input.h"

namespace engine {

void MovePacer::down(int finger, Vec2 point)
{
    // A new press drops the unsent move, but sends a waiting lift first, so that the former touch
    // ends before the next begins.
    waiting.erase(finger);
    deliver(finger);
    input().touchDown(finger, point);
}

void MovePacer::up(int finger, Vec2 point)
{
    lifted[finger] = point;
}

void MovePacer::deliver()
{
    while (!waiting.empty())
        deliver(waiting.begin()->first);
    while (!lifted.empty())
        deliver(lifted.begin()->first);
}

void MovePacer::deliver(int finger)
{
    if (const auto move = waiting.extract(finger))
        input().touchMove(finger, move.mapped());
    if (const auto lift = lifted.extract(finger))
        input().touchUp(finger, lift.mapped());
}

}  // namespace engine
