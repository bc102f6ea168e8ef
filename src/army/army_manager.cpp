/*
 * Keeps the owned units in a map from kind to list, where an entry with an empty list means
 * unlocked but none owned. Initialise must run first: it loads that map and fills armyIDs, from
 * which new army ids are chosen. Adding and removing units change the map and armyIDs together and
 * then save. Lookups go through GetIndex when the kind is known and search every kind when it
 * isn't.
 */
#include "army/army_manager.h"

#include <fmt/ranges.h>

#include "army/catalogue/animals_container.h"
#include "army/groups/animal_pool.h"
#include "army/groups/unit_prefab_container.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "core/util/weighted_choice.h"
#include "economy/missions/mission_manager.h"
#include "engine/base/data.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "services/analytics/analytics_manager.h"

ArmyManager::ArmyManager() {
    const Data file = Data::Load("ScriptableObjects/Army.json");
    for (const Data& unit : file["startingArmy"].Items()) {
        startingArmy.push_back({.unitID = ToInt(unit["kind"].As<Animals>()),
                                .unitRank = unit["rank"].As<int>(),
                                .pivotTile = unit["tile"].As<Vec2i>()});
    }
    levelUpgradeMaterials = file["skins"].List<Skin>();
    materialUpgradeStart = file["firstRankWithSkin"].As<int>();
    pfxUpgradeLevel = file["firstRankWithEffect"].As<int>();
}

// With an empty saved army this stops early and builds the starting one, so the saved formation is
// then neither read nor kept.
void ArmyManager::Initialise() {
    armyIDs.clear();
    currentFormation.clear();
    army = MasterManager::SaveManager().LoadTroopInventory();
    SaveArmy();
    LoadNewAnimalQueue();
    if (army.empty()) return CreateStartingArmy();

    // Must happen before any unit is added, or GetNewID would hand out an army id that a loaded
    // unit already has.
    for (const UnitContainer& unit : GetAllUnits()) AddArmyID(unit.armyID);
    currentFormation = MasterManager::SaveManager().LoadCurrentFormation();
    SaveFormation();
    CheckForMissedAnimals();
}

// Each entry is copied, so the list read from the file stays without army ids. As armyIDs is empty
// at this point, the units get 0, 1, 2 and so on.
void ArmyManager::CreateStartingArmy() {
    for (UnitLoccationContainer entry : startingArmy) {
        entry.armyID = GetNewID();
        AddArmyID(entry.armyID);
        army[entry.unitID].push_back({entry.unitRank, entry.armyID});
        currentFormation.push_back(entry);
    }
    SaveFormation();
    SaveArmy();
}

void ArmyManager::SaveArmy() { MasterManager::SaveManager().SaveArmyValues(army); }

// The early return also protects the units: assigning an empty list to a kind already present
// would drop those owned.
void ArmyManager::UnlockAnimal(int id) {
    if (AnimalUnlocked(id)) return Log::Info("Unit {} has already been unlocked.", id);
    army[id] = {};
    SaveArmy();
}

void ArmyManager::CheckForMissedAnimals() {
    const int levelIndex = MasterManager::LevelManager().CurrentCampaignLevelIndex();
    const int unlockedBefore = Count(army);
    for (const UnitData& kind : MasterManager::AnimalsContainer().AllAnimals()) {
        // The comparison is strict because the current level is not won yet. At level index 5, a
        // kind unlocked at 4 is added and one unlocked at 5 has to wait.
        const bool won =
            kind.unlockCondition == AnimalUnlockConditions::Progression && kind.levelUnlockedAt < levelIndex;
        if (won && !AnimalUnlocked(kind.id)) army[kind.id] = {};
    }
    // Entries are only added here, so a larger count means that something changed and a save is
    // needed.
    if (Count(army) > unlockedBefore) SaveArmy();
}

std::vector<int> ArmyManager::GetAllAnimalIDsInArmy() const {
    std::vector<int> ids;
    for (const auto& [id, units] : army) {
        if (!units.empty()) ids.push_back(id);
    }
    return ids;
}

// Unlocked kinds without units are listed with 0; locked kinds are absent.
std::map<int, int> ArmyManager::GetAnimalsNeeded() const {
    std::map<int, int> counts;
    for (const auto& [id, units] : army) counts[id] = Count(units);
    return counts;
}

