// Tells the host what the game plays, asks for and fails to find.
#pragma once

#include <functional>
#include <set>
#include <string>

namespace engine {

struct Event {
    enum class Kind { Sound, Music, Host, Missing };
    Kind kind;
    std::string name;
};

class Journal {
public:
    std::function<void(const Event&)> onEvent;

    void note(Event::Kind kind, const std::string& name) const;

    /// A file, slot or animation can't be used. Each name is logged once; the caller goes on without it.
    void noteMissing(const std::string& name, const std::string& reason);

private:
    std::set<std::string> logged;
};

Journal& journal();

}  // namespace engine
