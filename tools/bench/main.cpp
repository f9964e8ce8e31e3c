// Measures the game: how soon it shows its first picture, and per scene in mid-play how long it takes to build, to
// think and to draw a frame, how many draw calls a frame makes and how much memory is resident. A frame of three
// full-screen pictures, blended one over the other, is measured in the same run as the reference.
//
// Prints a Markdown report. The start-up needs a display (run it under xvfb-run); without one it is left out.
#include <GLES2/gl2.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <span>

#include "Classes/common/GameState.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Chance.h"
#include "host/headless/HeadlessGame.h"
#include "tools/bench/Scenes.h"
#include "tools/bench/Startup.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 180;  // A scene's opening moves are over by then.
constexpr int kMeasuredFrames = 240;
constexpr int kBursts = 1000;
constexpr int kBurstsAFrame = 20;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMiB()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

double mean(const std::vector<double>& values)
{
    double sum = 0;
    for (const double value : values)
        sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

/// A busy child: one finger that presses somewhere, drags a while towards the middle, and lets go.
class Child {
public:
    explicit Child(uint32_t seed) : chance(seed) {}

    void act(int frame)
    {
        constexpr int kTouchFrames = 24;
        if (frame % kTouchFrames == 0) {
            if (frame > 0)
                input().touchUp(0, point);
            point = {static_cast<float>(40 + chance.below(688)), static_cast<float>(40 + chance.below(880))};
            input().touchDown(0, point);
        } else {
            point += (windowCentre() - point) * 0.06F;
            input().touchMove(0, point);
        }
    }

    void leave() { input().touchCancel(0); }

private:
    Chance chance;
    Vec2 point;
};

struct Frames {
    std::vector<double> logic, whole;
    size_t drawCalls = 0;

    double median() const { return percentile(whole, 0.5); }
};

/// One frame of play and its drawing, finished on the GPU.
void measureFrame(Frames& frames)
{
    const auto start = Clock::now();
    stage().step(host::HeadlessEngine::kFrame);
    frames.logic.push_back(millisecondsSince(start));
    const size_t callsBefore = renderer().drawCalls();
    stage().draw();
    glFinish();
    frames.drawCalls = renderer().drawCalls() - callsBefore;
    frames.whole.push_back(millisecondsSince(start));
}

Frames measureFrames(Child* child)
{
    Frames frames;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        if (child)
            child->act(frame);
        measureFrame(frames);
    }
    return frames;
}

Frames referenceFrames()
{
    auto scene = std::make_shared<Scene>("Reference");
    for (const char* picture : {"Main_bg.png", "level_bg.png", "Main_bg.png"}) {
        auto background = sprite(picture);
        background->setPosition(windowCentre());
        background->setOpacity(200);
        scene->add(background);
    }
    stage().replace(scene);
    return measureFrames(nullptr);
}

struct SceneReport {
    std::string name;
    double buildMs = 0;
    Frames frames;
    double residentMiB = 0;
    bool stayed = true;
};

/// Menus move on when touched, so only the activities get a child.
bool isPlayedWithFingers(const std::string& name)
{
    return name != "MainScreen" && name != "LevelScreen" && name != "Play_Main";
}

SceneReport visit(const bench::SceneEntry& entry, host::HeadlessGame& game, uint32_t seed)
{
    SceneReport report;
    report.name = entry.name;
    const auto start = Clock::now();
    const Ref<Scene> scene = entry.build();
    stage().replace(scene);
    stage().settle();
    report.buildMs = millisecondsSince(start);

    Child child(seed);
    Child* fingers = isPlayedWithFingers(entry.name) ? &child : nullptr;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        if (fingers)
            fingers->act(frame);
        game.wait(0);
    }
    report.frames = measureFrames(fingers);
    if (fingers)
        fingers->leave();
    report.residentMiB = residentMiB();
    report.stayed = stage().runningScene() == scene.get();
    return report;
}

std::vector<SceneReport> playStory(host::HeadlessGame& game)
{
    std::vector<SceneReport> reports;
    uint32_t seed = 1;
    for (const bench::SceneEntry& entry : bench::storyScenes())
        reports.push_back(visit(entry, game, seed++));
    return reports;
}

