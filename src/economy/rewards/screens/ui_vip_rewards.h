#pragma once

#include "engine/scene/component.h"

class Label;
class Popup;

// The popup of the daily reward. Whoever asks for it gives its button the action that pays.
class UI_VIPRewards final : public Component {
public:
    Ref<Label> coinsAmount;
    Ref<Label> gemsAmount;
    Ref<Popup> popup;

    // Closes again when the reward is not due.
    void WhenEnabled();

private:
    void OnFirstFrame() override;
};
