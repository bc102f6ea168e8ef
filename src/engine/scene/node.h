#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

// Whether a search also looks at hidden nodes.
enum class Search { ActiveOnly, IncludeHidden };

// One object of the scene: a name, a place in space and in the tree, and the components that make it something.
// A hidden node keeps a valid transform and stays callable. A reference to a node is good until the end of the frame;
// keep a Ref for longer.
class Node final : public RefTarget {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    std::string name;
    std::string tag;
    int layer = 0;  // 0 to 31. A new child starts on its parent's.

    std::string Path() const;  // "Interface/MainMenu/Play"
    void SetLayerOfTree(int newLayer);

    // The tree

    Node& AddChild(std::string childName);
    Ref<Node> Parent() const;                                            // Empty for a top-level node.
    const std::vector<Ref<Node>>& Children() const { return children; }  // Copy it to change the tree while walking.
    // An empty parent makes this a top-level node.
    void SetParent(Ref<Node> newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);                              // Clamped.
    void MoveToFront();                                           // Last among its siblings, so drawn on top.
    bool IsWithin(const Node& ancestor) const;                    // Also true for the node itself.
    Ref<Node> FindChild(std::string_view path) const;             // "Body/Head"
    Ref<Node> FindDescendant(std::string_view wantedName) const;  // The first in hierarchy order.

    // Life

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    int TimesHidden() const { return timesHidden; }
    // Enabled and disabled hooks of the whole subtree run before this returns. Hiding stops its routines.
    void SetActive(bool on);
    void Destroy();  // At the end of the frame.
    // Lets this node's whole tree survive a change of scene.
    void KeepAcrossScenes();

    // Components

    // Runs the component's creation and enabled hooks at once, unless a BuildScope is open.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::HooksOf<T>());
        return added;
    }

    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FindOwn(&Is<T>));
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    // These three look at this node first, and at disabled components too.
    template <class T>
    Ref<T> FindAbove() const {
        return static_cast<T*>(FindInAncestors(&Is<T>));
    }
    template <class T>
    Ref<T> FindBelow(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindInTree(&Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> FindAllBelow(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (Component* component : CollectInTree(&Is<T>, search)) found.emplace_back(static_cast<T*>(component));
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Space

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point);
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }

    const Mat4& WorldMatrix() const {
        if (worldIsStale) UpdateWorldMatrix();
        return worldMatrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1.0f); }
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class World;

    using Filter = bool (*)(const Component*);

    template <class T>
    static bool Is(const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }

    Node(std::string name, Node* parent);

    void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    Component* FindOwn(Filter filter) const;
    Component* FindInAncestors(Filter filter) const;
    Component* FindInTree(Filter filter, Search search) const;
    std::vector<Component*> CollectInTree(Filter filter, Search search) const;
    void Collect(Filter filter, Search search, std::vector<Component*>& found) const;

    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void TellChildrenChanged();
    void MarkWorldStale();
    void UpdateWorldMatrix() const;
    void DestroyNow();
    void Remove(Component& component);

    Node* parent;
    std::vector<Ref<Node>> children;  // Owned.
    std::vector<std::unique_ptr<Component>> components;
    int timesHidden = 0;
    bool active = true;
    bool activeInHierarchy = true;
    bool keptAcrossScenes = false;

    mutable bool worldIsStale = true;
    Vec3 localPosition{0.0f};
    Quat localRotation;
    Vec3 localScale{1.0f};
    mutable Mat4 worldMatrix;
};

// While one of these is open, new components are not told of their creation. When the outermost one closes, all their
// creation hooks run, then all their enabled hooks. A builder can so wire and hide things in any order.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
};

// Makes a child from a template, which is a function that fills a node.
Node& Instantiate(Node& parent, std::string name, const std::function<void(Node&)>& build);
