#pragma once

#include "engine/scene/component.h"

class UILocLabelBase;
class UI_AnimalTile;

// Shows the unit in the player's hand and what it would fetch.
class UI_PopupSellConfirmation final : public Component {
public:
    Ref<UI_AnimalTile> animalTile;
    Ref<UILocLabelBase> costText;

    void WhenEnabled() const;
};
