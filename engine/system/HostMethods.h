// What the host offers to the game, by name.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class HostMethods {
public:
    void offer(const std::string& name, std::function<void()> method) { methods[name] = std::move(method); }

    /// False, and nothing happens, if the host has no such method.
    bool call(const std::string& name) const;

private:
    std::map<std::string, std::function<void()>> methods;
};

HostMethods& hostMethods();

}  // namespace engine