// Draws only among kinds with at least one unit, so a kind that is unlocked but not owned can't
// come up. A single candidate is returned without asking for its weight.
int ArmyManager::GetRandomUnlockedAnimal() const {
    const std::vector<int> ids = GetAllAnimalIDsInArmy();
    if (ids.size() == 1) return ids.front();
    const auto weight = [](int id) { return MasterManager::AnimalsContainer().GetRelativeProbability(id); };
    return BraskUtils::GetWeightedItem(ids, weight).value_or(-1);
}

int ArmyManager::ArmySize() const {
    int size = 0;
    for (const auto& [id, units] : army) size += Count(units);
    return size;
}

// An unknown kind is logged and replaced by a Caveman, so the caller still gets a unit, though of
// another kind than it asked for.
int ArmyManager::AddToArmy(int id, int rank, bool addToNewAnimals, bool addToMissionProgress, bool tryAddToPool) {
    if (const AnimalsContainer& catalogue = MasterManager::AnimalsContainer(); !catalogue.FindAnimal(id)) {
        Log::Error("Attempted to add animal with id {} that does not exist", id);
        id = catalogue.GetIDFromEnum(Animals::Caveman);
    }
    // Has to be asked before the unit is stored, because army[id] below creates the entry that
    // makes the kind count as unlocked.
    if (!AnimalUnlocked(id)) AnalyticsManager::AddToAnimalsUnlocked(1);

    const int armyID = GetNewID();
    // Reserves the id at once; GetNewID alone would answer the same number again.
    AddArmyID(armyID);
    army[id].push_back({rank, armyID});
    SaveArmy();

    if (addToMissionProgress) MasterManager::MissionManager().AddToMissionProgress(Missions::GetNewAnimals, 1);
    if (tryAddToPool) AnimalPool::Instance()->TryAddToAnimalPool(id);
    if (addToNewAnimals) {
        newAnimalQueue.push_back(armyID);
        SaveNewAnimalQueue();
    }
    return armyID;
}

// An unknown unit changes nothing. Otherwise its group on the field is hidden, its formation entry
// goes, and its army id becomes free for a later unit.
void ArmyManager::RemoveFromArmy(int animalID, int armyID) {
    const int index = GetIndex(animalID, armyID);
    if (index < 0) return;
    if (const auto group = MasterManager::BattleManager().GetFromCurrent(armyID)) group->GetNode().SetActive(false);
    // An entry left behind would be taken for a unit that the save has lost, and the unit given back.
    RemoveFromFormation(armyID);

    auto& units = army.At(animalID);
    // The kind's entry stays even when its last unit goes, so the kind remains unlocked. Later
    // units move down one place, which makes indexes and pointers into this list stale.
    units.erase(units.begin() + index);
    EraseFirst(armyIDs, armyID);
    SaveArmy();
}

// Finds the lowest number not in use, so ids of removed units come back: with 0, 1 and 3 taken the
// answer is 2. The id is not reserved until AddArmyID is called.
int ArmyManager::GetNewID() const {
    int id = 0;
    while (Includes(armyIDs, id)) ++id;
    return id;
}

void ArmyManager::AddArmyID(int id) {
    if (!Includes(armyIDs, id)) armyIDs.push_back(id);
}

// Answers -1 both for a locked kind and for an army id that this kind doesn't have.
int ArmyManager::GetIndex(int animalID, int armyID) const {
    const auto* units = army.Find(animalID);
    if (!units) return -1;
    const auto found = std::ranges::find(*units, armyID, &UnitContainer::armyID);
    return found == units->end() ? -1 : static_cast<int>(found - units->begin());
}

// The pointer leads into the kind's list and lasts only until that list gains, loses or reorders
// units. Null means that there is no such unit.
UnitContainer* ArmyManager::FindUnit(int animalID, int armyID) {
    const int index = GetIndex(animalID, armyID);
    return index < 0 ? nullptr : &army.At(animalID)[index];
}

// A locked kind is logged but needs no separate exit: GetIndex answers -1 for it, and the result
// is empty.
std::optional<UnitContainer> ArmyManager::GetUnit(int armyID, int id) const {
    if (!AnimalUnlocked(id)) Log::Error("Army does not contain an animal with id {}", id);
    const int index = GetIndex(id, armyID);
    return index < 0 ? std::nullopt : std::optional(army.At(id)[index]);
}

