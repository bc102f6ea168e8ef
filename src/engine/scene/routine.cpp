/*
 * Links coroutines to the task that steps them. Awaiting a Wait hands the innermost coroutine to
 * its RoutineTask, while awaiting another Routine runs it at once within the same task and comes
 * back to the caller when it ends.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

void Wait::Suspend(RoutineTask& task, std::coroutine_handle<> routine) { task.Suspend(routine, std::move(*this)); }

Wait NextFrame() { return {Wait::Kind::Frame}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Coroutine finished) const noexcept {
    const promise_type& promise = finished.promise();
    // An exception goes back to the caller even if the task was stopped. Without a caller, control
    // returns to whoever resumed the task.
    const bool callerGoesOn = promise.caller && (promise.exception || promise.task->IsRunning());
    return callerGoesOn ? promise.caller : std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
}

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) {
    // Must be set before the nested body starts, since its first Wait looks for the task here.
    coroutine.promise().task = caller.promise().task;
    coroutine.promise().caller = caller;
    return coroutine;
}

void Routine::await_resume() const {
    if (coroutine && coroutine.promise().exception) std::rethrow_exception(coroutine.promise().exception);
}

bool RoutineHandle::IsRunning() const { return task && task->IsRunning(); }

void RoutineHandle::Stop() {
    if (task) task->Stop();
}

Wait RoutineHandle::operator co_await() const {
    // If the routine is already over, the condition holds at once and the caller does not pause.
    return Until([handle = *this] { return !handle.IsRunning(); });
}
