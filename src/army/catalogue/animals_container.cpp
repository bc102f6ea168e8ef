/*
 * Loads the catalogue from its JSON file and answers look-ups from the records held in memory. The
 * constructor reads the records and the default reward of each rarity; Initialise then derives the
 * indexes and the unlock schedule, so look-ups by enum and draws by rarity need it to have run.
 * Field look-ups by id go through GetAnimalUnit, which logs an unknown id. The random draws filter
 * an index by what the army manager reports as unlocked and end in DrawFrom, which has a default
 * for an empty list.
 */
#include "army/catalogue/animals_container.h"

#include <tuple>

#include "army/army_manager.h"
#include "army/catalogue/catalogue_file.h"
#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/base/data.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/random.h"
#include "services/remote/remote_settings_manager.h"

namespace {

// Eras are tried in the order of the enum, so that order must be chronological. No flags at all
// gives Prehistoric.
Areas EarliestOf(AreasFlags eras) {
    for (const Areas era : EnumValues<Areas>()) {
        if (HasArea(eras, era)) return era;
    }
    return Areas::Prehistoric;
}

// Tuples compare from left to right, and false sorts before true. Within one era a campaign kind
// of level 7 comes before one of level 12, and both come before a pack kind although its level is
// 0.
auto ChronologicalKey(const UnitData* unit) {
    // Every player starts with the caveman, so he counts among the campaign's kinds.
    const bool fromPacks =
        unit->unlockCondition != AnimalUnlockConditions::Progression && unit->animalEnum != Animals::Caveman;
    return std::tuple(EarliestOf(unit->areas), fromPacks, unit->levelUnlockedAt);
}

}  // namespace

AnimalsContainer::AnimalsContainer() {
    const Data file = Data::Load(fmt::format("{}.json", Global::unitsContainerPath));
    const Data rarities = file["rarities"];
    for (const Data& kind : file["kinds"].Items()) {
        UnitData unit = ReadUnitData(kind, rarities);
        if (FindAnimal(unit.id)) kind.Fail("this kind is listed twice");
        animals.push_back(std::move(unit));
    }
    for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) {
        defaultRewardUnits.at(ToInt(rarity)) = rarities[EnumName(rarity)]["defaultReward"].As<Animals>();
    }
}

void AnimalsContainer::Initialise() {
    // These two indexes are appended to below, so a repeated call would double their entries
    // without the reset.
    animalIDsByRarity = {};
    animalIDsByArea = {};
    std::vector<const UnitData*> chronology;
    for (const UnitData& unit : animals) {
        animalIDsByEnum.at(ToInt(unit.animalEnum)) = unit.id;
        animalIDsByRarity.at(ToInt(unit.rarity)).push_back(unit.id);
        animalIDsByArea.at(ToInt(EarliestOf(unit.areas))).push_back(unit.id);
        chronology.push_back(&unit);
    }

    std::ranges::stable_sort(chronology, {}, ChronologicalKey);
    animalIDsByChronology.clear();
    for (const UnitData* unit : chronology) animalIDsByChronology.push_back(unit->id);
    // This looks the caveman up through animalIDsByEnum, so it has to follow the loop that fills
    // it.
    AnimalUnlocks = GetAllAnimalUnlockLocations();
    // Every kind's file is read now, so that a damaged one stops the start with its name rather than a battle later.
    GetAllAnimalPrefabs();
}

const UnitData* AnimalsContainer::FindAnimal(int id) const {
    const auto found = std::ranges::find(animals, id, &UnitData::id);
    return found == animals.end() ? nullptr : &*found;
}

const UnitData* AnimalsContainer::GetAnimalUnit(int id) const {
    const UnitData* unit = FindAnimal(id);
    if (!unit) Log::Error("There is no entry for {}", id);
    return unit;
}

// The member pointer picks the field and its type. An unknown id has been logged by then and gives
// a value-initialised Field, such as 0 or an empty string.
template <class Field>
Field AnimalsContainer::FieldOf(int id, Field UnitData::*field) const {
    const UnitData* unit = GetAnimalUnit(id);
    return unit ? unit->*field : Field{};
}

Animals AnimalsContainer::GetEnum(int id) const { return FieldOf(id, &UnitData::animalEnum); }
LocIDs AnimalsContainer::GetAnimalName(int id) const { return FieldOf(id, &UnitData::animalName); }
AnimalRarity AnimalsContainer::GetAnimalRarity(int id) const { return FieldOf(id, &UnitData::rarity); }
UnitTypes AnimalsContainer::GetAnimalType(int id) const { return FieldOf(id, &UnitData::animalType); }
UnitWeights AnimalsContainer::GetWeightClass(int id) const { return FieldOf(id, &UnitData::weight); }
Areas AnimalsContainer::GetUnitEarliestArea(int id) const { return EarliestOf(FieldOf(id, &UnitData::areas)); }
int AnimalsContainer::GetAnimalBlendIndex(int id) const { return FieldOf(id, &UnitData::blendIndex); }
int AnimalsContainer::GetPerkUnlockRank(int id) const { return FieldOf(id, &UnitData::rankPerkUnlockedAt); }
std::string AnimalsContainer::GetAnimalSound(int id) const { return FieldOf(id, &UnitData::animalSound); }
std::string AnimalsContainer::GetAnimalPortrait(int id) const { return FieldOf(id, &UnitData::portrait); }
std::vector<LocIDs> AnimalsContainer::GetBossNames(int id) const { return FieldOf(id, &UnitData::bossNames); }

AnimalUnlockConditions AnimalsContainer::GetUnlockCondition(int id) const {
    return FieldOf(id, &UnitData::unlockCondition);
}

