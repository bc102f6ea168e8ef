/*
 * Builds routines that wait for a time, a frame or a condition and then call back, and starts them
 * on a component. The functions ending in Routine only create the routine; their counterparts hand
 * it to StartRoutine and return the handle that can stop it. Global routines run on a component of
 * their own, made on first use and kept across scenes. The BraskUtils functions at the end share
 * the same helpers.
 */
#include "core/util/coroutine_extensions.h"

#include "engine/scene/world.h"

namespace {

// Has no behaviour of its own: it is there because a routine needs a component to run on.
class GlobalCoroutinesBehaviour final : public Component {};

struct GlobalHost {
    Ref<GlobalCoroutinesBehaviour> behaviour;
};

// The parameters are taken by value because the suspended routine keeps them; a reference could
// outlive what it refers to.
Routine CallAfter(Wait wait, Action callback) {
    co_await wait;
    if (callback) callback();
}

Routine CallAfterFrames(int frames, Action callback) {
    // With zero or fewer frames the loop is skipped, and the callback runs in the routine's first
    // step.
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    if (callback) callback();
}

// The callback is not told whether the condition was met or the time ran out. With no time to
// wait, the condition is not even asked.
Routine CallOnConditionOrTimeOut(std::function<bool()> condition, float seconds, Action callback, bool useRealtime) {
    for (float timer = 0.0f; timer < seconds && !condition();
         timer += useRealtime ? Time::RealDelta() : Time::Delta()) {
        // The time is added after this wait, so it is that of the frame just begun. With 0.25
        // seconds and frames of 0.1, the timer goes 0, 0.1, 0.2, 0.3, and the callback comes three
        // frames after the start.
        co_await NextFrame();
    }
    if (callback) callback();
}

}  // namespace

namespace CoroutineExtensions {

Routine DelayedCallbackRoutine(float time, Action callback) { return CallAfter(Seconds(time), std::move(callback)); }
Routine NextFrameRoutine(Action callback) { return CallAfterFrames(1, std::move(callback)); }
Routine WaitEndFrameRoutine(Action callback) { return CallAfter(EndOfFrame(), std::move(callback)); }

Routine TransitionCallbackRoutine(float time, Progress progress, Action onComplete) {
    // Counts the starting frame as already elapsed. With a time of 1 and frames of 0.25, it
    // reports 0.25, 0.5 and 0.75 here and 1 below, after three waits. A time of zero skips the
    // loop, and with it the division.
    for (float elapsed = Time::Delta(); elapsed < time; elapsed += Time::Delta()) {
        if (progress) progress(elapsed / time);
        // The leading colons pick the engine's wait; without them the name would be found in this
        // namespace, where NextFrame starts a routine on a component.
        co_await ::NextFrame();
    }
    if (progress) progress(1.0f);
    if (onComplete) onComplete();
}

// Never ends by itself: it runs until its handle or its component stops it.
Routine TransitionLoopCallbackRoutine(float time, Progress progress) {
    while (true) {
        // Progress is copied, not moved, because the next cycle needs it again.
        Routine cycle = TransitionCallbackRoutine(time, progress, nullptr);
        co_await cycle;
        // A cycle no longer than a frame has not waited at all.
        co_await ::NextFrame();
    }
}

// The condition is tested before the first wait, so one that already holds calls back without
// losing a frame.
Routine ConditionCallbackRoutine(Condition condition, Action completeCallback) {
    while (!condition()) co_await ::NextFrame();
    if (completeCallback) completeCallback();
}

Routine WaitAllRoutine(Action callback, CompositeYieldInstruction waits) {
    co_await ::NextFrame();
    while (waits.KeepWaiting()) co_await ::NextFrame();
    if (callback) callback();
}

RoutineHandle DelayedCallback(Component& behaviour, float time, Action callback) {
    return behaviour.StartRoutine(DelayedCallbackRoutine(time, std::move(callback)));
}

RoutineHandle NextFrame(Component& behaviour, Action callback) {
    return behaviour.StartRoutine(NextFrameRoutine(std::move(callback)));
}

RoutineHandle TransitionCallback(Component& behaviour, float time, Progress progress, Action onComplete) {
    return behaviour.StartRoutine(TransitionCallbackRoutine(time, std::move(progress), std::move(onComplete)));
}

RoutineHandle TransitionLoopCallback(Component& behaviour, float time, Progress progress) {
    return behaviour.StartRoutine(TransitionLoopCallbackRoutine(time, std::move(progress)));
}

RoutineHandle ConditionCallback(Component& behaviour, Condition condition, Action completeCallback) {
    // Checked before the routine exists, so that the exception reaches the caller and does not
    // arise inside a running routine.
    if (!condition) throw std::invalid_argument("Condition callback cannot be null (_conditionCallback)");
    return behaviour.StartRoutine(ConditionCallbackRoutine(std::move(condition), std::move(completeCallback)));
}

RoutineHandle WaitAll(Component& behaviour, Action callback, CompositeYieldInstruction waits) {
    return behaviour.StartRoutine(WaitAllRoutine(std::move(callback), std::move(waits)));
}

RoutineHandle StartGlobalCoroutine(Routine routine) {
    auto& host = World::Get<GlobalHost>().behaviour;
    // Also true when the earlier host is gone, in which case a new one takes its place.
    if (!host) {
        Node& node = World::Current().Root().AddChild("[Global Coroutines]");
        node.KeepAcrossScenes();
        host = node.Add<GlobalCoroutinesBehaviour>();
    }
    return host->StartRoutine(std::move(routine));
}

void StopAllGlobalCoroutines() {
    // Looks the host up directly, so that stopping does not create one.
    if (const auto host = World::Get<GlobalHost>().behaviour) host->StopAllRoutines();
}

}  // namespace CoroutineExtensions

namespace BraskUtils {

RoutineHandle WaitToExecute(Component& behaviour, float duration, Action callback, bool useRealtime) {
    if (duration > 0.0f) {
        return behaviour.StartRoutine(
            CallAfter(useRealtime ? RealSeconds(duration) : Seconds(duration), std::move(callback)));
    }
    // The callback has finished before the caller gets the handle, which is empty as there is
    // nothing left to stop.
    if (callback) callback();
    return {};
}

RoutineHandle ExecuteAfterFrames(Component& behaviour, int frames, Action callback) {
    return behaviour.StartRoutine(CallAfterFrames(frames, std::move(callback)));
}

RoutineHandle ExecuteOnConditionOrAfterTime(Component& behaviour, std::function<bool()> condition, float maxDuration,
                                            Action callback, bool useRealtime) {
    return behaviour.StartRoutine(
        CallOnConditionOrTimeOut(std::move(condition), maxDuration, std::move(callback), useRealtime));
}

RoutineHandle ExecuteAtEndOfFrame(Component& behaviour, Action callback) {
    return behaviour.StartRoutine(CoroutineExtensions::WaitEndFrameRoutine(std::move(callback)));
}

}  // namespace BraskUtils
