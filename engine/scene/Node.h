// A node of the scene tree: a place, a look, children, and the actions and timers that run on it.
//
// The tree owns its nodes by reference count; whoever builds a node keeps the plain pointer that `add` returns.
//
//     soap = add(sprite("Soap.png"), {.at = {385, 520}, .z = 25, .visible = false});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/input/Touch.h"

namespace engine {

class Renderer;
class Texture;

template <class T>
using Ref = std::shared_ptr<T>;

/// How a node starts out. Name the fields that matter, in this order.
struct Setup {
    Vec2 at{};
    int z = 0;
    Vec2 anchor{NAN, NAN};  ///< Left out: the usual one for that kind of node.
    Scale scale = 1;
    float rotation = 0;
    uint8_t opacity = 255;
    Colour tint{};
    bool visible = true;
    int tag = 0;
};

/// For a repeating timer.
struct Repeats {
    std::optional<double> firstAfter{};  ///< Left out: one interval.
    std::optional<int> calls{};          ///< Left out: without end.
};

class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    virtual ~Node();

    // The tree. Children with z below 0 are drawn first, then the node, then the others; equal z in order of arrival.

    template <class T>
    T* add(Ref<T> child)
    {
        adopt(child);
        return child.get();
    }

    template <class T>
    T* add(Ref<T> child, const Setup& setup)
    {
        child->apply(setup);
        return add(std::move(child));
    }

    /// Ends the actions and timers of the node and its children. Plain pointers to them are dead afterwards.
    void removeFromParent();

    Node* parent() const { return owner; }
    const Node& root() const { return owner ? owner->root() : *this; }
    const std::vector<Ref<Node>>& children() const { return offspring; }

    /// Null if no child has the tag.
    Node* childByTag(int tag) const;

    /// Calls `visitor` for this node and all below it, hidden ones too, in drawing order. It must not change the tree.
    template <class Visitor>
    void walk(Visitor&& visitor)
    {
        auto child = offspring.begin();
        for (; child != offspring.end() && (*child)->z() < 0; ++child)
            (*child)->walk(visitor);
        visitor(*this);
        for (; child != offspring.end(); ++child)
            (*child)->walk(visitor);
    }

    int z() const { return state.z; }

    /// Also makes the node the last arrival among its equals.
    void setZ(int z);

    int tag() const { return state.tag; }
    void setTag(int tag) { state.tag = tag; }

    // Place. The position is that of the anchor, measured from the bottom left corner of the parent's content.

    Vec2 position() const { return state.at; }
    float x() const { return state.at.x; }
    float y() const { return state.at.y; }
    void setPosition(Vec2 point) { state.at = point; }
    void setX(float x) { state.at.x = x; }
    void setY(float y) { state.at.y = y; }

    /// As shares of the size: (0.5, 0.5) is the centre.
    Vec2 anchor() const { return state.anchor; }
    void setAnchor(Vec2 anchor) { state.anchor = anchor; }

    Scale scale() const { return state.scale; }
    void setScale(Scale scale) { state.scale = scale; }
    float rotation() const { return state.rotation; }
    void setRotation(float degrees) { state.rotation = degrees; }
    Vec2 skew() const { return slant; }
    void setSkew(Vec2 degrees) { slant = degrees; }

    /// Of the content, before scaling.
    Vec2 size() const { return contentSize; }
    float width() const { return contentSize.x; }
    float height() const { return contentSize.y; }
    void setSize(Vec2 size) { contentSize = size; }

    /// The middle of the content: where a centred child goes.
    Vec2 middle() const { return contentSize / 2; }

    Transform toParent() const;
    Transform toWindow() const { return owner ? owner->toWindow() * toParent() : toParent(); }

    /// A point of the window in this node's space. In a node scaled to 0 it hits nothing.
    Vec2 toLocal(Vec2 windowPoint) const { return toWindow().undo(windowPoint); }

    /// The upright box around the content, in the parent's space. It ignores visibility, opacity and children.
    Rect box() const { return toParent()(Rect::of(contentSize)); }