int AnimalsContainer::GetRelativeProbability(int id) const {
    const UnitData* unit = GetAnimalUnit(id);
    return unit ? unit->relativeProbability : -1;
}

// Ranks count from 1 and the list from 0, so rank 3 reads index 2. A rank of 0 or one past the
// list makes at() throw.
std::optional<CurrencyAndType> AnimalsContainer::GetSellValue(int id, int rank) const {
    const UnitData* unit = GetAnimalUnit(id);
    return unit ? std::optional(unit->sellRewards.at(rank - 1)) : std::nullopt;
}

std::vector<int> AnimalsContainer::GetAnimalIDs() const {
    std::vector<int> ids;
    for (const UnitData& unit : animals) ids.push_back(unit.id);
    return ids;
}

std::vector<LocIDs> AnimalsContainer::GetAnimalNames() const {
    std::vector<LocIDs> names;
    for (const UnitData& unit : animals) names.push_back(unit.animalName);
    return names;
}

// The caveman goes in first at level 0, and the stable sort keeps kinds that share a level in
// catalogue order. Other kinds from packs have no level and are left out.
std::vector<AnimalsContainer::Unlock> AnimalsContainer::GetAllAnimalUnlockLocations() const {
    std::vector<Unlock> unlocks;
    if (const UnitData* caveman = GetAnimalUnit(GetIDFromEnum(Animals::Caveman))) unlocks.push_back({0, caveman->id});
    for (const UnitData& unit : animals) {
        const bool byProgress = unit.unlockCondition == AnimalUnlockConditions::Progression;
        if (byProgress) unlocks.push_back({unit.levelUnlockedAt, unit.id});
    }
    std::ranges::stable_sort(unlocks, {}, &Unlock::level);
    return unlocks;
}

// Falls back to the first record when the default kind is not in the catalogue, so at(0) throws
// only for an empty one.
const UnitData& AnimalsContainer::GetDefaultUnit(AnimalRarity rarity) const {
    const auto found = std::ranges::find(animals, defaultRewardUnits.at(ToInt(rarity)), &UnitData::animalEnum);
    return found == animals.end() ? animals.at(0) : *found;
}

std::vector<const UnitData*> AnimalsContainer::GetNewAnimals() const {
    std::vector<const UnitData*> units;
    // A missing setting counts as an empty list. Unknown ids are logged and skipped, repeats are
    // dropped, and the order of the setting is kept.
    for (const int id : RemoteSettingsManager::GetCompositeValues("NewStoreAnimalsList").value_or(std::vector<int>())) {
        const UnitData* unit = GetAnimalUnit(id);
        if (unit && !Includes(units, unit)) units.push_back(unit);
    }
    return units;
}

int AnimalsContainer::GetUnlockedAnimalOfRarity(AnimalRarity rarity, bool includeStoreOnly,
                                                bool allowDefaultUnit) const {
    if (const auto ids = UnlockedOf(rarity, includeStoreOnly); !ids.empty()) return DrawFrom(ids);
    if (allowDefaultUnit) return GetDefaultUnit(rarity).id;
    Log::Info(
        "An animal of Rarity {} was attempted to be chosen but none have been unlocked, using normal rarity instead",
        rarity);
    // Kinds that are merely on sale are left out here, whatever the caller allowed. If no Normal
    // kind is unlocked either, DrawFrom gives the default Normal unit, so the caller still gets an
    // id.
    return DrawFrom(UnlockedOf(AnimalRarity::Normal, false));
}

int AnimalsContainer::GetMenuAnimal(bool isPlayer, float chanceToGetToBeUnlockedAnimal, int levelLookAhead) const {
    std::vector<int> ids;
    if (!isPlayer && Random::Value() > chanceToGetToBeUnlockedAnimal) ids = KindsUnlockedSoon(levelLookAhead);
    if (!ids.empty()) return DrawFrom(ids);
    // All rarities go into one list, so a rarity with more unlocked kinds comes up more often.
    for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) {
        std::ranges::copy(UnlockedOf(rarity, false), std::back_inserter(ids));
    }
    return DrawFrom(ids);
}

std::vector<int> AnimalsContainer::UnlockedOf(AnimalRarity rarity, bool includeStoreOnly) const {
    std::vector<int> ids = animalIDsByRarity.at(ToInt(rarity));
    // Works on a copy, so the index stays whole. With includeStoreOnly a pack kind stays even when
    // the player has not unlocked it.
    std::erase_if(ids, [&](int id) {
        const bool onSale = includeStoreOnly && GetUnlockCondition(id) == AnimalUnlockConditions::CardPacks;
        return !onSale && !MasterManager::ArmyManager().AnimalUnlocked(id);
    });
    return ids;
}

std::vector<int> AnimalsContainer::KindsUnlockedSoon(int levelLookAhead) const {
    const LevelManager& levels = MasterManager::LevelManager();
    std::vector<int> ids;
    // The current level counts as the first: at index 10 with a look-ahead of 3, levels 10, 11 and
    // 12 are read. A look-ahead of 0 gives nothing, and the first level that does not exist ends
    // the search.
    for (int offset = 0; offset < levelLookAhead; ++offset) {
        const LevelPtr level = levels.GetLevelByLevelId(levels.CurrentCampaignLevelIndex() + offset);
        if (!level) break;
        const int id = GetIDFromEnum(level->animalUnlockable);
        if (level->unlocksAnimal && !Includes(ids, id)) ids.push_back(id);
    }
    return ids;
}

// Random::Range has to leave out its upper bound: three ids need 0, 1 or 2.
int AnimalsContainer::DrawFrom(const std::vector<int>& ids) const {
    return ids.empty() ? GetDefaultUnit(AnimalRarity::Normal).id : ids[Random::Range(0, Count(ids))];
}
