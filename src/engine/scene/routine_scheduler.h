#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

class Component;

// The points in a frame at which waiting routines go on.
enum class RoutinePoint { PhysicsStep, Frame, EndOfFrame };

// One started routine, together with the routines that it is waiting inside.
class RoutineTask final : public RefTarget {
public:
    RoutineTask(Component& owner, Routine routine);

    bool IsRunning() const;
    void Stop() { stopped = true; }

    void Suspend(std::coroutine_handle<> innermost, Wait until);
    void Resume();
    void ResumeIfDue(RoutinePoint point);

private:
    bool IsDue(RoutinePoint point) const;

    Ref<Component> owner;
    std::uint32_t ownerEpoch;
    Routine root;
    bool stopped = false;

    std::coroutine_handle<> suspended;
    Wait wait;
    int waitFrame = 0;
    double deadline = 0.0;
};

// Steps all routines, in the order they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Run(RoutinePoint point);
    // Frees the routines that are over. None may be executing.
    void Sweep();

private:
    std::vector<std::unique_ptr<RoutineTask>> tasks;
};
