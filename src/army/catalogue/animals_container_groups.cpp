/*
 * Connects the catalogue's records with UnitKind, from which groups are built, and sums damage per
 * second from it. Single look-ups check the id against the catalogue first, so an unknown one is
 * logged and gives null, no group or zero damage.
 */
#include "army/catalogue/animals_container.h"
#include "army/groups/unit_prefab_container.h"
#include "battle/units/unit_kind.h"
#include "core/global.h"

const UnitKind* AnimalsContainer::GetAnimalPrefab(int id) const {
    return GetAnimalUnit(id) ? &UnitKind::Of(id) : nullptr;
}

std::vector<const UnitKind*> AnimalsContainer::GetAllAnimalPrefabs() const {
    std::vector<const UnitKind*> kinds;
    for (const UnitData& unit : animals) kinds.push_back(&UnitKind::Of(unit.id));
    return kinds;
}

Ref<UnitPrefabContainer> AnimalsContainer::InstantiateAnimal(int id) const {
    const UnitKind* kind = GetAnimalPrefab(id);
    if (!kind) return nullptr;
    UnitPrefabContainer& group = UnitPrefabContainer::Create(World::Current().Root(), *kind);
    group.Initialise(id);
    return group;
}

float AnimalsContainer::GetTotalDPS(std::span<const UnitLoccationContainer> units) const {
    float total = 0.0f;
    for (const auto& unit : units) total += DamagePerSecond(unit.unitID, unit.unitRank, unit.isBoss);
    return total;
}

float AnimalsContainer::GetTotalDPS(std::span<const Ref<UnitPrefabContainer>> units) const {
    float total = 0.0f;
    for (const auto& group : units) total += DamagePerSecond(group->ID(), group->Rank(), group->IsBoss());
    return total;
}

// A boss's damage comes from two global values, whatever its kind and rank. Otherwise five bodies
// with an attack of 10 and an attack speed of 2 give 5 times 10 over 2, which is 25. The figures
// are stored from index 0, so rank 1 reads index 0.
float AnimalsContainer::DamagePerSecond(int id, int rank, bool isBoss) const {
    const UnitKind* kind = GetAnimalPrefab(id);
    if (!kind) return 0.0f;
    if (isBoss) return static_cast<float>(Global::bossBaseDamage) / Global::bossBaseAttackSpeed;
    return static_cast<float>(kind->BodyCount()) * kind->GetAttack(rank - 1) / kind->GetAttackSpeed(rank - 1);
}
