#pragma once

#include <functional>

#include "engine/scene/time.h"

namespace Tolvane {

class StateMachine;

using EnterState = std::function<void(StateMachine&)>;
using UpdateState = std::function<void(StateMachine&)>;
using ExitState = std::function<void(StateMachine&)>;

// What to do on entering a state, in each update and on leaving; any may be empty. A state is known by its address, and
// must outlive the machines that are in it.
struct State {
    const EnterState Enter;
    const UpdateState Update;
    const ExitState Exit;
};

// Is in one state, or in none. Its owner calls Update once a frame.
class StateMachine {
public:
    explicit StateMachine(const State* initialState) { ChangeState(initialState); }

    const State* CurrentState() const { return current; }
    const State* PreviousState() const { return previous; }
    float TimeSpentInCurrentState() const { return timeSpent; }

    bool CanTransitionToState(const State* state, bool canTransitionToSelf = true) const {
        return canTransitionToSelf || state != current;
    }

    void ChangeState(const State* state, bool canTransitionToSelf = true) {
        if (!CanTransitionToState(state, canTransitionToSelf)) return;
        previous = current;
        Run(&State::Exit);
        current = state;
        timeSpent = 0.0f;
        Run(&State::Enter);
    }

    void Update() {
        timeSpent += Time::Delta();
        Run(&State::Update);
    }

private:
    void Run(const std::function<void(StateMachine&)> State::*step) {
        if (current && current->*step) (current->*step)(*this);
    }

    const State* current = nullptr;
    const State* previous = nullptr;
    float timeSpent = 0.0f;
};

}  // namespace Tolvane
