/*
 * Keeps a button in step with the offerwall: while enabled it listens for changes of availability,
 * and on each one sets the button's colour, animation and response to presses together.
 */
#include "economy/offerwall/offerwall_handler.h"

#include "economy/offerwall/offerwall_manager.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

void OfferwallHandler::OnEnable() {
    OfferwallManager::OnAvailabilityChanged().Subscribe(this, [this] { UpdateAvailability(); });
    // The event tells only of changes, so the present state is read here, in case it changed while
    // this was disabled.
    UpdateAvailability();
}

void OfferwallHandler::OnDisable() { OfferwallManager::OnAvailabilityChanged().Unsubscribe(this); }

void OfferwallHandler::OnClick() const { OfferwallManager::ShowOfferwall(); }

void OfferwallHandler::UpdateAvailability() const {
    const bool available = OfferwallManager::HasValidAd();
    if (backgroundImage) backgroundImage->color = available ? Colors::white : Color::Hex(0x808080);
    if (button) button->SetInteractable(available);
    if (buttonAnim) buttonAnim->SetBool("Inactive", !available);
}
