#pragma once

#include "engine/base/event.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/toolkit_component.h"

// A widget that can be tapped. How it looks is up to those who listen to it.
class Button : public ToolkitComponent, public PressHandler {
public:
    bool IsInteractable() const { return interactable; }
    virtual void SetInteractable(bool value);

    void OnPointerDown(const PointerEvent&) override { SetHeld(interactable); }
    void OnPointerUp(const PointerEvent&) override { SetHeld(false); }
    void OnPointerClick(const PointerEvent&) override;
    bool AcceptsPress() const override { return interactable; }

    Event<> onClick;
    Event<bool> onHeldChanged;
    Event<bool> onInteractableChanged;

protected:
    void OnDisable() override { SetHeld(false); }

private:
    void SetHeld(bool value);

    bool interactable = true;
    bool held = false;
};
