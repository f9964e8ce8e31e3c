/*
 * Looks up a host's function by name, notes the call in the journal, then runs it.
 */
#include "engine/system/HostMethods.h"

#include "engine/system/Journal.h"

namespace engine {

bool HostMethods::call(const std::string& name) const
{
    const auto found = methods.find(name);
    if (found == methods.end())
        return false;
    // Noted first, so the host hears of the call before anything the method itself sets off.
    journal().note(Event::Kind::Host, name);
    found->second();
    return true;
}

}  // namespace engine