    /// Whether `box()` holds the window's point, once that is taken into the parent's space.
    bool isUnder(Vec2 windowPoint) const { return box().contains(owner ? owner->toLocal(windowPoint) : windowPoint); }

    /// Whether the two boxes meet, each taken as it is in its own parent's space.
    bool meets(const Node& other) const { return box().intersects(other.box()); }

    // Look. Hiding a node hides its children; opacity and tint do not pass to them.

    bool isVisible() const { return state.visible; }
    void setVisible(bool visible) { state.visible = visible; }

    /// Visible, and so are all its ancestors.
    bool isShown() const { return state.visible && (!owner || owner->isShown()); }

    uint8_t opacity() const { return state.opacity; }
    void setOpacity(uint8_t opacity) { state.opacity = opacity; }
    Colour colour() const { return state.tint; }
    void setTint(Colour colour) { state.tint = colour; }

    /// Draws the node and its children, placed by their own transforms within `outer`.
    void visit(Renderer& renderer, const Transform& outer = {});

    // Actions and timers. They stand still unless the node's scene is running.

    /// Runs the steps one after the other, beside whatever else the node is running.
    template <class... Steps>
    void run(Steps... steps)
    {
        startTask(sequence(std::move(steps)...), {});
    }

    /// Whether any action is running. Timers don't count.
    bool isBusy() const;
    void stopActions() { stopTasks({}); }

    /// Calls the function once. Scheduling a name that is pending starts it afresh.
    void schedule(const std::string& name, double seconds, std::function<void()> function);
    void scheduleEvery(const std::string& name, double interval, std::function<void()> function, Repeats repeats = {});
    void unschedule(const std::string& name) { stopTasks(name); }

    /// Adds the pictures of those in the tree that would be drawn, but for what lies clipped away.
    void listShownPictures(std::vector<std::shared_ptr<Texture>>& pictures) const;

    /// Lets time pass for the whole tree: actions and timers in the order of their starting, then `update`.
    void advanceTree(double seconds);

    // Input.

    TouchListener* listenForTouches(TouchListener listener);
    void listenForKeys(KeyListener listener) { keyListener = std::move(listener); }
    const TouchListener* touches() const { return touchListener.get(); }
    const KeyListener& keys() const { return keyListener; }

protected:
    virtual void draw(Renderer&, const Transform& /*toTarget*/) {}

    /// True while drawing it would put nothing on the screen, so that a node with no children needs no visit.
    virtual bool drawsNothing() const { return false; }

    /// Those of its own pictures that drawing it would use.
    virtual void listPictures(std::vector<std::shared_ptr<Texture>>& /*pictures*/) const {}

    /// Called every frame while the node has asked for it.
    virtual void update(double /*seconds*/) {}
    void setUpdating(bool on) { updating = on; }

    /// Nothing of the children shows, or can be touched, outside the content.
    void clipChildren() { clips = true; }

    /// The position is that of the bottom left corner, though the node still scales and turns about its anchor.
    void positionByCorner() { placedByCorner = true; }

    /// Whether a finger there is on the node: it is shown, under the point, and not clipped away.
    bool isTouchableAt(Vec2 windowPoint) const;

private:
    struct Task {
        Ref<Action> action;
        std::string timerName;  ///< Empty for an action.
        uint64_t serial;
    };

    void apply(const Setup& setup);
    void adopt(Ref<Node> child);
    Ref<Node> detach();
    void drawWithChildren(Renderer& renderer, const Transform& toTarget);
    void startTask(ActionPtr action, std::string timerName);
    void stopTasks(const std::string& timerName);
    void stopAllTasks();

    Node* owner = nullptr;
    std::vector<Ref<Node>> offspring;
    std::vector<Task> tasks;
    bool updating = false;
    bool clips = false;
    bool placedByCorner = false;
    Setup state{.anchor = {0, 0}};
    Vec2 slant;
    Vec2 contentSize;
    std::unique_ptr<TouchListener> touchListener;
    KeyListener keyListener;
};

}  // namespace engine
