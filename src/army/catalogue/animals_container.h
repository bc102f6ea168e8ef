#pragma once

#include <array>
#include <optional>
#include <span>

#include "army/catalogue/unit_data.h"
#include "army/unit_loccation_container.h"
#include "engine/scene/component.h"

class UnitPrefabContainer;
struct UnitKind;

// The catalogue of all kinds of unit, with its indexes and the campaign's schedule of unlocks. A look-up of an id that
// it does not hold logs an error and gives null, nothing or the type's zero. Records stay where they are for as long as
// the catalogue lives.
class AnimalsContainer final : public Component {
public:
    struct Unlock {
        int level = 0;
        int id = 0;
    };

    AnimalsContainer();  // Reads the catalogue's file.
    void Initialise();

    const std::vector<UnitData>& AllAnimals() const { return animals; }
    const UnitData* FindAnimal(int id) const;  // Logs nothing.
    const UnitData* GetAnimalUnit(int id) const;
    int GetIDFromEnum(Animals animal) const { return animalIDsByEnum.at(ToInt(animal)); }

    Animals GetEnum(int id) const;
    LocIDs GetAnimalName(int id) const;
    LocIDs GetAnimalName(Animals animal) const { return GetAnimalName(GetIDFromEnum(animal)); }
    LocIDs GetAnimalStoreDescription(int id) const { return GetAnimalName(id); }
    AnimalRarity GetAnimalRarity(int id) const;
    UnitTypes GetAnimalType(int id) const;
    UnitWeights GetWeightClass(int id) const;
    AnimalUnlockConditions GetUnlockCondition(int id) const;
    Areas GetUnitEarliestArea(int id) const;
    int GetAnimalBlendIndex(int id) const;
    int GetPerkUnlockRank(int id) const;
    int GetRelativeProbability(int id) const;  // -1 for an unknown id.
    std::string GetAnimalSound(int id) const;
    std::string GetAnimalPortrait(int id) const;
    std::vector<LocIDs> GetBossNames(int id) const;
    std::optional<CurrencyAndType> GetSellValue(int id, int rank) const;

    std::vector<int> GetAnimalIDs() const;
    std::vector<LocIDs> GetAnimalNames() const;
    // The kinds whose earliest era this is.
    const std::vector<int>& GetUnitsForArea(Areas area) const { return animalIDsByArea.at(ToInt(area)); }
    // By era; within one, the campaign's kinds in the order it unlocks them, then those from packs.
    const std::vector<int>& UnitIDsByChronology() const { return animalIDsByChronology; }
    std::vector<Unlock> GetAllAnimalUnlockLocations() const;
    const UnitData& GetDefaultUnit(AnimalRarity rarity) const;
    std::vector<const UnitData*> GetNewAnimals() const;  // Those that the remote settings call new.

    // Random draws. With nothing of the rarity to draw from, the answer is its default unit if that is allowed, and
    // otherwise an unlocked Normal kind.
    int GetUnlockedAnimalOfRarity(AnimalRarity rarity, bool includeStoreOnly = false,
                                  bool allowDefaultUnit = false) const;
    // A kind for the menu's scenery. The enemy there is sometimes one that the coming levels unlock.
    int GetMenuAnimal(bool isPlayer, float chanceToGetToBeUnlockedAnimal, int levelLookAhead) const;

    // What a kind's groups are built from; a boss is built from the same.
    const UnitKind* GetAnimalPrefab(int id) const;
    const UnitKind* GetBossPrefab(int id) const { return GetAnimalPrefab(id); }
    std::vector<const UnitKind*> GetAllAnimalPrefabs() const;
    std::vector<const UnitKind*> GetAllBossPrefabs() const { return GetAllAnimalPrefabs(); }
    // A top-level group that is not the pool's, for the caller to place and destroy.
    Ref<UnitPrefabContainer> InstantiateAnimal(int id) const;
    float GetTotalDPS(std::span<const UnitLoccationContainer> units) const;
    float GetTotalDPS(std::span<const Ref<UnitPrefabContainer>> units) const;

    std::vector<Unlock> AnimalUnlocks;  // By level.

private:
    template <class Field>
    Field FieldOf(int id, Field UnitData::*field) const;
    std::vector<int> UnlockedOf(AnimalRarity rarity, bool includeStoreOnly) const;
    std::vector<int> KindsUnlockedSoon(int levelLookAhead) const;
    int DrawFrom(const std::vector<int>& ids) const;
    float DamagePerSecond(int id, int rank, bool isBoss) const;

    std::vector<UnitData> animals;
    std::array<Animals, EnumCount<AnimalRarity>()> defaultRewardUnits{};
    std::array<std::vector<int>, EnumCount<AnimalRarity>()> animalIDsByRarity;
    std::array<std::vector<int>, EnumCount<Areas>()> animalIDsByArea;
    std::array<int, EnumCount<Animals>()> animalIDsByEnum{};
    std::vector<int> animalIDsByChronology;
};
