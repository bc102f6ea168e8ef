#pragma once

#include "core/util/waits.h"
#include "engine/scene/component.h"

// Ready-made routines that call back later. Times are game time, and a callback may be empty.
namespace CoroutineExtensions {

using Progress = std::function<void(float share)>;
using Condition = std::function<bool()>;

Routine DelayedCallbackRoutine(float time, Action callback);
Routine NextFrameRoutine(Action callback);
// Reports in every frame, the first included, and ends on exactly 1.
Routine TransitionCallbackRoutine(float time, Progress progress, Action onComplete);
Routine TransitionLoopCallbackRoutine(float time, Progress progress);
Routine ConditionCallbackRoutine(Condition condition, Action completeCallback);
Routine WaitAllRoutine(Action callback, CompositeYieldInstruction waits);  // At least one frame.
Routine WaitEndFrameRoutine(Action callback);

// The same, started on a component.
RoutineHandle DelayedCallback(Component& behaviour, float time, Action callback);
RoutineHandle NextFrame(Component& behaviour, Action callback);
RoutineHandle TransitionCallback(Component& behaviour, float time, Progress progress, Action onComplete = {});
RoutineHandle TransitionLoopCallback(Component& behaviour, float time, Progress progress);
// Throws std::invalid_argument without a condition.
RoutineHandle ConditionCallback(Component& behaviour, Condition condition, Action completeCallback);
RoutineHandle WaitAll(Component& behaviour, Action callback, CompositeYieldInstruction waits);

// For routines that must outlive their starter and its scene.
RoutineHandle StartGlobalCoroutine(Routine routine);
inline void StopGlobalCoroutine(RoutineHandle handle) { handle.Stop(); }
void StopAllGlobalCoroutines();

}  // namespace CoroutineExtensions

namespace BraskUtils {

// With no time to wait, these call back at once.
RoutineHandle WaitToExecute(Component& behaviour, float duration, Action callback, bool useRealtime = false);
RoutineHandle ExecuteAfterFrames(Component& behaviour, int frames, Action callback);
RoutineHandle ExecuteOnConditionOrAfterTime(Component& behaviour, std::function<bool()> condition, float maxDuration,
                                            Action callback, bool useRealtime = false);
RoutineHandle ExecuteAtEndOfFrame(Component& behaviour, Action callback);

}  // namespace BraskUtils
