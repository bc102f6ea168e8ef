/*
 * Steps started routines and frees them when they are over. Start runs a routine up to its first
 * wait, where Suspend notes what it waits for; Run then resumes those that are due at the given
 * point. A task is over once it is stopped or finished, or when its owner is gone or has moved to
 * another epoch.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace {

// Sixty frames of a sixtieth of a second must make a second, whatever the rounding.
constexpr double tolerance = 1e-6;

double TimeFor(Wait::Kind kind) {
    const FrameTime& time = World::Current().Time();
    return kind == Wait::Kind::RealSeconds ? time.real : time.now;
}

}  // namespace

RoutineTask::RoutineTask(Component& owner, Routine routine)
    : owner(owner), ownerEpoch(owner.routineEpoch), root(std::move(routine)), suspended(root.coroutine) {
    root.coroutine.promise().task = this;
}

bool RoutineTask::IsRunning() const {
    return !stopped && !root.coroutine.done() && owner && owner->routineEpoch == ownerEpoch;
}

void RoutineTask::Suspend(std::coroutine_handle<> innermost, Wait until) {
    suspended = innermost;
    wait = std::move(until);
    waitFrame = Time::Frame();
    // Seconds(2) at time 5 is due from 6.999999. A plain frame wait has 0 seconds, so it is due in
    // the next frame.
    deadline = TimeFor(wait.kind) + wait.seconds - tolerance;
}

void RoutineTask::Resume() {
    suspended.resume();
    // Rethrows, inside the guard, an exception that ended the root routine.
    World::Current().Guard("a routine", [this] { root.await_resume(); });
}

void RoutineTask::ResumeIfDue(RoutinePoint point) {
    if (!IsRunning()) return;
    bool due = false;
    if (!World::Current().Guard("a routine's condition", [&] { due = IsDue(point); })) Stop();
    // Asked again, because the condition may have failed or stopped the routine.
    if (due && IsRunning()) Resume();
}

bool RoutineTask::IsDue(RoutinePoint point) const {
    if (wait.kind == Wait::Kind::PhysicsStep) return point == RoutinePoint::PhysicsStep;
    if (wait.kind == Wait::Kind::EndOfFrame) return point == RoutinePoint::EndOfFrame;
    if (point != RoutinePoint::Frame || Time::Frame() == waitFrame) return false;
    return wait.kind == Wait::Kind::Condition ? wait.condition() : TimeFor(wait.kind) >= deadline;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    RoutineTask& task = *tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    task.Resume();
    return RoutineHandle(task);
}

void RoutineScheduler::Run(RoutinePoint point) {
    // Routines started along the way have had their step.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) tasks[i]->ResumeIfDue(point);
}

void RoutineScheduler::Sweep() {
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}
