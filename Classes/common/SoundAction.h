// An action that plays a sound effect when it starts and stops it when it ends, so that a sequence can both play a clip
// and wait for it.
#pragma once

#include "Classes/common/Toolkit.h"

namespace game {

class SoundAction : public TimedAction {
public:
    SoundAction(std::string fileName, double seconds) : TimedAction(seconds), fileName(std::move(fileName)) {}

    static std::unique_ptr<SoundAction> create(std::string fileName, double seconds);

    const std::string& getFileName() const { return fileName; }

    /// Of the effect started last; 0 before the first start.
    SoundId getID() const { return soundId; }

    std::unique_ptr<SoundAction> copy() const { return create(fileName, duration()); }
    std::unique_ptr<SoundAction> reverse() const { return copy(); }

private:
    void onStart() override;
    void onStop() override;

    std::string fileName;
    SoundId soundId = 0;
};

}  // namespace game
