/*
 * Reads the pointer once a frame and passes it to the handler for the current state, unless input
 * is locked. ChangeState picks that handler and puts the battlefield camera in the matching mode.
 * In the set-up, a pending sale comes first, then the carried group, then covering panels, and
 * only then new touches on the field. RotatePreRoundCamera is driven from outside and shares
 * adjustingCamera with the set-up, so that one finger does not tilt the camera and pick up a group
 * together.
 */
#include "ui/input/input_manager.h"

#include <algorithm>

#include "army/areas/area_manager.h"
#include "battle/field/battlefield_camera.h"
#include "core/master_manager.h"
#include "engine/collision/collision.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/pointer_router.h"
#include "screens/collection/ui_animal_info_panel.h"
#include "screens/collection/ui_toy_preview.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_manager.h"

namespace {

// Fingers that spread from 300 to 350 pixels apart zoom by 0.5.
constexpr float pixelsPerZoomStep = 100.0f;

bool AnyIsOpen(std::initializer_list<PanelID> panels) {
    return std::ranges::any_of(panels, PanelManager::IsPanelEnabled);
}

bool FingerIsOnIdleChest() {
    const Input& input = Input::Instance();
    // A touch on the interface must not reach through to a chest behind it.
    if (input.TouchCount() == 0 || PointerRouter::IsTouchOverInterface()) return false;
    const Camera& camera = MasterManager::AreaManager().GetCamera(MenuAreas::Menu);
    const auto hit = Collision::Raycast(camera.ScreenToRay(input.PointerPosition()));
    return hit && hit->node->tag == "IdleChest";
}

}  // namespace

void InputManager::OnCreate() { Input::Instance().multiTouch = false; }

void InputManager::OnFirstFrame() { PanelManager::EnablePanel(PanelID::TouchEffects); }

// MainMenu and EOR leave the camera as it is.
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

void InputManager::SetInputLocked(bool locked) {
    inputLocked = locked;
    // UpdateSetUp takes no new touches during a camera drag, so a drag left on here could still
    // block them after unlocking.
    if (locked) adjustingCamera = false;
}

void InputManager::OnFrame() {
    if (!inputLocked) {
        switch (currentState) {
            case InputStates::MainMenu: UpdateMainMenu(); break;
            case InputStates::BattlefieldSetUp: UpdateSetUp(); break;
            case InputStates::BattlefieldCombat: UpdateBattleCamera(); break;
            case InputStates::EOR: break;
        }
    }
    // Stands outside the lock. The popups are asked first, and the panels get the key only if no
    // popup has used it.
    if (Input::Instance().KeyWentDown(Key::Back) && !PopupManager::AndroidBackButton())
        PanelManager::AndroidBackButton();
}

void InputManager::UpdateMainMenu() {
    if (PanelManager::IsPanelEnabled(PanelID::MainMenu) && FingerIsOnIdleChest())
        PanelManager::EnablePanel(PanelID::IdleRewards);
    if (!PanelManager::IsPanelEnabled(PanelID::CollectionDetails)) return;
    if (const auto twist = Twist()) MasterManager::UIManager().animalInfoPanel->TwistToyPreview(*twist);
}

void InputManager::UpdateSetUp() {
    // While a sale waits for its answer, the rest of the set-up stands still.
    if (selling) {
        // A popup that was closed without an answer, by its cross or the back key, is a no.
        if (PopupManager::CurrentPopupState() == PopupManager::PopupState::Idle) EndSale(false);
        return;
    }
    // Comes before the checks below, so it also runs while the camera is dragged or a panel covers
    // the set-up.
    FollowFinger();
    if (adjustingCamera || SetUpIsCovered()) return;

    const UIManager& screens = MasterManager::UIManager();
    if (PanelManager::IsPanelEnabled(PanelID::ToyPreview)) {
        if (const auto twist = Twist()) screens.toyPreview->TwistToyPreview(*twist);
    } else if (!screens.battleFieldSetup->FtueActive() || screens.battleFieldSetup->SeenBuyingFTUE()) {
        HandleSetUpTouch();
    }
}

bool InputManager::SetUpIsCovered() const {
    using enum PanelID;
    return PopupManager::PopupActive() ||
           AnyIsOpen({NewAnimalUnlock, NewCard, MergeFtue, FutureChallenges, LuckyBoost});
}

std::optional<Vec3> InputManager::Twist() {
    const Input& input = Input::Instance();
    const auto now = input.PointerIsDown() ? std::optional(input.PointerPosition()) : std::nullopt;
    // Stores null while the finger is up, so the first frame of a touch has nothing to compare
    // with.
    const auto before = std::exchange(toyPrevMousePos, now);
    // The check for a new press also covers a position left from an earlier preview, when this was
    // not called in between.
    if (!before || !now || input.PointerWentDown()) return std::nullopt;
    // Old minus new: a finger that goes from x 100 to x 90 gives +10.
    return Vec3(*before - *now, 0.0f);
}

void InputManager::UpdateBattleCamera() {
    const std::vector<Touch>& touches = Input::Instance().Touches();
    if (touches.empty()) return;
    BattlefieldCamera& camera = *BattlefieldCamera::Instance();
    const Touch& first = touches.front();

    if (touches.size() > 1) {
        const float distance = Distance(first.position, touches[1].position);
        // The first frame of a pinch only records the distance, since there is no earlier one to
        // compare.
        if (previousPinchDistance) camera.Zoom((distance - *previousPinchDistance) / pixelsPerZoomStep);
        previousPinchDistance = distance;
        // Forgotten when either finger lifts, or the next pinch would start with a jump.
        if (first.IsOver() || touches[1].IsOver()) previousPinchDistance.reset();
    } else if (first.phase == TouchPhase::Began) {
        touchStartPos = first.position;
    } else if (first.phase == TouchPhase::Moved && Distance(touchStartPos, first.position) > movementThreshold) {
        // Pans by the whole way since touchStartPos and then restarts from here, so the threshold
        // applies anew to each step. With a threshold of 10, moving from x 100 to x 112 pans by
        // -12.
        camera.Pan(std::exchange(touchStartPos, first.position) - first.position);
    }
}

void InputManager::RotatePreRoundCamera() {
    using enum PanelID;
    // A held group, a closed set-up screen or a panel on top ends the drag, and it takes a new
    // press to start another.
    if (HasAnimal() || !AnyIsOpen({BattlefieldSetUp}) || AnyIsOpen({NewAnimalUnlock, NewCard, ToyPreview})) {
        adjustingCamera = false;
        return;
    }
    if (MasterManager::UIManager().battleFieldSetup->FtueActive()) return;

    const Input& input = Input::Instance();
    const Vec2 finger = input.PointerPosition();
    if (input.PointerWentDown()) {
        adjustingCamera = true;
        previousMousePos = finger;
    }
    if (adjustingCamera && input.TouchCount() > 0) {
        // Measured as a share of the screen's width, so resolution does not matter: 108 pixels to
        // the left on a width of 1080 gives 0.1. In the frame of the press the difference is 0.
        const float pixels = std::exchange(previousMousePos, finger).x - finger.x;
        BattlefieldCamera::Instance()->ChangePreroundPosition(pixels / static_cast<float>(Screen::Width()));
    }
    // Cleared last, so that movement in the frame of release can still count.
    if (!input.PointerIsDown()) adjustingCamera = false;
}
