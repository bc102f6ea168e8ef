/*
 * Chooses whom a unit fights and measures whether it can reach them. CheckForTarget keeps a target
 * while it stays valid and otherwise searches the enemy army again; a search that finds nobody
 * ends the battle. Distances run between centres, so attack ranges add both bodies' radii.
 */
#include "battle/battle_manager.h"
#include "battle/units/unit.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/navigation/navigation.h"

namespace {

constexpr int findTargetMaxChecks = 5;

}  // namespace

const Unit::Units& Unit::Enemies() const { return MasterManager::BattleManager().ViewEnemies(isPlayer); }
// The same question with the side turned round, which gives the unit's own army.
const Unit::Units& Unit::Friends() const { return MasterManager::BattleManager().ViewEnemies(!isPlayer); }

Unit::Units Unit::Within(float range, Limit limit, const Units& army) const {
    Units found;
    for (const auto& unit : army) {
        if (!unit) continue;
        const float distance = DistanceTo(*unit);
        // At a range of 5, a body exactly 5 away counts only with Limit::Included. Bodies that
        // cannot be targeted are not filtered out.
        if (limit == Limit::Included ? distance <= range : distance < range) found.push_back(unit);
    }
    return found;
}

void Unit::SetTargetAnimal(Ref<Unit> target) {
    targetAnimal = target;
    // Kept for IsTargetOutOfReach: a range of 1 with radii 0.5 and 0.7 gives 2.2. Without a target
    // the old number stays, but is not read.
    if (target) targetAttackRange = kind.baseAttackRange + animalRadius + target->animalRadius;
}

bool Unit::IsInAttackRange(const Unit& enemy) const {
    return DistanceTo(enemy) <= kind.baseAttackRange + animalRadius + enemy.animalRadius;
}

bool Unit::IsTargetOutOfReach() const { return !targetAnimal || DistanceTo(*targetAnimal) > targetAttackRange; }

void Unit::UpdateTargetPosition() {
    if (targetAnimal) targetPosition = targetAnimal->Position();
}

void Unit::CheckForTarget() {
    if (!targetAnimal || !targetAnimal->GetNode().IsActiveInHierarchy() || !targetAnimal->Targetable()) GetTarget();
}

// Takes the first in list order, not the nearest, and may replace a target that is still valid. If
// nobody is in range, the target stays.
void Unit::CheckIfAnyEnemyIsInRange() {
    for (const auto& enemy : Enemies()) {
        if (enemy->Targetable() && IsInAttackRange(*enemy)) return SetTargetAnimal(enemy);
    }
}

void Unit::GetTarget() {
    // The old path leads to the old target.
    TryResetPath();
    PickTargetOrEndBattle();
}

// This is how a battle ends: the first body to find nobody left to fight says so.
bool Unit::PickTargetOrEndBattle() {
    SetTargetAnimal(FindTarget());
    if (targetAnimal) return true;
    // Menu animals never find a target, and that must not end a battle.
    if (!IsMenuAnimal()) {
        MasterManager::BattleManager().EndBattle();
        SetCurrentState(AnimalStates::Idle);
    }
    return false;
}

// The best enemy that can be got at, trying a few; failing that, the first of the list.
Ref<Unit> Unit::FindTarget() {
    if (IsMenuAnimal() || Enemies().empty()) return nullptr;
    const Units& enemies = Enemies();

    std::vector<int> rejected;
    for (int pass = 0; pass < std::min(Count(enemies), findTargetMaxChecks); ++pass) {
        int best = 0;
        for (int i = 1; i < Count(enemies); ++i) {
            if (!Includes(rejected, i) && IsBetterTarget(*enemies[i], *enemies[best])) best = i;
        }
        const Unit& enemy = *enemies[best];
        // An enemy already in range needs no ground to walk on. For others, radii of 0.5 and 0.7
        // mean a walkable point within 1.2 of the enemy.
        if (IsInAttackRange(enemy) ||
            Navigation::NearestWalkable(enemy.Position(), enemy.animalRadius + animalRadius)) {
            return enemies[best];
        }
        rejected.push_back(best);
    }
    // While enemies remain the answer is not null, so unreachable ones do not end the battle.
    return enemies.front();
}

bool Unit::IsBetterTarget(const Unit& a, const Unit& b) const {
    if (a.targetable != b.targetable) return a.targetable;

    const bool aFlies = a.animalType == UnitTypes::Flying;
    const bool bFlies = b.animalType == UnitTypes::Flying;
    // For a melee body, an enemy on the ground 9 away beats a flyer 2 away; other bodies would
    // take the flyer.
    if (animalType == UnitTypes::Meelee && aFlies != bFlies) return bFlies;

    const Vec3 here = Position();
    // An equal distance gives false, so FindTarget keeps the one it already has.
    return LengthSquared(a.Position() - here) < LengthSquared(b.Position() - here);
}
