/*
 * Keeps the list of placed units, each entry holding a kind, a rank and an army id. Entries are
 * found by army id, and adding, removing or updating one saves the whole list. The rank is a copy
 * of the one in the army, so it has to be brought up to date after a merge, by UpdateInFormation
 * or ValidateArmy.
 */
#include "army/army_manager.h"
#include "army/groups/unit_prefab_container.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"

namespace {

auto FindEntry(std::vector<UnitLoccationContainer>& formation, int armyID) {
    return std::ranges::find(formation, armyID, &UnitLoccationContainer::armyID);
}

}  // namespace

void ArmyManager::SaveFormation() { MasterManager::SaveManager().SaveCurrentFormation(currentFormation); }

void ArmyManager::AddToFormation(const UnitPrefabContainer& animal) {
    if (FindEntry(currentFormation, animal.ArmyID()) == currentFormation.end())
        AddToFormation(animal.Placement().value());
}

// Appends without looking for an entry with the same army id; the overload for a group makes that
// check before it comes here.
void ArmyManager::AddToFormation(const UnitLoccationContainer& container) {
    currentFormation.push_back(container);
    SaveFormation();
}

void ArmyManager::RemoveFromFormation(const UnitPrefabContainer& animal) {
    // A pooled group keeps the placement of its last use, so the army id is the group's own.
    RemoveFromFormation(animal.ArmyID());
}

void ArmyManager::RemoveFromFormation(int armyID) {
    const auto entry = FindEntry(currentFormation, armyID);
    if (entry == currentFormation.end()) return;
    currentFormation.erase(entry);
    SaveFormation();
}

// A unit that is not in the formation is left alone, and nothing is saved.
void ArmyManager::UpdateInFormation(int armyID, int newRank) {
    const auto entry = FindEntry(currentFormation, armyID);
    if (entry == currentFormation.end()) return;
    entry->unitRank = newRank;
    SaveFormation();
}

// The erasing must come first: it leaves only entries whose unit exists, so the second pass can
// use FindUnit's pointer unchecked. An entry with rank 1 whose unit has reached rank 2 then
// becomes 2.
void ArmyManager::ValidateArmy() {
    std::erase_if(currentFormation, [this](const auto& entry) { return !FindUnit(entry.unitID, entry.armyID); });
    for (auto& entry : currentFormation) entry.unitRank = FindUnit(entry.unitID, entry.armyID)->unitRank;
}

// Kinds without an entry are absent rather than 0.
std::map<int, int> ArmyManager::GetAnimalsNeededInFormation() const {
    std::map<int, int> counts;
    for (const auto& entry : currentFormation) ++counts[entry.unitID];
    return counts;
}
