#pragma once

#include <map>
#include <optional>

#include "army/currency.h"
#include "army/unit_container.h"
#include "army/unit_loccation_container.h"
#include "engine/scene/component.h"

class UnitPrefabContainer;
enum class Skin;

// The player's army: the kinds that are unlocked, the units owned, the formation on the grid and the queue of units
// that have not been placed yet. Every change is saved. An "id" or "animalID" names a kind, an "armyID" one owned unit.
class ArmyManager final : public Component {
public:
    // Two units of one kind and rank, as they were when the pair was found.
    struct MergeableAnimalsData {
        UnitContainer animalA;
        UnitContainer animalB;
    };

    ArmyManager();  // Reads the starting army and the ranks' looks.
    void Initialise();

    // Kinds

    bool AnimalUnlocked(int animalID) const { return army.Contains(animalID); }
    void UnlockAnimal(int id);
    // Unlocks the kinds of the levels already won.
    void CheckForMissedAnimals();
    std::vector<int> GetAllAnimalIDsInArmy() const;  // Those with a unit.
    std::map<int, int> GetAnimalsNeeded() const;     // Units owned, by kind.
    int GetRandomUnlockedAnimal() const;             // -1 without units.

    // Units

    const ArmyMap& Army() const { return army; }
    int ArmySize() const;
    int AmountInBarracks() const { return ArmySize() - static_cast<int>(currentFormation.size()); }
    // Answers the new unit's army id.
    int AddToArmy(int id, int rank = 1, bool addToNewAnimals = false, bool addToMissionProgress = true,
                  bool tryAddToPool = true);
    // The unit also leaves the formation.
    void RemoveFromArmy(int animalID, int armyID);
    int GetNewID() const;
    void AddArmyID(int id);
    // The developer menu's entry. An army is never emptied: the player would have nothing to fight with.
    void ClearArmy() {}

    int GetIndex(int animalID, int armyID) const;  // In the kind's list, or -1.
    std::optional<UnitContainer> GetUnit(int armyID, int id) const;
    // The kind is -1 when no unit has the army id.
    bool TryGetAnimalIDAndUnit(int armyID, int& animalId, UnitContainer& unitContainer) const;
    bool TryGetAnimalID(int armyID, int& animalId) const;
    bool DoesAnimalExistInArmy(int armyID) const;
    std::vector<UnitContainer> GetUnits(int id) const;
    std::vector<UnitContainer> GetAllUnits() const;
    // These two are -1 for a kind that is still locked.
    int GetAmountOwned(int id) const;
    int GetAmountAvailable(int id) const;  // Not on the field.

    void ModifyAvailable(int id, int armyID, bool inUse);
    void ModifyAllAvailable(bool inUse);

    // The formation

    std::vector<UnitLoccationContainer> CurrentFormation() const { return currentFormation; }
    void AddToFormation(const UnitPrefabContainer& animal);  // Unless it is there already.
    void AddToFormation(const UnitLoccationContainer& container);
    void RemoveFromFormation(const UnitPrefabContainer& animal);
    void RemoveFromFormation(int armyID);
    void UpdateInFormation(int armyID, int newRank);
    // Makes the formation agree with the army, without saving it.
    void ValidateArmy();
    std::map<int, int> GetAnimalsNeededInFormation() const;  // Entries, by kind.

    // New units, by army id, oldest first

    std::vector<int> GetNewAnimalQueue() const { return newAnimalQueue; }
    void ClearNewAnimalQueue();
    void RemoveLastFromNewAnimalQueue();

    // Merging and selling

    bool AnimalsCanMerge(int animalID, int baseArmyID, int mergingArmyID) const;
    // Answers the base unit as it is afterwards. Its group and its formation entry are the caller's to update.
    UnitContainer MergeAnimals(int animalID, int baseArmyID, int mergingArmyID, bool fromMergeAll = false);
    // If the kind has not had this rank, it has from now on.
    bool HasMergedUpToThisAnimalBefore(int animalId, int animalRank);
    std::vector<MergeableAnimalsData> GetMergeableAnimalSets();
    int GetMergeableCount();
    int MergeAllAnimals();  // Answers the number of pairs.
    // At the catalogue's price, unless one is given.
    void SellAnimal(int animalID, int armyID, std::optional<CurrencyAndType> sellValue = std::nullopt);

    // Looks

    Skin GetMaterialForRank(int rank) const;
    int PfxUpgradeLevel() const { return pfxUpgradeLevel; }

private:
    void LoadNewAnimalQueue();
    void CreateStartingArmy();
    void SaveArmy();
    void SaveFormation();
    void SaveNewAnimalQueue() const;
    UnitContainer* FindUnit(int animalID, int armyID);
    const std::vector<UnitContainer>* UnitsOrLog(int id) const;

    void AnnounceMerge(int animalID, int newRank, bool fromMergeAll);
    int MergePair(const MergeableAnimalsData& pair);

    std::vector<UnitLoccationContainer> startingArmy;
    std::vector<Skin> levelUpgradeMaterials;
    int materialUpgradeStart = 0;
    int pfxUpgradeLevel = 0;

    ArmyMap army;
    std::vector<int> armyIDs;
    std::vector<UnitLoccationContainer> currentFormation;
    std::vector<int> newAnimalQueue;
};
