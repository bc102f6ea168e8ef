/*
 * Keeps the scene tree and what follows from it: ownership, activity, world transforms and the
 * life of components. Changes spread downwards from the node that was changed, while world
 * matrices are rebuilt only when somebody asks for them. Hooks run after the flags or links they
 * depend on have changed. Destroy merely queues a node, and an open BuildScope holds back the
 * creation of components until the outermost one closes.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/world.h"

Node::Node(std::string name, Node* parent) : name(std::move(name)), parent(parent) {
    if (!parent) return;
    layer = parent->layer;
    // A child added below a hidden node is hidden from the start, so it needs no disabling pass.
    activeInHierarchy = parent->activeInHierarchy;
    parent->children.emplace_back(this);
}

// Children go before components, and both go last to first. Each one leaves its list before it is
// deleted, so its destructor never finds itself there.
Node::~Node() {
    while (!children.empty()) {
        const std::unique_ptr<Node> child(children.back().Get());
        children.pop_back();
    }
    while (!components.empty()) {
        const std::unique_ptr<Component> component = std::move(components.back());
        components.pop_back();
    }
}

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Node::SetLayerOfTree(int newLayer) {
    layer = newLayer;
    for (const auto& child : children) child->SetLayerOfTree(newLayer);
}

Node& Node::AddChild(std::string childName) { return *new Node(std::move(childName), this); }

// The root is never handed out: its direct children report no parent, which also keeps its name
// out of Path.
Ref<Node> Node::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Node::SetParent(Ref<Node> newParent, bool keepWorldPose) {
    Node& adopter = newParent ? *newParent : World::Current().Root();
    if (&adopter == parent) return;
    if (adopter.IsWithin(*this)) throw std::logic_error("'" + name + "' cannot be put inside itself");

    // The world pose is read through the old parent, so it must be taken before the links change.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    EraseFirst(parent->children, this);
    parent->TellChildrenChanged();
    parent = &adopter;
    parent->children.emplace_back(this);
    parent->TellChildrenChanged();
    MarkWorldStale();

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent->Scale();
        // A world scale of 2 below a parent scaled by 4 becomes a local scale of 0.5. If the
        // parent is flat along an axis the division has no answer, and the old local scale stays.
        if (inherited.x * inherited.y * inherited.z != 0.0f) SetLocalScale(scale / inherited);
    }
    RefreshActivity();
}

int Node::SiblingIndex() const { return IndexOf(parent->children, this); }

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    EraseFirst(siblings, this);
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
    // MoveToFront passes the full count, 3, which is clamped to 2, the end.
    siblings.emplace(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
    parent->TellChildrenChanged();
}

void Node::MoveToFront() { SetSiblingIndex(Count(parent->children)); }

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

Ref<Node> Node::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child with a matching name decides. If the rest of the path is not below it,
        // later siblings of the same name are not tried.
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view wantedName) const {
    for (const auto& child : children) {
        if (child->name == wantedName) return child;
        // A child's whole subtree is searched before its next sibling.
        if (const auto found = child->FindDescendant(wantedName)) return found;
    }
    return nullptr;
}

void Node::SetActive(bool on) {
    // The parent hears only of a real change of this node's own flag, not of one inherited from
    // above.
    if (std::exchange(active, on) != on && parent) parent->TellChildrenChanged();
    RefreshActivity();
}

// All flags change before any hook runs, so a hook sees a consistent tree and may change it again.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool shown = active && (!parent || parent->activeInHierarchy);
    // Below a node whose state stays the same nothing can change, so the walk ends here. Hiding
    // the parent of a node that is itself switched off leaves that node untouched, and its
    // timesHidden too.
    if (activeInHierarchy == shown) return;
    activeInHierarchy = shown;
    if (!shown) ++timesHidden;
    for (const auto& component : components) {
        if (!shown) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::TellChildrenChanged() {
    for (const auto& component : components) component->OnChildrenChanged();
}

void Node::Destroy() { World::Current().doomedNodes.emplace_back(this); }

void Node::KeepAcrossScenes() {
    // Climbs to the top-level node and marks each node on the way; Parent() is empty there, so the
    // root is not marked.
    if (Parent()) parent->KeepAcrossScenes();
    keptAcrossScenes = true;
}

void Node::DestroyNow() {
    // Hiding comes first, so that the disabled hooks run while the tree is still whole and linked.
    SetActive(false);
    for (Component* component : CollectInTree(&Is<Component>, Search::IncludeHidden)) {
        // A hook may have rescued part of the tree by giving it another parent.
        if (component->node->IsWithin(*this)) component->Dispose();
    }
    // The destructor does not unlink the node from its parent, so this has to happen before the
    // delete.
    EraseFirst(parent->children, this);
    delete this;
}

void Node::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    component->node = this;
    component->hooks = hooks;
    // Opened before the component is queued, and closed on return. With no outer scope, that
    // closing runs the creation hooks before Add returns.
    const BuildScope scope;
    World::Current().uncreated.emplace_back(components.emplace_back(std::move(component)).get());
}

void Node::Remove(Component& component) {
    component.Dispose();
    // Looked up only after Dispose, because a hook that adds components could move the list. The
    // component is deleted on return, when it is no longer in the list.
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> removed = std::move(*slot);
    components.erase(slot);
}

Component* Node::FindOwn(Filter filter) const {
    for (const auto& component : components) {
        if (filter(component.get())) return component.get();
    }
    return nullptr;
}

Component* Node::FindInAncestors(Filter filter) const {
    Component* own = FindOwn(filter);
    return own || !parent ? own : parent->FindInAncestors(filter);
}

Component* Node::FindInTree(Filter filter, Search search) const {
    Component* found = FindOwn(filter);
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        // Only the children's own flags are tested. The node where the search starts is looked at
        // even when it is hidden.
        if ((*child)->active || search == Search::IncludeHidden) found = (*child)->FindInTree(filter, search);
    }
    return found;
}

std::vector<Component*> Node::CollectInTree(Filter filter, Search search) const {
    std::vector<Component*> found;
    Collect(filter, search, found);
    return found;
}

void Node::Collect(Filter filter, Search search, std::vector<Component*>& found) const {
    for (const auto& component : components) {
        if (filter(component.get())) found.push_back(component.get());
    }
    for (const auto& child : children) {
        if (child->active || search == Search::IncludeHidden) child->Collect(filter, search, found);
    }
}

void Node::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkWorldStale();
}

void Node::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkWorldStale();
}

Quat Node::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
Vec3 Node::Scale() const { return parent ? parent->Scale() * localScale : localScale; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation, as it is the inverse of a unit quaternion.
    // Normalizing keeps rounding errors from building up over repeated calls.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Node::LookAt(Vec3 point) {
    // A point at the node's own position gives no direction, so the rotation stays.
    if (point != Position()) SetRotation(LookRotation(point - Position()));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // A node scaled to nothing has only one point.
    return glm::determinant(axes) == 0.0f ? Vec3(0.0f) : glm::inverse(axes) * (worldPoint - Position());
}

void Node::MarkWorldStale() {
    // Below a stale node everything is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (const auto& child : children) child->MarkWorldStale();
}

void Node::UpdateWorldMatrix() const {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    // Asking the parent refreshes stale ancestors first. This keeps the rule that MarkWorldStale
    // relies on when it stops early: a fresh node has no stale node above it.
    if (parent) worldMatrix = parent->WorldMatrix() * worldMatrix;
    worldIsStale = false;
}

BuildScope::BuildScope() { ++World::Current().openBuildScopes; }

BuildScope::~BuildScope() {
    World& world = World::Current();
    // Scopes nest, and only the one that brings the count back to 0 creates the waiting
    // components.
    if (--world.openBuildScopes == 0) world.CreateComponents();
}

Node& Instantiate(Node& parent, std::string name, const std::function<void(Node&)>& build) {
    const BuildScope scope;
    Node& node = parent.AddChild(std::move(name));
    build(node);
    return node;
}
