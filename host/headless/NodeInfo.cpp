/*
 * Lets tests list the running scene's nodes and ask what each one is and where it shows. `kindOf`
 * and `nameOf` both read from `kindAndName`, so a node's kind and name come from the same match.
 */
#include "host/headless/NodeInfo.h"

#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/Skeleton.h"

namespace host {

using namespace engine;

namespace {

// The casts are tried in order and the first match wins. A node of no listed type is "other" with
// an empty name.
std::pair<std::string_view, std::string_view> kindAndName(const Node& node)
{
    if (const auto* picture = dynamic_cast<const Sprite*>(&node))
        return {"sprite", picture->picture()};
    if (const auto* words = dynamic_cast<const Label*>(&node))
        return {"label", words->text()};
    if (const auto* system = dynamic_cast<const Particles*>(&node))
        return {"particles", system->file()};
    if (const auto* character = dynamic_cast<const Skeleton*>(&node))
        return {"skeleton", character->data().file};
    return {"other", ""};
}

}  // namespace

std::vector<Node*> sceneNodes()
{
    std::vector<Node*> nodes;
    // The walk starts at the children, so the scene itself isn't listed; with no running scene the
    // list is empty.
    if (Scene* scene = stage().runningScene())
        for (const Ref<Node>& child : scene->children())
            child->walk([&](Node& node) { nodes.push_back(&node); });
    return nodes;
}

std::string_view kindOf(const Node& node)
{
    return kindAndName(node).first;
}

std::string_view nameOf(const Node& node)
{
    return kindAndName(node).second;
}

Vec2 anchorInWindow(const Node& node)
{
    // The anchor is a fraction of the size: 0.5, 0.5 on a node of 200 by 100 is its point 100, 50.
    return node.toWindow()(Vec2{node.anchor().x * node.width(), node.anchor().y * node.height()});
}

Rect boxInWindow(const Node& node)
{
    return node.toWindow()(Rect::of(node.size()));
}

}  // namespace host
