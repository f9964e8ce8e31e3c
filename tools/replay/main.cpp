// Plays commands from standard input on the headless game, and answers each with one line of JSON.
#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Classes/common/GameState.h"
#include "engine/skeleton/Skeleton.h"
#include "host/headless/HeadlessGame.h"
#include "host/headless/NodeInfo.h"

namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

constexpr const char* kUsage = R"(Usage: replay [--seed N] < commands

  down F X Y, move F X Y, up F X Y, cancel F    finger F (0-9), in design units, delivered at once
  wait SECONDS                                  the only way in which time passes
  back                                          the back key
  type TEXT                                     text for the open text box
  shot FILE                                     draws the frame and saves it as a PNG
  nodes                                         adds the running scene's nodes to the answer
)";

constexpr double kLongestWait = 24 * 60 * 60;

/// One line of input. Each reader throws std::runtime_error if the line doesn't hold what it should.
class Command {
public:
    // An empty line leaves the verb empty, which `parse` then rejects as unknown.
    explicit Command(const std::string& line) : words(line) { words >> verb; }

    int finger() { return number<int>("a finger from 0 to 9", 0, 9); }
    double seconds() { return number<double>("a number of seconds", 0, kLongestWait); }
    // Braces evaluate from left to right, so X is read before Y.
    Vec2 point() { return {number<float>("X and Y", -1e6, 1e6), number<float>("X and Y", -1e6, 1e6)}; }

    // Takes the line as it stands after the single separator, inner spaces included: "type a  b"
    // gives "a  b". Fails if nothing follows.
    std::string rest()
    {
        std::string text;
        words.ignore();
        if (!std::getline(words, text))
            throw std::runtime_error(verb + " needs something after it");
        return text;
    }

    // Called once the arguments are read; a word still left over is an error.
    void end()
    {
        if (std::string extra; words >> extra)
            throw std::runtime_error("unexpected: " + extra);
    }

    std::string verb;

private:
    template <class T>
    T number(const char* what, T low, T high)
    {
        // With no word left this stays empty, and the conversion below fails on it.
        std::string word;
        words >> word;
        T value{};
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be a number, so "3x" is refused because the conversion stops at the
        // x. The range test is written as a negation so that "nan", which compares false with
        // everything, is refused too.
        if (error != std::errc() || stop != word.data() + word.size() || !(value >= low && value <= high))
            throw std::runtime_error(verb + " needs " + what);
        return value;
    }

    std::istringstream words;
};

/// Reads the whole line before anything is done, so that a bad command has no effect.
std::function<void()> parse(Command& command, host::HeadlessGame& game)
{
    // The three touch commands share one signature, so a pointer to the member function is all
    // that differs between them.
    const std::map<std::string, void (Input::*)(int, Vec2)> touches{
        {"down", &Input::touchDown}, {"move", &Input::touchMove}, {"up", &Input::touchUp}};
    const std::string& verb = command.verb;

    if (touches.contains(verb)) {
        const int finger = command.finger();
        // The captures read the point now, while the line is being parsed; the touch itself waits
        // until the function is called.
        return [touch = touches.at(verb), finger, point = command.point()] { (input().*touch)(finger, point); };
    }
    if (verb == "cancel")
        return [finger = command.finger()] { input().touchCancel(finger); };
    if (verb == "wait")
        return [&game, seconds = command.seconds()] { game.wait(seconds); };
    if (verb == "back")
        return [] { input().releaseKey(Key::Back); };
    if (verb == "type")
        return [text = command.rest()] { input().typeText(text); };
    if (verb == "shot")
        return [file = command.rest()] {
            // This fails only when the command is carried out, but `answer` catches it there as
            // well.
            if (!stage().capture().save(file))
                throw std::runtime_error("can't write " + file);
        };
    // Nothing to do in the game; `answer` looks at the verb and adds the list.
    if (verb == "nodes")
        return [] {};
    throw std::runtime_error("unknown command: " + verb);
}

// Four decimals: 1.23456 becomes 12345.6, then 12346, then 1.2346.
double rounded(double value)
{
    return std::round(value * 1e4) / 1e4;
}

Json describe(const Node& node)
{
    const Vec2 at = host::anchorInWindow(node);
    const Rect box = host::boxInWindow(node);
    Json json{{"kind", host::kindOf(node)},
              {"name", host::nameOf(node)},
              {"at", {rounded(at.x), rounded(at.y)}},
              {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
              {"opacity", node.opacity()},
              {"visible", node.isShown()}};
    // A character also tells its animation and those of its slots whose alpha is above 0.
    if (const auto* character = dynamic_cast<const Skeleton*>(&node)) {
        json["animation"] = character->animation();
        json["slots"] = Json::array();
        for (const SkeletonData::Slot& slot : character->data().slots)
            if (character->slotAlpha(slot.name) > 0)
                json["slots"].push_back(slot.name);
    }
    return json;
}

Json describe(const Event& event)
{
    // Indexed by the event's kind, so the names must keep the order of that enum.
    constexpr std::array kKinds{"sound", "music", "host", "missing"};
    return {{"kind", kKinds[static_cast<size_t>(event.kind)]}, {"name", event.name}};
}

// Parses, checks for leftovers and only then acts: "up 0 10 10 7" fails on the 7 before the finger
// is lifted. An error is the whole answer, without time, scene or events, and the next line is
// read as usual.
Json answer(const std::string& line, host::HeadlessGame& game)
{
    Command command(line);
    try {
        const auto act = parse(command, game);
        command.end();
        act();
    } catch (const std::runtime_error& error) {
        return {{"error", error.what()}};
    }

    Json json{{"time", rounded(game.time())},
              {"scene", stage().runningScene()->name()},
              {"level", game::LevelNo},
              {"events", Json::array()}};
    for (const Event& event : game.takeEvents())
        json["events"].push_back(describe(event));
    if (command.verb == "nodes")
        for (const Node* node : host::sceneNodes())
            json["nodes"].push_back(describe(*node));
    return json;
}

// Accepts either no arguments, which keeps the default options, or exactly "--seed N" with N a
// whole number that fits. Anything else comes back empty, and `main` prints the usage and returns
// 2.
std::optional<host::HeadlessOptions> readOptions(const std::vector<std::string_view>& arguments)
{
    host::HeadlessOptions options;
    if (arguments.empty())
        return options;
    if (arguments.size() != 2 || arguments[0] != "--seed")
        return std::nullopt;
    const auto [stop, error] = std::from_chars(arguments[1].begin(), arguments[1].end(), options.seed);
    return error == std::errc() && stop == arguments[1].end() ? std::optional(options) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
try {
    if (argc == 2 && (argv[1] == std::string_view("--help") || argv[1] == std::string_view("-h"))) {
        std::cout << kUsage;
        return 0;
    }
    const auto options = readOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    host::HeadlessGame game(*options);
    // Each answer is flushed at once, so a program on the other end of a pipe can read it before
    // sending its next command. Bytes that aren't valid UTF-8, as an error may echo from the
    // input, are replaced; by default the dump would throw on them.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << answer(line, game).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
