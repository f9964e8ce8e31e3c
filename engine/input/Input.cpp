/*
 * Brings touches, keys and typing to the nodes under the stage's input root. A touch is offered
 * from the top down, and the node that accepts it is stored as the finger's grip; later events of
 * that finger go to this owner alone. Typing bypasses the nodes and goes to the focused box.
 */
#include "engine/input/Input.h"

#include <SDL_keyboard.h>

#include <algorithm>

#include "engine/scene/Stage.h"
#include "engine/widget/TextBox.h"

namespace engine {

namespace {

/// Topmost first, and held on to: a handler may change the tree.
template <class Listens>
std::vector<Ref<Node>> findListeners(Listens listens)
{
    std::vector<Ref<Node>> nodes;
    if (Node* root = stage().inputRoot())
        root->walk([&](Node& node) {
            if (listens(node))
                nodes.push_back(node.shared_from_this());
        });
    std::ranges::reverse(nodes);
    return nodes;
}

}  // namespace

void Input::touchDown(int finger, Vec2 point)
{
    // A finger that is already down loses its old touch first, so the former owner hears of the
    // end.
    touchCancel(finger);
    const Touch touch{finger, point, point};
    for (const Ref<Node>& node : findListeners([](Node& n) { return n.touches() != nullptr; })) {
        if (node->touches()->began(touch)) {
            grips[finger] = {node, touch};
            break;
        }
    }
    stage().settle();
}

void Input::touchMove(int finger, Vec2 point)
{
    const auto found = grips.find(finger);
    if (found == grips.end())
        return;
    Touch& touch = found->second.touch;
    // The right side is built before the assignment, so the old point becomes `previous`: from
    // (10, 10) to (14, 10), that is (10, 10).
    touch = {finger, point, touch.point};
    deliver(found->second, &TouchListener::moved);
    stage().settle();
}

void Input::touchUp(int finger, Vec2 point)
{
    // The grip leaves the map before the handler runs, so a handler that cancels touches can't end
    // this one twice.
    if (const auto lifted = grips.extract(finger)) {
        const Grip& grip = lifted.mapped();
        deliver({grip.owner, {finger, point, grip.touch.point}}, &TouchListener::ended);
        stage().settle();
    }
}

void Input::touchCancel(int finger)
{
    if (const auto cancelled = grips.extract(finger))
        deliver(cancelled.mapped(), &TouchListener::cancelled);
}

void Input::cancelAllTouches()
{
    // Looks up the first grip anew each time, since handlers may change the map.
    while (!grips.empty())
        touchCancel(grips.begin()->first);
}

// Takes a copy, as the handler may erase the grip it came from. An owner that is gone hears
// nothing.
void Input::deliver(Grip grip, Handler handler)
{
    const Ref<Node> owner = grip.owner.lock();
    if (owner && owner->touches()->*handler)
        (owner->touches()->*handler)(grip.touch);
}

void Input::releaseKey(Key key)
{
    for (const Ref<Node>& node : findListeners([](Node& n) { return static_cast<bool>(n.keys()); }))
        node->keys()(key);
    stage().settle();
}

bool Input::canType() const
{
    // A focused box gets no typing while input goes to another tree.
    return textBox && &textBox->root() == stage().inputRoot();
}

void Input::typeText(std::string_view text)
{
    if (canType())
        textBox->append(text);
}

void Input::eraseCharacter()
{
    if (canType())
        textBox->eraseLast();
}

void Input::focus(TextBox* box)
{
    textBox = box;
    if (box)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine
