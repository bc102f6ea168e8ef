#pragma once

#include "engine/base/named_enum.h"

// What a buff or a debuff multiplies. AttackSpeed is the attack period, so a factor below 1 is faster.
NAMED_ENUM(ModifiableAnimalStats, Attack, MoveSpeed, AttackSpeed);
