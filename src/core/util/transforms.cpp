/*
 * Finds, reparents, clears and relabels nodes in the tree, and switches the colliders on them. The
 * search walks the tree with a queue, whereas setting layers with exceptions recurses.
 */
#include "core/util/transforms.h"

#include <deque>

#include "engine/base/lists.h"
#include "engine/collision/collider.h"

namespace TLUtils {

std::string Transforms::GetFullName(Ref<const Node> node) { return node ? node->Path() : ""; }
std::string Transforms::GetFullName(const Component& component) { return component.GetNode().Path(); }

Ref<Node> Transforms::FindChildRecursive(Node& parent, std::string_view name) {
    return FindChildRecursive(parent, [name](const Node& node) { return node.name == name; });
}

Ref<Node> Transforms::FindChildRecursive(Node& parent, const ChildSearch& searchQuery) {
    for (std::deque<Ref<Node>> pending{parent}; !pending.empty(); pending.pop_front()) {
        const Ref<Node> node = pending.front();
        if (searchQuery(*node)) return node;
        // Children queue up behind the rest of their parent's level, so the match nearest the top
        // wins, and the earlier one within a level.
        pending.insert(pending.end(), node->Children().begin(), node->Children().end());
    }
    return nullptr;
}

void Transforms::ParentAndResetTransform(Node& child, Node& parent) {
    child.SetParent(parent);
    // Comes after SetParent, so the local values are written relative to the new parent.
    BraskUtils::Reset(child);
}

void Transforms::RemoveAllChildren(Node& parent) {
    // Goes from last to first, so the indices still to come hold even if a destroyed child leaves
    // the list.
    for (int i = Count(parent.Children()) - 1; i >= 0; --i) parent.Children()[i]->Destroy();
}

void Transforms::SetLayerRecursively(Node& parent, int layer) { parent.SetLayerOfTree(layer); }

void Other::SetLayerRecursively(Node& node, int layer, bool includeSelf, std::span<const Ref<Node>> ignoredItems) {
    // For the starting node only includeSelf counts; it is not looked up in ignoredItems.
    if (includeSelf) node.layer = layer;
    for (const auto& child : node.Children()) {
        SetLayerRecursively(*child, layer, !Includes(ignoredItems, child), ignoredItems);
    }
}

}  // namespace TLUtils

void BraskUtils::Reset(Node& node) {
    node.SetLocalPosition(Vec3(0.0f));
    node.SetLocalRotation(Quat());
    node.SetLocalScale(Vec3(1.0f));
}

void BraskUtils::SetPhysicsState(Component& component, bool enabled, bool searchChildren, bool searchDisabled) {
    const Node& node = component.GetNode();
    // Without searchChildren, searchDisabled has no effect: hidden nodes are included so that the
    // component's own colliders are found even while it is hidden, and the loop skips those below.
    const Search search = searchDisabled || !searchChildren ? Search::IncludeHidden : Search::ActiveOnly;
    for (const auto& collider : node.FindAllBelow<Collider>(search)) {
        if (searchChildren || &collider->GetNode() == &node) collider->SetEnabled(enabled);
    }
}
