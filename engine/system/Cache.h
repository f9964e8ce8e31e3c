#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

/// Things loaded by name: each is loaded once, and kept until a `trim` finds that nobody holds it.
template <class T>
class Cache {
public:
    template <class Load>
    std::shared_ptr<T> get(const std::string& name, Load load)
    {
        auto found = entries.find(name);
        if (found == entries.end())
            found = entries.emplace(name, load()).first;
        return found->second;
    }

    void trim()
    {
        std::erase_if(entries, [](const auto& entry) { return entry.second.use_count() <= 1; });
    }

private:
    std::map<std::string, std::shared_ptr<T>> entries;
};

}  // namespace engine
