// The game's two folders: the assets that it reads, and the one that it may write to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct Folders {
    std::filesystem::path assets;
    std::filesystem::path writable;
};

const Folders& folders();

/// The folder "assets" beside the running program. Throws std::runtime_error with a line that tells what to do.
std::filesystem::path findAssetFolder();

/// The file's bytes, or nothing if it can't be opened.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// The bytes of an asset. Throws std::runtime_error if there is none of that name.
std::string readAsset(const std::string& name);

/// Writes beside the file, then renames: the file is whole, old or new, whatever happens. False on failure.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
