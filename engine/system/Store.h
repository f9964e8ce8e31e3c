// The key-value store: one small file, replaced whole on each flush. Safe to use from two threads.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class Store {
public:
    /// A damaged file is logged and treated as empty.
    explicit Store(std::filesystem::path file);

    /// T is bool, int or float.
    template <class T>
    T get(const std::string& key, T fallback) const
    {
        return static_cast<T>(find(key).value_or(fallback));
    }

    void set(const std::string& key, double value);

    /// Writes what changed. If the file can't be written that is logged once, and the values live on in memory.
    void flush();

private:
    std::optional<double> find(const std::string& key) const;

    const std::filesystem::path file;
    mutable std::mutex mutex;
    std::map<std::string, double> values;
    bool changed = false;
    bool failureLogged = false;
};

Store& store();

}  // namespace engine
