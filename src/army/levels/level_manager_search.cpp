/*
 * Searches the campaign from the player's place without moving it. Some searches stay within the
 * current container or the loaded window, while others walk the whole campaign and load containers
 * as they go. Those containers are dropped again after use, and only their sizes are remembered.
 * KeepLargestCounts is shared with the challenge tracks, to work out how many groups of each kind
 * one level can call for.
 */
#include "army/levels/level_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"

void KeepLargestCounts(GroupCounts& counts, const Level& level) {
    GroupCounts inLevel;
    for (const auto& unit : level.levelUnits) {
        const std::pair key(unit.unitID, unit.isBoss);
        // inLevel starts afresh for each level, while counts carries over. If counts holds 5 for a
        // kind, a level with 3 leaves it at 5 and one with 7 raises it to 7.
        counts[key] = std::max(counts[key], ++inLevel[key]);
    }
}

LevelPtr LevelManager::GetLevelAtIndex(int index) const {
    return currentContainer ? currentContainer->GetLevel(index) : nullptr;
}

std::vector<std::pair<const UnitData*, int>> LevelManager::GetCurrentLevelBossAnimals() const {
    return currentContainer->GetBossAnimals(levelIndex);
}

LevelPtr LevelManager::GetFirstLevelInNextContainer() const {
    return future.empty() ? nullptr : future.front()->levels.front();
}

LevelPtr LevelManager::GetLevelByLevelId(int levelId) const {
    int offset = levelId;
    for (int position = 0; position < NumberOfCampaignContainers() && offset >= 0; ++position) {
        // Sizes are added strictly from the front, so the list is at most one short here. With
        // sizes 10 and 10, id 12 leaves offset 2 in container 1. Later calls pass over counted
        // containers without loading them.
        if (position == Count(containerSizes))
            containerSizes.push_back(LoadCampaignContainer(position)->NumberOfLevels());
        if (offset < containerSizes[position]) return LoadCampaignContainer(position)->levels.at(offset);
        offset -= containerSizes[position];
    }
    Log::Error("Could not find the desired level [LevelId={}] in the Levels Containers.", levelId);
    return nullptr;
}

int LevelManager::GetLevelContainerWithLevelIndex(int index, LevelContainerPtr& container,
                                                  int startingContainerIndex) const {
    // The container stays empty if the start lies past the campaign's end.
    container = nullptr;
    for (int position = startingContainerIndex; position < NumberOfCampaignContainers(); ++position) {
        container = LoadCampaignContainer(position);
        if (container->ContainsIndex(index)) return position;
    }
    return -1;
}

LevelContainerPtr LevelManager::GetLevelContainerWithIndex(int index, int startingContainerIndex) const {
    LevelContainerPtr container;
    // The position is ignored, so when no container has the index, the result is the last one of
    // the campaign and not an empty pointer.
    GetLevelContainerWithLevelIndex(index, container, startingContainerIndex);
    return container;
}

LevelManager::LookAhead LevelManager::BossFightInRange(int range) const {
    return FindAhead(range, &Level::hasBoss, "BossFightInRange");
}

LevelManager::LookAhead LevelManager::AnimalUnlockInRange(int range) const {
    return FindAhead(range, &Level::unlocksAnimal, "AnimalUnlockInRange");
}

LevelManager::LookAhead LevelManager::FindAhead(int range, bool Level::*wanted, std::string_view asker) const {
    if (range <= 0) Log::Error("Invalid range of {} provided to {}.", range, asker);
    LevelContainerPtr container = currentContainer;
    auto next = future.begin();
    for (int offset = 0; offset < range; ++offset) {
        // The offset grows by one at a time, so one step is enough when a container ends. From
        // level 18 in a container that ends at 19, offset 2 asks for 20 and moves on to the first
        // of future.
        if (!container->ContainsIndex(levelIndex + offset) && next != future.end()) container = *next++;
        const LevelPtr level = container->GetLevel(levelIndex + offset);
        // The search ends with the loaded window, even if the range reaches further.
        if (!level) break;
        if (*level.*wanted) return {true, offset, level->bossName};
    }
    return {};
}

GroupCounts LevelManager::GetAnimalsNeededForContainer() const {
    GroupCounts counts;
    for (const LevelPtr& level : currentContainer->levels) {
        // Levels already beaten no longer count, but the current one does.
        if (level->levelIndex >= levelIndex) KeepLargestCounts(counts, *level);
    }
    return counts;
}

int LevelManager::GetFirstAnimalIDToOccurTargetTimes(int target) const {
    std::map<int, int> counts;
    // Past the campaign's end the last container is counted again and again.
    for (int position = containerIndex;; ++position) {
        const bool repeating = position >= NumberOfCampaignContainers();
        // The position keeps rising while the container stays the last one, as position is what
        // tells a repeat from the first pass.
        const LevelContainerPtr container = LoadCampaignContainer(std::min(position, NumberOfCampaignContainers() - 1));
        bool metEnemies = false;
        for (const LevelPtr& level : container->levels) {
            // A repeat counts the whole container, including levels before the current one.
            if (!repeating && level->levelIndex < levelIndex) continue;
            for (const auto& unit : level->levelUnits) {
                metEnemies = true;
                // Counts add up across levels and containers, and the first kind to reach the
                // target wins. If the last container has 2 units of a single kind and nothing was
                // counted before, a target of 5 is met in its third pass.
                if (++counts[unit.unitID] < target) continue;
                Log::Info("{} is the chosen one.", unit.unitID);
                return unit.unitID;
            }
        }
        // A repeat without enemies would be followed by more of the same, and the loop would not
        // end. With enemies, each repeat raises some count, so a target is reached in time.
        if (repeating && !metEnemies) return -1;
    }
}