/// The median frame in one scene before and after a thousand star bursts have come and gone in it.
std::pair<double, double> burstsTest(host::HeadlessGame& game)
{
    const bench::SceneEntry& entry = bench::storyScenes().at(2);
    visit(entry, game, 99);
    const double before = measureFrames(nullptr).median();
    for (int burst = 0; burst < kBursts; ++burst) {
        auto stars = particles("comp_star.plist");
        stars->setPosition({static_cast<float>(100 + burst % 560), static_cast<float>(200 + burst % 600)});
        stage().runningScene()->add(stars, {.z = 100});
        if (burst % kBurstsAFrame == kBurstsAFrame - 1)
            game.wait(0);
    }
    game.wait(5);
    return {before, measureFrames(nullptr).median()};
}

void printScenes(const std::vector<SceneReport>& reports, double reference)
{
    std::printf(
        "| scene | build ms | logic ms | frame median ms | frame p99 ms | x reference | draw calls | "
        "resident MiB |\n|---|---|---|---|---|---|---|---|\n");
    for (const SceneReport& report : reports)
        std::printf("| %s%s | %.1f | %.3f | %.2f | %.2f | %.2f | %zu | %.0f |\n", report.name.c_str(),
                    report.stayed ? "" : " (left by play)", report.buildMs, mean(report.frames.logic),
                    report.frames.median(), percentile(report.frames.whole, 0.99), report.frames.median() / reference,
                    report.frames.drawCalls, report.residentMiB);
}

/// The builds and the typical frames of a pass: what a stray stall of the machine changes least.
double storyMilliseconds(const std::vector<SceneReport>& reports)
{
    double sum = 0;
    for (const SceneReport& report : reports)
        sum += report.buildMs + report.frames.median() * kMeasuredFrames;
    return sum;
}

double peakMiB(const std::vector<SceneReport>& reports)
{
    double peak = 0;
    for (const SceneReport& report : reports)
        peak = std::max(peak, report.residentMiB);
    return peak;
}

void printStartup(const std::filesystem::path& program)
{
    const std::optional<bench::Startup> startup = bench::measureStartup(program);
    if (!startup) {
        std::printf("Start-up: not measured, for want of a display.\n\n");
        return;
    }
    std::printf(
        "Start-up to the first picture, median of %d warm starts: %.0f ms for the game, %.0f ms for a bare "
        "window with a GL context (%.2f times).\n\n",
        startup->runs, startup->gameMs, startup->bareMs, startup->gameMs / startup->bareMs);
}

}  // namespace

int main(int argc, char** argv)
try {
    const std::span arguments(argv, argc);
    if (arguments.size() > 1 && std::string_view(arguments[1]) == bench::kBareWindow)
        return bench::showBareWindow();
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();

    printStartup(here / "little-stars");
    host::HeadlessGame game;
    const double menuMiB = (game.wait(2), residentMiB());
    const Frames reference = referenceFrames();
    const std::vector<SceneReport> first = playStory(game);
    const std::vector<SceneReport> second = playStory(game);
    // The skeletons stay loaded once used, so the first pass also fills their cache; a third shows whether the memory
    // has levelled off.
    const std::vector<SceneReport> third = playStory(game);
    const auto [beforeBursts, afterBursts] = burstsTest(game);

    std::printf("Reference frame, three full-screen pictures blended: median %.2f ms, 99th percentile %.2f ms.\n\n",
                reference.median(), percentile(reference.whole, 0.99));
    std::printf("First pass through the story:\n\n");
    printScenes(first, reference.median());
    std::printf(
        "\nResident at the menu: %.0f MiB. Peak of the first pass: %.0f MiB, of the second: %.0f MiB, of the third: "
        "%.0f MiB.\n",
        menuMiB, peakMiB(first), peakMiB(second), peakMiB(third));
    std::printf("The second pass took %.1f %% of the first's time (builds, and median frames times their count).\n",
                100 * storyMilliseconds(second) / storyMilliseconds(first));
    std::printf("Median frame in %s before %d star bursts: %.2f ms; after them: %.2f ms.\n",
                bench::storyScenes().at(2).name.c_str(), kBursts, beforeBursts, afterBursts);
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
