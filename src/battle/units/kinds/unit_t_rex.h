#pragma once

#include "battle/units/kinds/unit_spartan_army.h"

// A chomper that roars when its animations give the cue.
class Unit_TRex final : public Unit_SpartanArmy {
public:
    using Unit_SpartanArmy::Unit_SpartanArmy;

private:
    void OnDisable() override;
    void SubscribeAbility() override;

    int attackSfx = 0;  // The roar that its model last gave the cue for.
};
