// Nodes as they are seen from outside the game.
#pragma once

#include "engine/scene/Node.h"

namespace host {

/// Those of the running scene in drawing order, hidden ones too.
std::vector<engine::Node*> sceneNodes();

/// One of sprite, label, particles, skeleton and other.
std::string_view kindOf(const engine::Node& node);

/// The current picture, the text, or the particle or JSON file.
std::string_view nameOf(const engine::Node& node);

engine::Vec2 anchorInWindow(const engine::Node& node);
engine::Rect boxInWindow(const engine::Node& node);

}  // namespace host
