/*
 * Loads a JSON object of numbers into a map on construction, answers from that map, and writes it
 * back on `flush`. One mutex guards the map and both flags.
 */
#include "engine/system/Store.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace engine {

Store::Store(std::filesystem::path path) : file(std::move(path))
{
    const auto bytes = readFile(file);
    if (!bytes)
        return;
    // Conversion throws from the same family as parsing, so valid JSON that isn't an object of
    // numbers also leaves the map empty.
    try {
        values = nlohmann::json::parse(*bytes).get<decltype(values)>();
    } catch (const nlohmann::json::exception&) {
        logError("%s is damaged: starting from defaults", file.c_str());
    }
}

std::optional<double> Store::find(const std::string& key) const
{
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Store::set(const std::string& key, double value)
{
    const std::lock_guard lock(mutex);
    const auto [entry, isNew] = values.try_emplace(key, value);
    // `try_emplace` leaves an existing value alone, so the old one can still be compared here:
    // setting 1 over 1 marks no change.
    changed |= isNew || entry->second != value;
    entry->second = value;
}

void Store::flush()
{
    const std::lock_guard lock(mutex);
    if (!changed)
        return;
    // On failure `changed` stays set, so the next flush tries again.
    if (replaceFile(file, nlohmann::json(values).dump(2)))
        changed = false;
    else if (!std::exchange(failureLogged, true))
        logError("Can't write %s: nothing will be remembered", file.c_str());
}

}  // namespace engine
