#include "playtest/unit_worth.h"

#include <cmath>

#include "battle/units/unit_kind.h"

namespace {

// Range and specials do not show in the two figures, so a kind that has them is worth more than these say.
constexpr float bonusPerTileOfRange = 0.08f;

}  // namespace

float UnitWorth(int kind, int rank) {
    const UnitKind& unit = UnitKind::Of(kind);
    const float damagePerSecond = unit.GetAttack(rank - 1) / unit.GetAttackSpeed(rank - 1);
    const float reach = 1.0f + bonusPerTileOfRange * unit.baseAttackRange;
    return static_cast<float>(unit.BodyCount()) * std::sqrt(unit.GetMaxHealth(rank - 1) * damagePerSecond) * reach;
}
