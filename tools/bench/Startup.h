// How soon a program shows its first picture: the game, beside a bare window with a GL context.
#pragma once

#include <filesystem>
#include <optional>

namespace bench {

/// Run with this option, the bench opens a bare window, shows one cleared picture and says so.
inline constexpr const char* kBareWindow = "--bare-window";

int showBareWindow();

struct Startup {
    int runs = 0;
    double gameMs = 0, bareMs = 0;
};

/// Medians over warm starts, from starting the program to its word that the picture is up. Empty without a display.
std::optional<Startup> measureStartup(const std::filesystem::path& game);

}  // namespace bench
