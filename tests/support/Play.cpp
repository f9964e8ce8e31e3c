/*
 * Plays the game through a headless engine the way a finger does, and looks at what is heard and
 * drawn. Touches remember where each finger is, and moves let a frame pass so that the game can
 * react. Nodes are found by name in the running scene, and `ink` finds what is really visible of
 * them by comparing the frame with and without them. Waiting or searching in vain throws, while a
 * touch outside the window or a missing asset only fails the test.
 */
#include "tests/support/Play.h"

#include "host/headless/NodeInfo.h"

namespace game {

namespace {

constexpr float kStride = 12;  // Units a frame: a child's unhurried drag.

Rect window()
{
    return Rect::of(windowSize());
}

// Two frames differ where a channel does by more than this: the faint rim of a picture's edge doesn't count.
constexpr int kInkContrast = 24;

// Both images must be of the same size. Only the colour channels count, each by itself: a
// difference of 24 is ignored, one of 25 is ink. If nothing differs, the box stays empty.
Ink difference(const Image& with, const Image& without)
{
    Ink ink{.width = with.width, .height = with.height, .pixels = std::vector<bool>(with.pixels.size()), .box = {}};
    int left = with.width, right = -1, bottom = with.height, top = -1;
    for (int row = 0; row < with.height; ++row)
        for (int column = 0; column < with.width; ++column) {
            const Pixel a = with.at(column, row), b = without.at(column, row);
            const bool differs = std::abs(a.red - b.red) > kInkContrast || std::abs(a.green - b.green) > kInkContrast ||
                                 std::abs(a.blue - b.blue) > kInkContrast;
            if (!differs)
                continue;
            // The image's top row comes first but ink counts from the bottom: in a frame 1024
            // high, row 0 becomes y = 1023.
            const int y = with.height - 1 - row;
            ink.pixels[static_cast<size_t>(y) * with.width + column] = true;
            left = std::min(left, column), right = std::max(right, column);
            bottom = std::min(bottom, y), top = std::max(top, y);
        }
    if (right >= 0) {
        const float unitsPerPixel = windowSize().x / static_cast<float>(with.width);
        // The last column and row belong to the ink, hence the + 1. Columns 10 to 19 are 10 pixels
        // wide, and at 2 units a pixel the box starts at 20 and is 20 wide.
        ink.box = Rect{static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left + 1),
                       static_cast<float>(top - bottom + 1)};
        ink.box = {ink.box.x * unitsPerPixel, ink.box.y * unitsPerPixel, ink.box.width * unitsPerPixel,
                   ink.box.height * unitsPerPixel};
    }
    return ink;
}

void expectReachable(Vec2 point)
{
    EXPECT_TRUE(window().contains(point)) << "No finger can reach " << testing::PrintToString(point);
}

}  // namespace

Play::~Play()
{
    // Events since the last look are still taken in, so that something missing at the very end
    // fails the test too.
    collectEvents();
}

void Play::collectEvents()
{
    for (Event& event : headless.takeEvents()) {
        if (event.kind == Event::Kind::Missing)
            ADD_FAILURE() << "Missing: " << event.name;
        events.push_back(std::move(event));
    }
}

int Play::heard(std::string_view name)
{
    collectEvents();
    // Counts everything since the last `forget`, so a test calls that first to count only what its
    // next step causes.
    return static_cast<int>(std::ranges::count(events, name, &Event::name));
}

void Play::forget()
{
    // Collected before they are cleared: a missing asset among them is still reported, and none of
    // them turns up in a later count.
    collectEvents();
    events.clear();
}

void Play::openMap()
{
    wait(4.6);
    tap(where("play_button.png"));
    waitUntil([this] { return scene() == "LevelScreen" && !stage().isFading(); });
}

