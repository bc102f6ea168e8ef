/*
 * Turns changes of state into hook calls, each made once per change, and ties routines to their
 * component.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace {

// The action is taken by value so that it lives in the routine until the wait is over.
Routine CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    Refresh();
}

bool Component::IsActiveAndEnabled() const { return enabled && node->IsActiveInHierarchy(); }

void Component::Destroy() { World::Current().doomedComponents.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node->IsActiveInHierarchy()) {
        Log::Warning("A routine was not started because '{}' is hidden", node->Path());
        return {};
    }
    return World::Current().routines->Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, Action action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::Create() {
    if (std::exchange(created, true)) return;
    Call(&Component::OnCreate);
}

void Component::Refresh() {
    const bool shouldRun = created && !disposed && IsActiveAndEnabled();
    if (running == shouldRun) return;
    // Set before the hook runs, so a hook that enables or disables its own component compares
    // against the new state.
    running = shouldRun;
    if (running) World::Current().Enlist(*this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Dispose() {
    if (std::exchange(disposed, true)) return;
    // With `disposed` already set, this can only switch off, so OnDisable precedes OnDestroy.
    Refresh();
    if (created) Call(&Component::OnDestroy);
    // Last, to stop routines that those hooks started too.
    StopAllRoutines();
}

void Component::Call(HookFunction hook) {
    try {
        (this->*hook)();
    } catch (...) {
        // A hook that throws is reported, and the caller carries on.
        World::Current().ReportException(node->Path());
    }
}
