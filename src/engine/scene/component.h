#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

class Node;

// A piece of behaviour or state on a node. It is made with Node::Add and lives until it or its node is destroyed.
class Component : public RefTarget {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The node is not known yet in a constructor; use OnCreate.
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled, on a node that is active in the hierarchy: the state in which per-frame hooks run.
    bool IsActiveAndEnabled() const;

    // Removes this component, but not its node, at the end of the frame.
    void Destroy();

    // Runs the routine's first step at once. It stops when the node is hidden or destroyed, but not when this component
    // is merely disabled. On a hidden node nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }
    // Calls back after so many seconds of game time, as a routine of this component.
    RoutineHandle After(float seconds, Action action);

protected:
    // Once, also on a hidden node. For a tree that is built in one go (see BuildScope), after all of it is wired.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, in the first frame in which the component is active and enabled, before its other per-frame hooks.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A child of the node was shown, hidden, moved or removed. This must not change the tree.
    virtual void OnChildrenChanged() {}

    // These reach the components that are active and enabled.
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    // Among first-frame hooks that are due together, higher goes first; equals go in the order they were enabled.
    virtual int FirstFramePriority() const { return 0; }

private:
    friend class Node;
    friend class RoutineTask;
    friend class World;

    enum Hook : std::uint8_t { physicsHook = 1, frameHook = 2, lateHook = 4 };
    using HookFunction = void (Component::*)();

    // The per-frame hooks that T overrides, so that the loop never visits the thousands of components that have none.
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        constexpr bool plainPhysics = requires {
            { &T::OnPhysicsStep } -> std::same_as<HookFunction>;
        };
        constexpr bool plainFrame = requires {
            { &T::OnFrame } -> std::same_as<HookFunction>;
        };
        constexpr bool plainLate = requires {
            { &T::OnLateFrame } -> std::same_as<HookFunction>;
        };
        return (plainPhysics ? 0 : physicsHook) | (plainFrame ? 0 : frameHook) | (plainLate ? 0 : lateHook);
    }

    void Create();
    // Runs OnEnable or OnDisable if what the component was last told is no longer true.
    void Refresh();
    void Dispose();
    void Call(HookFunction hook);

    Node* node = nullptr;
    std::uint32_t routineEpoch = 0;
    std::uint8_t hooks = 0;
    std::uint8_t listedHooks = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool disposed = false;
};
