/*
 * Finds the asset folder beside the program and moves whole files between disk and memory as raw
 * bytes. `readFile` reports an unopenable file as an empty optional, which `readAsset` turns into
 * an exception; `replaceFile` goes through a draft.
 */
#include "engine/system/Files.h"

#include <SDL_filesystem.h>

#include <fstream>
#include <sstream>

#include "engine/system/Handle.h"

namespace engine {

std::filesystem::path findAssetFolder()
{
    const Handle<char, SDL_free> programFolder(SDL_GetBasePath());
    const auto folder = std::filesystem::path(programFolder ? programFolder.get() : "") / "assets";
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("No asset folder at " + folder.string() + ": run scripts/play to build it.");
    return folder;
}

std::optional<std::string> readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::string readAsset(const std::string& name)
{
    if (auto bytes = readFile(folders().assets / name))
        return std::move(*bytes);
    throw std::runtime_error("no such file");
}

bool replaceFile(const std::filesystem::path& file, std::string_view bytes)
{
    // The draft lies in the same folder as the target, so the rename stays on one file system and
    // can replace the old file in a single step.
    const auto draft = std::filesystem::path(file) += ".new";
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes, so a full disk shows in `out` before the rename, while the old file is
    // still there.
    out.close();

    std::error_code error;
    if (out)
        std::filesystem::rename(draft, file, error);
    if (out && !error)
        return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace engine
