/*
 * Turns presses into events, and reports a state only when it changes.
 */
#include "engine/widgets/button.h"

#include <utility>

void Button::SetInteractable(bool value) {
    // Stored first, so listeners already read the new value.
    if (std::exchange(interactable, value) != value) onInteractableChanged(value);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick();
}

void Button::SetHeld(bool value) {
    if (std::exchange(held, value) != value) onHeldChanged(value);
}
