#pragma once

#include <map>
#include <string>

#include "army/levels/level_container.h"
#include "engine/scene/component.h"

// How many groups there are of each (kind id, is a boss).
using GroupCounts = std::map<std::pair<int, bool>, int>;

// Raises each count to the number of such groups in the level.
void KeepLargestCounts(GroupCounts& counts, const Level& level);

// The player's place in the campaign, and the levels around it. The campaign is a list of containers, of which only a
// window around the current one stays loaded. After Initialise there is always a current level.
class LevelManager final : public Component {
public:
    // A level ahead; the offset is 0 for the current one.
    struct LookAhead {
        bool found = false;
        int offset = -1;
        LocIDs bossName{};
    };

    LevelManager();  // Reads the campaign's list of containers.
    void Initialise();

    int CurrentCampaignLevelIndex() const { return levelIndex; }
    int CurrentCampaignLevelContainerIndex() const { return containerIndex; }
    int CurrentContainerIndex() const { return containerIndex; }
    const LevelPtr& GetCurrentCampaignLevel() const { return currentCampaignLevel; }
    const LevelContainerPtr& GetCurrentCampaignLevelContainer() const { return currentContainer; }
    LevelPtr GetLevelAtIndex(int index) const;  // Only from the current container.
    std::vector<int> GetCurrentLevelIndexes() const { return currentContainer->GetIndexesSorted(); }
    std::vector<std::pair<const UnitData*, int>> GetCurrentLevelBossAnimals() const;

    // After a win. The campaign's last level is played again.
    void MoveToNextCampaignLevel();
    // Whether there is a next level. Steps into the next container if that is where it is.
    bool CheckForNextContainer();
    // Jumps for the developer tools. The second also rebuilds the scenery and the screens.
    void SetCurrentLevelIndex(int index);
    void SetCurrentLevel(int index);
    void SetCampaignLevelIndexToSkipFTUE();

    // The window, in the campaign's order.
    int LevelStorageSize() const { return maxiumLevelStorage; }
    const std::vector<LevelContainerPtr>& LevelContainerHistory() const { return history; }
    const std::vector<LevelContainerPtr>& LevelContainerFuture() const { return future; }
    bool HasNextLevelContainer() const { return !future.empty(); }
    LevelContainerPtr GetNewestCampaignLevelContainer() const { return future.empty() ? nullptr : future.back(); }
    LevelPtr GetFirstLevelInNextContainer() const;

    // The whole campaign; these load what they need.
    int NumberOfCampaignContainers() const { return static_cast<int>(campaignLevelContainers.size()); }
    LevelContainerPtr LoadCampaignContainer(int position) const;
    LevelPtr GetLevelByLevelId(int levelId) const;  // Counting levels from the campaign's start.
    // The container's position, or -1 with the last container that was looked at.
    int GetLevelContainerWithLevelIndex(int index, LevelContainerPtr& container, int startingContainerIndex = 0) const;
    LevelContainerPtr GetLevelContainerWithIndex(int index, int startingContainerIndex) const;

    // The road ahead
    LookAhead BossFightInRange(int range) const;
    LookAhead AnimalUnlockInRange(int range) const;
    GroupCounts GetAnimalsNeededForContainer() const;          // The most that any of its remaining levels has.
    int GetFirstAnimalIDToOccurTargetTimes(int target) const;  // -1 when there are no enemies to count.

    LevelContainerPtr GetChallengeContainer(ChallengeLevel challenge) const;
    LevelPtr GetChallengeLevel(ChallengeLevel challenge, int position) const;

private:
    void RepairPosition();
    void MoveTo(int newContainerIndex, int newLevelIndex);
    void LoadWindow();
    void StepIntoNextContainer();
    LookAhead FindAhead(int range, bool Level::*wanted, std::string_view asker) const;

    std::vector<std::string> campaignLevelContainers;
    std::vector<std::string> challengeLevelContainerLocations;
    int maxiumLevelStorage = 0;  // Containers kept besides the current one.

    int levelIndex = 0;
    int containerIndex = 0;
    LevelPtr currentCampaignLevel;
    LevelContainerPtr currentContainer;
    std::vector<LevelContainerPtr> history;
    std::vector<LevelContainerPtr> future;
    std::map<ChallengeLevel, LevelContainerPtr> challengeLevelContainers;
    mutable std::vector<int> containerSizes;  // As far as they have been counted.
};
