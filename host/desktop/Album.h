// Keeping a shared picture in the user's pictures folder.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>

namespace host {

/// The desktop's own, or else "Pictures" in the home folder. Empty if there is no home.
std::filesystem::path picturesFolder();

/// Copies the picture into the folder under a dated name, never over another file. Nothing if that fails.
std::optional<std::filesystem::path> saveDatedCopy(const std::filesystem::path& picture,
                                                   const std::filesystem::path& folder, std::time_t when);

}  // namespace host