void Play::openLevel(int level)
{
    if (scene() == "MainScreen")
        openMap();
    // The condition does the work itself: each check waits, then taps one step towards the level.
    // A number that changes only some time after the tap is seen after the next wait, before
    // another tap is made.
    waitUntil([&] {
        wait(0.3);
        if (LevelNo != level)
            tap(where(LevelNo < level ? "Level_Next.png" : "Setting_Back.png"));
        return LevelNo == level;
    });
    wait(0.3);
    tap(windowCentre());
    // The fade has to be over as well, so that the caller's first touch meets the opened scene.
    waitUntil([this] { return scene() != "LevelScreen" && !stage().isFading(); });
}

void Play::waitUntil(const std::function<bool()>& condition, double atMost)
{
    // The condition is asked before the clock, so one that holds already costs no time, and one
    // that comes true in the last step still counts.
    for (const double deadline = time() + atMost; !condition(); wait(0))
        if (time() > deadline)
            throw std::runtime_error("Waited in vain in " + scene() + " until " + std::to_string(time()) + " s");
}

void Play::press(Vec2 point, int finger)
{
    expectReachable(point);
    fingers[finger] = point;
    input().touchDown(finger, point);
}

void Play::lift(int finger)
{
    // The finger goes up where it last was, so `press` and `move` both have to record the point.
    input().touchUp(finger, fingers.at(finger));
}

void Play::tap(Vec2 point, int finger)
{
    press(point, finger);
    // No time passes between touching and lifting.
    lift(finger);
}

void Play::move(Vec2 point, int finger)
{
    expectReachable(point);
    fingers[finger] = point;
    input().touchMove(finger, point);
    wait(0);
}

// True on arrival.
bool Play::stepTowards(Vec2 point, int finger)
{
    const Vec2 from = fingers.at(finger);
    const float left = distance(from, point);
    // A way of 30 units takes three moves, to 12, 24 and 30. Within one stride the point itself is
    // taken, which lands exactly on it and avoids dividing by zero when the finger is there
    // already.
    move(left <= kStride ? point : from + (point - from) * (kStride / left), finger);
    return left <= kStride;
}

void Play::slide(Vec2 point, int finger)
{
    while (!stepTowards(point, finger)) {
    }
}

void Play::drag(Vec2 from, Vec2 to)
{
    press(from);
    slide(to);
    lift();
}

void Play::rub(const std::vector<Vec2>& points, const std::function<bool()>& until, double atMost)
{
    const double deadline = time() + atMost;
    // The sum grows by one only on arrival, so the finger heads for the same point until it gets
    // there and then for the next, round and round. Finger 0 must be down already, and `points`
    // must not be empty.
    for (size_t next = 0; !until(); next += stepTowards(points[next % points.size()], 0))
        if (time() > deadline)
            throw std::runtime_error("Rubbed in vain in " + scene() + " until " + std::to_string(time()) + " s");
}

std::vector<Node*> Play::all(std::string_view name) const
{
    std::vector<Node*> nodes = host::sceneNodes();
    std::erase_if(nodes, [&](const Node* node) { return host::nameOf(*node) != name; });
    return nodes;
}

std::vector<Node*> Play::seen(std::string_view name) const
{
    std::vector<Node*> nodes = all(name);
    std::erase_if(nodes, [](const Node* node) {
        const bool hasNoSize = node->size() == Vec2{};  // A character may stand with its origin outside the window.
        return !node->isShown() || node->opacity() == 0 || node->toWindow().isFlat() ||
               !(hasNoSize || host::boxInWindow(*node).overlap(window()).hasArea());
    });
    return nodes;
}

Node& Play::find(std::string_view name) const
{
    const std::vector<Node*> nodes = seen(name);
    if (nodes.empty())
        throw std::runtime_error(std::string(name) + " can't be seen in " + scene());
    // Of several that can be seen, the last in the order of `host::sceneNodes` is meant.
    return *nodes.back();
}

Vec2 Play::where(const Node& node)
{
    return host::boxInWindow(node).centre();
}

Skeleton& Play::character(std::string_view json, size_t index) const
{
    // Looks among all nodes of that name, hidden ones too. An index too high or a node that is no
    // `Skeleton` throws.
    return dynamic_cast<Skeleton&>(*all(json).at(index));
}

