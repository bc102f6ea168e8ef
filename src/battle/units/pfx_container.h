#pragma once

#include "battle/effects/fx_types.h"

// The points of a body where effects appear.
NAMED_ENUM(PfxPivots, Base, Head, Attack, Walk, Ability, Material, Death, Buff);

// A body's effect slots.
NAMED_ENUM(AnimalPFX, None, Attack, Merge, Death, Walk, Place, Stunned, Charm, Taunt, Poison, Ability, Bork, Slow,
           Upgrade_1);

// What one slot shows, and where.
struct PFXContainer {
    PfxPivots pivot = PfxPivots::Base;
    FXTypes pfx = FXTypes::None;
    bool attachToTransform = true;
    bool useScaling = false;
};
