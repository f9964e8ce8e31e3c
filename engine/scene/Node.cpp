/*
 * Keeps a tree of nodes in drawing order, turns each node's place into a transform, draws the tree
 * and runs tasks on it. Actions and timers are both tasks, told apart by whether they have a name.
 * Stopping one only ends its action; `advanceTree` sweeps it out of the list later, then advances
 * what is due across the whole tree. Drawing and walking both rely on `adopt` having sorted the
 * children by z.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

Node::~Node()
{
    stopAllTasks();
    // Others may still hold a child, which would be left pointing at a dead parent.
    for (const Ref<Node>& child : offspring)
        child->owner = nullptr;
}

void Node::apply(const Setup& setup)
{
    const Vec2 usualAnchor = state.anchor;
    state = setup;
    // NaN in x marks an anchor that was left out, so the node keeps the one it had, such as a
    // sprite's centre.
    if (std::isnan(setup.anchor.x))
        state.anchor = usualAnchor;
}

void Node::adopt(Ref<Node> child)
{
    child->owner = this;
    // Finds the place past the last equal z: a child of z 0 joining {-1, 0, 0, 5} goes in at index
    // 3.
    const auto behindEquals = std::ranges::upper_bound(offspring, child->z(), {}, &Node::z);
    offspring.insert(behindEquals, std::move(child));
}

Ref<Node> Node::detach()
{
    // Keeps the node alive, as the parent's reference may be the last one. There must be a parent.
    Ref<Node> self = shared_from_this();
    std::erase(owner->offspring, self);
    owner = nullptr;
    return self;
}

void Node::removeFromParent()
{
    walk([](Node& node) { node.stopAllTasks(); });
    if (owner)
        detach();
}

void Node::setZ(int z)
{
    state.z = z;
    // The children are sorted by z, so the node has to leave and come in again to find its new
    // place. `detach` clears `owner`, hence the copy.
    if (Node* const home = owner)
        home->adopt(detach());
}

Node* Node::childByTag(int tag) const
{
    const auto found = std::ranges::find(offspring, tag, &Node::tag);
    return found == offspring.end() ? nullptr : found->get();
}

Transform Node::toParent() const
{
    const Vec2 pivot{state.anchor.x * contentSize.x, state.anchor.y * contentSize.y};
    // The rightmost step applies first: the pivot is moved to the origin, then the content is
    // slanted, then placed. A node of 100 by 40 anchored at (0.5, 0.5) has its pivot at (50, 20).
    Transform transform = Transform::placing(placedByCorner ? state.at + pivot : state.at, state.rotation, state.scale);
    if (slant != Vec2{})
        transform = transform * Transform{.b = std::tan(radians(slant.y)), .c = std::tan(radians(slant.x))};
    return transform * Transform::shift(-pivot);
}

bool Node::isTouchableAt(Vec2 windowPoint) const
{
    for (const Node* above = owner; above; above = above->owner)
        if (above->clips && !above->isUnder(windowPoint))
            return false;
    return isShown() && isUnder(windowPoint);
}

void Node::visit(Renderer& renderer, const Transform& outer)
{
    if (!state.visible || state.scale.x == 0 || state.scale.y == 0 || (offspring.empty() && drawsNothing()))
        return;
    const Transform toTarget = outer * toParent();
    if (clips)
        renderer.clip(toTarget(Rect::of(contentSize)), [&] { drawWithChildren(renderer, toTarget); });
    else
        drawWithChildren(renderer, toTarget);
}

void Node::listShownPictures(std::vector<std::shared_ptr<Texture>>& pictures) const
{
    if (!state.visible || state.scale.x == 0 || state.scale.y == 0)
        return;
    listPictures(pictures);
    for (const Ref<Node>& child : offspring)
        child->listShownPictures(pictures);
}

void Node::drawWithChildren(Renderer& renderer, const Transform& toTarget)
{
    auto child = offspring.begin();
    for (; child != offspring.end() && (*child)->z() < 0; ++child)
        (*child)->visit(renderer, toTarget);
    draw(renderer, toTarget);
    for (; child != offspring.end(); ++child)
        (*child)->visit(renderer, toTarget);
}

bool Node::isBusy() const
{
    return std::ranges::any_of(tasks,
                               [](const Task& task) { return task.timerName.empty() && task.action->isRunning(); });
}

void Node::schedule(const std::string& name, double seconds, std::function<void()> function)
{
    scheduleEvery(name, seconds, std::move(function), {.calls = 1});
}

void Node::scheduleEvery(const std::string& name, double interval, std::function<void()> function, Repeats repeats)
{
    unschedule(name);
    // The first call stands apart from the repeats, as its wait may differ. With an interval of 2,
    // a first wait of 5 and 3 calls, the function runs at 5, 7 and 9 seconds.
    const auto laterCalls = repeats.calls ? std::optional(*repeats.calls - 1) : std::nullopt;
    startTask(sequence(delay(repeats.firstAfter.value_or(interval)), call(function),
                       repeatOf(laterCalls, sequence(delay(interval), call(function)))),
              name);
}

void Node::startTask(ActionPtr action, std::string timerName)
{
    // One count for all nodes, so that tasks of different nodes can be put in the order of their
    // starting.
    static uint64_t started = 0;
    action->start(*this);
    tasks.push_back({std::move(action), std::move(timerName), ++started});
}

// A stopped task stays in the list until the next frame sweeps it away.
void Node::stopTasks(const std::string& timerName)
{
    for (const Task& task : tasks)
        if (task.timerName == timerName)
            task.action->stop();
}

void Node::stopAllTasks()
{
    for (const Task& task : tasks)
        task.action->stop();
}

void Node::advanceTree(double seconds)
{
    // Gathered first, and held on to: what runs may start and stop tasks, and add and remove nodes.
    struct Due {
        uint64_t serial;
        Ref<Action> action;
        // The action was started with a plain reference to its node, so the node is held until the
        // frame's work is done.
        Ref<Node> node;
    };
    std::vector<Due> due;
    std::vector<Ref<Node>> updaters;
    walk([&](Node& node) {
        std::erase_if(node.tasks, [](const Task& task) { return !task.action->isRunning(); });
        for (const Task& task : node.tasks)
            due.push_back({task.serial, task.action, node.shared_from_this()});
        if (node.updating)
            updaters.push_back(node.shared_from_this());
    });

    std::ranges::sort(due, {}, &Due::serial);
    // An earlier task of this frame may have stopped this one since it was gathered, so it is
    // asked again.
    for (const Due& task : due)
        if (task.action->isRunning())
            task.action->advance(seconds);
    for (const Ref<Node>& node : updaters)
        node->update(seconds);
}

TouchListener* Node::listenForTouches(TouchListener listener)
{
    touchListener = std::make_unique<TouchListener>(std::move(listener));
    return touchListener.get();
}

}  // namespace engine
