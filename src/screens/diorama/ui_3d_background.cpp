/*
 * Shows or hides the shared set and tells listeners, and passes the chosen location to the
 * camera's animator.
 */
#include "screens/diorama/ui_3d_background.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

Ref<UI3DBackground> UI3DBackground::Instance() { return World::Get<Ref<UI3DBackground>>(); }

void UI3DBackground::OnCreate() {
    // A later background does not replace the one already registered.
    if (!Instance()) World::Get<Ref<UI3DBackground>>() = this;
    if (disableOnAwake) ToggleVisibility(false);
}

void UI3DBackground::ToggleVisibility(bool visible) const {
    backgroundContainer->SetActive(visible);
    (visible ? onBGEnabled : onBGDisabled)();
}

void UI3DBackground::SetLocation(int id) {
    // Kept here as well, so that GetCurrentLocation need not ask the animator.
    location = id;
    cameraAnimator->SetInt("Location", id);
}
