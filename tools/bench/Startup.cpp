/*
 * Times how long a program takes from its launch to the line that says its picture is up.
 * `measureStartup` launches the game and then this same program as a bare window, in turn, and
 * takes the median of each. `showBareWindow` is what the second child runs; it prints the same
 * words as the parent looks for, so both are timed alike.
 */
#include "tools/bench/Startup.h"

#include <GLES2/gl2.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/system/Window.h"

extern char** environ;

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 7;                                // The first of them warms the caches and is not counted.
constexpr const char* kFirstPicture = "First picture";  // The game says this in its debug log.

/// Starts the program with its output in a pipe, and waits for a line that has the words. Milliseconds, or -1.
double millisecondsUntil(const std::vector<std::string>& command, const char* words)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both output streams go into the pipe, so it doesn't matter to which of them the child writes
    // the words.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    // The argument array of a spawned program has to end with a null pointer.
    arguments.push_back(nullptr);

    // Taken before the spawn, so that creating the process and loading the program count too.
    const auto start = Clock::now();
    pid_t child = 0;
    const bool started = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, reading would never reach the end of the output if the
    // child exited without the words.
    close(pipeEnds[1]);

    double elapsed = -1;
    if (FILE* output = fdopen(pipeEnds[0], "r")) {
        char line[512];
        while (started && std::fgets(line, sizeof line, output))
            if (std::string(line).find(words) != std::string::npos) {
                elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        // The game would run on after its first picture. A child that has already ended keeps its
        // process number until `waitpid`, so the signal can't reach another process.
        if (started)
            kill(child, SIGTERM);
        std::fclose(output);
    }
    if (started)
        waitpid(child, nullptr, 0);
    return elapsed;
}

// Needs at least one value. With an even count it takes the upper of the middle two: of 6 runs,
// index 3, the fourth smallest.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int showBareWindow()
try {
    const engine::Window window("Bare", 768, 1024, 0, {.depth = 24, .stencil = 8});
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window.handle());
    std::printf("%s\n", kFirstPicture);
    // Output to a pipe is buffered, and without the flush the words would leave only after the
    // window had been torn down.
    std::fflush(stdout);
    return 0;
} catch (const std::runtime_error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}

std::optional<Startup> measureStartup(const std::filesystem::path& game)
{
    if (!std::getenv("DISPLAY"))
        return std::nullopt;
    // Resolves to the running bench itself, whose `main` answers the option with `showBareWindow`.
    const std::string self = std::filesystem::canonical("/proc/self/exe");
    std::vector<double> gameRuns, bareRuns;
    for (int run = 0; run < kRuns; ++run) {
        const double gameMs = millisecondsUntil({game.string(), "--verbose"}, kFirstPicture);
        const double bareMs = millisecondsUntil({self, kBareWindow}, kFirstPicture);
        // One failed run gives up the whole measurement, so a median never rests on fewer runs
        // than it reports.
        if (gameMs < 0 || bareMs < 0)
            return std::nullopt;
        if (run > 0) {
            gameRuns.push_back(gameMs);
            bareRuns.push_back(bareMs);
        }
    }
    return Startup{.runs = kRuns - 1, .gameMs = median(gameRuns), .bareMs = median(bareRuns)};
}

}  // namespace bench
