#include "ui/input/input_manager.h"

#include "battle/field/battlefield_camera.h"

void InputManager::ChangeState(InputStates newState) {
    currentState = newState;
    BattlefieldCamera& camera = *BattlefieldCamera::Instance();
    if (newState == InputStates::BattlefieldCombat) {
        camera.LerpToBattlefieldPosition();
        camera.ResetZoom();
        camera.StartAutoTracking();
    } else if (newState == InputStates::BattlefieldSetUp) {
        camera.SetToStartPos();
        camera.ResetZoom();
        camera.StopAutoTracking();
    }
}
