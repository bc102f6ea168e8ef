#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;
class Image;

// Runs a button that opens the offerwall, and greys it while there is none to open.
class OfferwallHandler final : public Component {
public:
    // Any of these may be empty.
    Ref<Button> button;
    Ref<Image> backgroundImage;
    Ref<Animator> buttonAnim;  // Its bool "Inactive" follows.

    void OnClick() const;
    void UpdateAvailability() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