bool Ink::covers(Vec2 point) const
{
    const float pixelsPerUnit = static_cast<float>(width) / windowSize().x;
    const int column = static_cast<int>(point.x * pixelsPerUnit), row = static_cast<int>(point.y * pixelsPerUnit);
    // The bounds are checked before the pixel is read, so a point outside the picture is simply
    // not covered.
    return column >= 0 && row >= 0 && column < width && row < height &&
           pixels[static_cast<size_t>(row) * width + column];
}

Rect Ink::middleThird() const
{
    return {box.x + box.width / 3, box.y + box.height / 3, box.width / 3, box.height / 3};
}

std::vector<Vec2> Ink::aims() const
{
    const Rect middle = middleThird();
    std::vector<Vec2> points{box.centre(),
                             {middle.x, middle.y},
                             {middle.right(), middle.y},
                             {middle.x, middle.top()},
                             {middle.right(), middle.top()}};
    // Points off the ink are dropped and the rest keep their order, so a hollow ring loses its
    // centre and its first aim is a corner of the middle third.
    std::erase_if(points, [this](Vec2 point) { return !covers(point); });
    return points;
}

Ink Play::ink(Node& node) const
{
    return ink(std::vector<Node*>{&node});
}

Ink Play::ink(const std::vector<Node*>& nodes) const
{
    // No time passes between the two captures, so nothing but the hidden nodes can differ. What
    // another picture covers is the same in both and doesn't count as ink.
    const Image with = stage().capture();
    std::vector<bool> wereVisible;
    for (Node* node : nodes) {
        // Kept so that a node hidden beforehand stays hidden afterwards. Each node may be listed
        // only once: a second entry would record it as hidden, and it would stay so.
        wereVisible.push_back(node->isVisible());
        node->setVisible(false);
    }
    const Image without = stage().capture();
    for (size_t k = 0; k < nodes.size(); ++k)
        nodes[k]->setVisible(wereVisible[k]);
    return difference(with, without);
}

Ink Play::ink(Skeleton& character, std::string_view slot) const
{
    const Image with = stage().capture();
    const float alpha = character.slotAlpha(slot);
    // A slot is no node of its own, so its alpha is set to 0 for the second capture and then put
    // back.
    character.setSlotAlpha(slot, 0);
    const Image without = stage().capture();
    character.setSlotAlpha(slot, alpha);
    return difference(with, without);
}

Pixel Play::pixel(Vec2 point) const
{
    const Image frame = stage().capture();
    // Reads the frame at one pixel a unit, with y turned round because the frame's rows start at
    // the top.
    return frame.at(static_cast<int>(point.x), frame.height - 1 - static_cast<int>(point.y));
}

void Play::shot(const std::string& name) const
{
    // The frame is captured even when SHOTS is not set; only the saving depends on it.
    const Image frame = stage().capture();
    if (const char* folder = std::getenv("SHOTS")) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(frame.save(std::filesystem::path(folder) / (name + ".png")));
    }
}

bool Play::isLevelComplete() const
{
    constexpr float kLevelButtonX = 140;
    const std::vector<Node*> buttons = seen("level.png");
    // The button must have come to its place and be busy there at less than full size. At a moment
    // when its scale is 1 or more the answer is false, which is why `expectLevelComplete` keeps
    // asking.
    return !buttons.empty() && buttons[0]->isBusy() && std::abs(where(*buttons[0]).x - kLevelButtonX) < 0.01 &&
           buttons[0]->scale().x < 1;
}

void Play::expectLevelComplete(int level)
{
    waitUntil([this] { return isLevelComplete(); });
    // Finishing a level moves the map on: after level 3, `LevelNo` is 4. After the last level it
    // stays at `kLevelCount`.
    EXPECT_EQ(LevelNo, std::min(level + 1, kLevelCount));
}

}  // namespace game
