#pragma once

#include "engine/scene/component.h"

struct UnitData;

// Shows the card that the player has just bought.
class UI_NewCard final : public Component {
public:
    void UpdateCurrentAnimal(const UnitData& /*unit*/, bool /*showBuyAnother*/, int /*armyID*/, int /*rank*/) {}
};
