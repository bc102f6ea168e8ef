/*
 * Answers questions about one loaded run of levels by scanning its list. Two kinds of number meet
 * here: a level index, which counts through the campaign, and a position in the list, which starts
 * at 0 in each container. GetArrayIndex turns the first into the second, and the other lookups
 * build on it. Nothing is cached, so each call scans again.
 */
#include "army/levels/level_container.h"

#include <algorithm>

#include "army/catalogue/animals_container.h"
#include "core/master_manager.h"

LevelPtr LevelContainer::GetLevel(int index) const {
    const int position = GetArrayIndex(index);
    return position < 0 ? nullptr : levels[position];
}

int LevelContainer::GetArrayIndex(int levelIndex) const {
    const auto found = std::ranges::find(levels, levelIndex, &Level::levelIndex);
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

// The fallbacks for an empty container fit together: a first index of 0 and a final one of -1
// describe an empty range, and GetNextIndex then gives 0.
int LevelContainer::GetFirstIndex() const { return levels.empty() ? 0 : GetIndexesSorted().front(); }
int LevelContainer::GetFinalIndex() const { return levels.empty() ? -1 : GetIndexesSorted().back(); }

std::vector<int> LevelContainer::GetIndexesSorted() const {
    std::vector<int> indexes;
    for (const LevelPtr& level : levels) indexes.push_back(level->levelIndex);
    std::ranges::sort(indexes);
    return indexes;
}

bool LevelContainer::HasAnimalUnlock() const { return std::ranges::any_of(levels, &Level::unlocksAnimal); }

AnimalRarity LevelContainer::AnimalUnlockRarity() const {
    const auto level = std::ranges::find_if(levels, &Level::unlocksAnimal);
    // Normal is also the answer when no level unlocks an animal, so only HasAnimalUnlock can tell
    // the two cases apart.
    if (level == levels.end()) return AnimalRarity::Normal;
    const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
    return catalogue.GetAnimalRarity(catalogue.GetIDFromEnum((*level)->animalUnlockable));
}

CurrencyAmounts LevelContainer::GetTotalCurrencyRewards() const {
    CurrencyAmounts total{};
    for (const LevelPtr& level : levels) {
        // The base reward is kept apart from currencyRewards, so it is added to the coins here. A
        // level with 100 base coins and 20 bonus coins, both untuned, adds 120.
        total[ToInt(Currency::Coins)] += level->ActualBaseCoinReward();
        std::ranges::transform(total, level->CurrencyRewards(), total.begin(), std::plus());
    }
    return total;
}

ChestAmounts LevelContainer::GetTotalChestRewards() const {
    ChestAmounts total{};
    for (const LevelPtr& level : levels) std::ranges::transform(total, level->chestRewards, total.begin(), std::plus());
    return total;
}

std::vector<std::pair<const UnitData*, int>> LevelContainer::GetBossAnimals(int index) const {
    std::vector<std::pair<const UnitData*, int>> bosses;
    const LevelPtr level = GetLevel(index);
    // An index from another container gives an empty list, the same as a level without bosses.
    if (!level) return bosses;
    for (const auto& unit : level->levelUnits) {
        if (unit.isBoss)
            bosses.emplace_back(MasterManager::AnimalsContainer().GetAnimalUnit(unit.unitID), unit.unitRank);
    }
    return bosses;
}
