#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/ref.h"

class RoutineTask;

// What a routine is waiting for. Made by the functions below and given to co_await.
struct Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Suspend(*routine.promise().task, routine);
    }
    void await_resume() const {}
    void Suspend(RoutineTask& task, std::coroutine_handle<> routine);

    Kind kind = Kind::Frame;
    float seconds = 0.0f;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait EndOfFrame();  // After this frame has been drawn.
Wait NextPhysicsStep();
Wait Seconds(float seconds);      // Game time, so it stands still while the game is paused. At least one frame.
Wait RealSeconds(float seconds);  // At least one frame.

// Goes on at once if the condition holds, and otherwise asks once per frame.
template <class Condition>
Wait Until(Condition condition) {
    // GCC 12 destroys the captures of a lambda inside co_await twice. A routine's locals outlive its waits anyway.
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference");
    return {Wait::Kind::Condition, 0.0f, condition};
}

// Work that is spread over frames: a coroutine that Component::StartRoutine runs. It waits with co_await for a Wait,
// for a RoutineHandle, or for another Routine, which then runs as a part of it. The coroutine outlives the call that
// made it, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { exception = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !coroutine || coroutine.done(); }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend class RoutineTask;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

// Names a routine that was started. True while that routine runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : task(task) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // Harmless when the routine is over. A routine that stops itself runs on to its next wait.
    void Stop();

    Wait operator co_await() const;

private:
    Ref<RoutineTask> task;
};
