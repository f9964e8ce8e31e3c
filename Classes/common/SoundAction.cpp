/*
 * Starting the action plays its clip and keeps the sound's id, with which stopping the action
 * silences that playback.
 */
#include "Classes/common/SoundAction.h"

namespace game {

std::unique_ptr<SoundAction> SoundAction::create(std::string fileName, double seconds)
{
    return std::make_unique<SoundAction>(std::move(fileName), seconds);
}

void SoundAction::onStart()
{
    TimedAction::onStart();
    soundId = audio().play(fileName);
}

void SoundAction::onStop()
{
    audio().stop(soundId);
}

}  // namespace game
