/*
 * Finds the user's pictures folder from the desktop's settings, and copies a picture into a folder
 * under a name made from the local time. An empty path or optional stands for failure.
 */
#include "host/desktop/Album.h"

#include <cstdio>
#include <iomanip>
#include <sstream>

#include "engine/system/Files.h"
#include "engine/system/Text.h"

namespace host {

namespace fs = std::filesystem;

namespace {

fs::path fromEnvironment(const char* name, const fs::path& fallback = {})
{
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    return value && *value ? value : fallback;
}

std::string datedName(std::time_t when)
{
    std::ostringstream name;
    name << std::put_time(std::localtime(&when), "Two Little Stars %Y-%m-%d %H.%M.%S");
    return name.str();
}

}  // namespace

fs::path picturesFolder()
{
    const fs::path home = fromEnvironment("HOME");
    if (home.empty())
        return {};

    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=", kHome = "$HOME/";
    const fs::path settings = fromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs";
    std::istringstream lines(engine::readFile(settings).value_or(""));
    // The line XDG_PICTURES_DIR="$HOME/Bilder" gives "Bilder" inside `home`, as `std::quoted`
    // strips the quotes. An absolute folder such as "/data/Pictures" replaces `home`, because that
    // is how `/` joins an absolute path.
    for (std::string line, folder; std::getline(lines, line);)
        if (line.starts_with(kSetting) && std::istringstream(line.substr(kSetting.size())) >> std::quoted(folder))
            return home / (folder.starts_with(kHome) ? folder.substr(kHome.size()) : folder);
    return home / "Pictures";
}

std::optional<fs::path> saveDatedCopy(const fs::path& picture, const fs::path& folder, std::time_t when)
{
    const auto bytes = engine::readFile(picture);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!bytes || error)
        return std::nullopt;

    // The first try has no number and the next ones end in " (2)", " (3)" and so on, so two copies
    // made within the same second both survive.
    for (int number = 1;; ++number) {
        const fs::path copy =
            folder / (datedName(when) + (number > 1 ? engine::numbered(" (%d)", number) : "") + ".png");
        std::FILE* out = std::fopen(copy.c_str(), "wbx");  // Fails if the name is taken.
        if (!out && errno == EEXIST)
            continue;
        // Other failures, such as a folder that can't be written to, would recur under each name,
        // so they end the search.
        if (!out)
            return std::nullopt;

        const bool written = std::fwrite(bytes->data(), 1, bytes->size(), out) == bytes->size();
        // `fclose` stands first so that it runs even after a short write. It frees the stream, and
        // its flush can still fail on a full disk.
        if (std::fclose(out) == 0 && written)
            return copy;
        // Half a picture must not stay behind in the user's folder.
        fs::remove(copy, error);
        return std::nullopt;
    }
}

}  // namespace host
