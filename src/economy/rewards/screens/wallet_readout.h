#pragma once

#include "army/currency.h"
#include "engine/scene/component.h"

class Label;

// Keeps a label at the amount of a currency that the player holds, on a screen that hides the currency bar.
class WalletReadout final : public Component {
public:
    Currency currency{};
    Ref<Label> label;

private:
    void OnLateFrame() override;
};
