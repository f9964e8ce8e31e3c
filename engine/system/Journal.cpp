/*
 * Passes events to the host's `onEvent`, if one is set.
 */
#include "engine/system/Journal.h"

#include "engine/system/Log.h"

namespace engine {

void Journal::note(Event::Kind kind, const std::string& name) const
{
    if (onEvent)
        onEvent({kind, name});
}

void Journal::noteMissing(const std::string& name, const std::string& reason)
{
    // `insert` gives false for a name already in the set, so a repeat neither logs nor reaches the
    // host.
    if (!logged.insert(name).second)
        return;
    logError("Skipping \"%s\": %s", name.c_str(), reason.c_str());
    note(Event::Kind::Missing, name);
}

}  // namespace engine
