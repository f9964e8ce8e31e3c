/*
 * Reads the options, then runs the game in a window until the player quits; a std::runtime_error,
 * whether from an unknown option or from the host, is printed as one line and makes the exit code
 * 1.
 */
#include <iostream>
#include <span>
#include <string_view>

#include "engine/system/Log.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Help.h"

int main(int argc, char** argv)
try {
    bool fullscreen = false;
    for (const std::string_view option : std::span(argv, argc).subspan(1)) {
        if (option == "--help" || option == "-h") {
            std::cout << kHelp;
            return 0;
        }
        if (option == "--fullscreen")
            fullscreen = true;
        else if (option == "--verbose")
            engine::showDebugLog();
        else
            throw std::runtime_error("Unknown option " + std::string(option) + ": try --help.");
    }
    host::DesktopHost(fullscreen).run();
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
