#pragma once

#include "engine/scene/component.h"

struct UnitData;

// Presents a kind of unit that has just been unlocked.
class UI_NewAnimalUnlock final : public Component {
public:
    void Initialise(const UnitData& /*newAnimal*/) {}
};
