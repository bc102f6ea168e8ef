#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;

// Keeps a button that asks for a rewarded advert inactive while there is none to show.
class RewardedAdHandler final : public Component {
public:
    Ref<Button> button;
    Ref<Animator> buttonAnim;    // Optional; its bool "Inactive" follows.
    float testFrequency = 0.5f;  // Seconds between checks.

    void UpdateButton();

private:
    void OnEnable() override { UpdateButton(); }
    void OnFrame() override;

    float testTimer = 0.0f;
};