// An army id doesn't tell the kind, so every list is searched. Both outputs are overwritten on
// failure too, so a caller can't keep a value there as a default.
bool ArmyManager::TryGetAnimalIDAndUnit(int armyID, int& animalId, UnitContainer& unitContainer) const {
    for (const auto& [id, units] : army) {
        const auto found = std::ranges::find(units, armyID, &UnitContainer::armyID);
        if (found == units.end()) continue;
        animalId = id;
        unitContainer = *found;
        return true;
    }
    animalId = -1;
    unitContainer = {};
    return false;
}

bool ArmyManager::TryGetAnimalID(int armyID, int& animalId) const {
    UnitContainer unit;
    return TryGetAnimalIDAndUnit(armyID, animalId, unit);
}

bool ArmyManager::DoesAnimalExistInArmy(int armyID) const {
    int animalId = 0;
    return TryGetAnimalID(armyID, animalId);
}

std::vector<UnitContainer> ArmyManager::GetUnits(int id) const {
    return AnimalUnlocked(id) ? army.At(id) : std::vector<UnitContainer>();
}

std::vector<UnitContainer> ArmyManager::GetAllUnits() const {
    std::vector<UnitContainer> all;
    for (const auto& [id, units] : army) all.insert(all.end(), units.begin(), units.end());
    return all;
}

const std::vector<UnitContainer>* ArmyManager::UnitsOrLog(int id) const {
    if (!AnimalUnlocked(id)) Log::Error("{} has no entry in the army manager", id);
    return army.Find(id);
}

// Tells 0, unlocked with no units, from -1, still locked.
int ArmyManager::GetAmountOwned(int id) const {
    const auto* units = UnitsOrLog(id);
    return units ? Count(*units) : -1;
}

// Counts the units whose onField is false: of three units with one on the field, the answer is 2.
int ArmyManager::GetAmountAvailable(int id) const {
    const auto* units = UnitsOrLog(id);
    return units ? static_cast<int>(std::ranges::count(*units, false, &UnitContainer::onField)) : -1;
}

void ArmyManager::ModifyAvailable(int id, int armyID, bool inUse) {
    if (UnitContainer* unit = FindUnit(id, armyID)) unit->onField = inUse;
}

void ArmyManager::ModifyAllAvailable(bool inUse) {
    for (auto& [id, units] : army) {
        for (UnitContainer& unit : units) unit.onField = inUse;
    }
}

// Pieces that are not numbers are dropped: "4,x,7" becomes 4 and 7. Saving at the end writes the
// cleaned list back, so the same piece isn't reported at each start.
void ArmyManager::LoadNewAnimalQueue() {
    newAnimalQueue.clear();
    const std::string text = MasterManager::SaveManager().GetString(SavedStrings::NewAnimalQueue);
    if (text.empty()) return;
    for (const std::string& piece : Split(text, ',')) {
        if (const auto armyID = ParseInt(piece)) {
            newAnimalQueue.push_back(*armyID);
        } else {
            Log::Error("[ArmyManager] Skipping \"{}\" in the saved queue of new units", piece);
        }
    }
    SaveNewAnimalQueue();
}

void ArmyManager::SaveNewAnimalQueue() const {
    MasterManager::SaveManager().SetString(SavedStrings::NewAnimalQueue,
                                           fmt::to_string(fmt::join(newAnimalQueue, ",")));
}

void ArmyManager::ClearNewAnimalQueue() {
    newAnimalQueue.clear();
    SaveNewAnimalQueue();
}

void ArmyManager::RemoveLastFromNewAnimalQueue() {
    if (!newAnimalQueue.empty()) newAnimalQueue.pop_back();
}

// Ranks from materialUpgradeStart on take the skins in order, and ranks past the end keep the
// last. With a start of 3 and four skins, rank 3 gets the first, rank 6 the fourth, and so does
// rank 9. The list needs at least one skin, or at() throws.
Skin ArmyManager::GetMaterialForRank(int rank) const {
    if (rank < materialUpgradeStart) return Skin::Painted;
    return levelUpgradeMaterials.at(std::min(rank - materialUpgradeStart, Count(levelUpgradeMaterials) - 1));
}
