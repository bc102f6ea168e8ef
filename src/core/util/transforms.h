#pragma once

#include <span>

#include "engine/scene/node.h"

// Helpers over the tree of nodes. Those that walk it also visit hidden nodes, unless they say otherwise.

namespace TLUtils::Transforms {

using ChildSearch = std::function<bool(const Node&)>;

// "Menu/Popups/Hint". Guidance hints are saved under this, so renaming a node above one shows it again.
std::string GetFullName(Ref<const Node> node);
std::string GetFullName(const Component& component);

// Breadth first, beginning with the parent itself.
Ref<Node> FindChildRecursive(Node& parent, std::string_view name);
Ref<Node> FindChildRecursive(Node& parent, const ChildSearch& searchQuery);

void ParentAndResetTransform(Node& child, Node& parent);
void RemoveAllChildren(Node& parent);
void SetLayerRecursively(Node& parent, int layer);

}  // namespace TLUtils::Transforms

namespace TLUtils::Other {

// An ignored node keeps its layer; the nodes below it do not.
void SetLayerRecursively(Node& node, int layer, bool includeSelf = true, std::span<const Ref<Node>> ignoredItems = {});

}  // namespace TLUtils::Other

namespace BraskUtils {

void Reset(Node& node);  // To its parent's place, turn and size.
// Switches the colliders on the component's node, and perhaps those below it.
void SetPhysicsState(Component& component, bool enabled, bool searchChildren = false, bool searchDisabled = false);

}  // namespace BraskUtils
