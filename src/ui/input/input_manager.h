#pragma once

#include "engine/scene/component.h"
#include "ui/input/input_states.h"

// Reads the player's touches on the field: dragging groups in the set-up, and moving the camera in battle.
class InputManager final : public Component {
public:
    void ChangeState(InputStates newState);
    void SetInputLocked(bool locked) { inputLocked = locked; }

private:
    InputStates currentState = InputStates::MainMenu;
    bool inputLocked = false;
};
