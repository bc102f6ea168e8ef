/*
 * Keeps the player's place in the campaign and moves it forward or by a jump. The place is a level
 * index and a container index, both saved, with pointers to the matching level and container that
 * must change along with them. Around the current container, history and future hold the loaded
 * neighbours in campaign order. Initialise restores the place, repairs it if needed, and only then
 * loads the window. A win goes through CheckForNextContainer, which may shift the window by one
 * container, and then through MoveTo. A jump calls MoveTo and builds the window anew.
 */
#include "army/levels/level_manager.h"

#include <limits>

#include "army/areas/area_manager.h"
#include "army/groups/animal_pool.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "engine/base/data.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "screens/menu/ui_stage_select.h"
#include "services/analytics/analytics_manager.h"
#include "ui/ui_manager.h"

LevelManager::LevelManager() {
    const Data file = Data::Load("Levels/Campaign.json");
    campaignLevelContainers = file["stages"].List<std::string>();
    if (campaignLevelContainers.empty()) file["stages"].Fail("expected at least one stage");
    maxiumLevelStorage = file["loadedStages"].As<int>();
    // With at least 2, half the window is at least 1, so a next container is loaded whenever the
    // campaign has one. CheckForNextContainer takes an empty future for the campaign's end.
    if (maxiumLevelStorage < 2) file["loadedStages"].Fail("expected at least 2");
    for (const Data& path : file["challenges"].Items())
        challengeLevelContainerLocations.push_back(path.As<std::string>());
}

void LevelManager::Initialise() {
    SaveManager& save = MasterManager::SaveManager();
    levelIndex = save.GetInt(SavedInts::CurrentCampaignLevel);
    containerIndex = save.GetInt(SavedInts::CurrentCampaignLevelContainer);

    const bool containerExists = HasIndex(campaignLevelContainers, containerIndex);
    if (!containerExists) Log::Error("Current Campaign container index is invalid.");
    currentContainer = containerExists ? LoadCampaignContainer(containerIndex) : nullptr;
    currentCampaignLevel = GetLevelAtIndex(levelIndex);
    // This covers both a bad container index, where there is no container to look in, and a level
    // that is not in the saved container. LoadWindow needs the valid containerIndex that results.
    if (!currentCampaignLevel) RepairPosition();
    LoadWindow();

    for (const std::string& path : challengeLevelContainerLocations) {
        const LevelContainerPtr track = LevelContainer::Load(path);
        // A track is filed under the challenge of its first level. Load has made sure that there
        // is one.
        challengeLevelContainers[track->levels.front()->challengeLevel] = track;
    }
}

// Goes to the saved level wherever it is, or else to the nearest one that the campaign has.
void LevelManager::RepairPosition() {
    // The sums are done in 64 bits, because the difference between an odd saved index and a real
    // one might not fit an int. If the campaign ends at level 49 and 57 was saved, the player
    // lands on 49. An exact match has distance 0 and ends the search after its container. Between
    // two equally near levels the first one found stays.
    std::int64_t shortest = std::numeric_limits<std::int64_t>::max();
    int nearestPosition = 0;
    int nearestLevel = 0;
    for (int position = 0; position < NumberOfCampaignContainers() && shortest > 0; ++position) {
        for (const int index : LoadCampaignContainer(position)->GetIndexesSorted()) {
            const std::int64_t distance = std::abs(std::int64_t{index} - levelIndex);
            if (distance >= shortest) continue;
            shortest = distance;
            nearestPosition = position;
            nearestLevel = index;
        }
    }
    // The message has to come before MoveTo, which overwrites the saved position that it reports.
    Log::Warning("[LevelManager] Level {} is not in container {}; moving to level {} in container {}", levelIndex,
                 containerIndex, nearestLevel, nearestPosition);
    MoveTo(nearestPosition, nearestLevel);
}

void LevelManager::MoveTo(int newContainerIndex, int newLevelIndex) {
    // Loading comes first, so that a file that fails to load leaves the old position whole. The
    // level must be in that container, or the current level becomes empty. The window is not
    // touched: callers shift it beforehand or reload it afterwards.
    currentContainer = LoadCampaignContainer(newContainerIndex);
    currentCampaignLevel = currentContainer->GetLevel(newLevelIndex);
    containerIndex = newContainerIndex;
    levelIndex = newLevelIndex;
    MasterManager::SaveManager().SetInt(SavedInts::CurrentCampaignLevel, levelIndex, true);
    MasterManager::SaveManager().SetInt(SavedInts::CurrentCampaignLevelContainer, containerIndex, true);
}

// Half of the window lies on each side; near an end of the campaign the other side gets what is left over.
void LevelManager::LoadWindow() {
    // With 10 containers and a window of 4, half is 2. At container 5 this gives 2 back and 2
    // ahead. At container 1 only 1 lies behind, so ahead becomes 2 + 1 = 3. At container 9 nothing
    // lies ahead, so back becomes 4.
    const int half = maxiumLevelStorage / 2;
    const int remaining = NumberOfCampaignContainers() - 1 - containerIndex;
    const int after = std::min(remaining, half);
    const int back = std::min(containerIndex, maxiumLevelStorage - after);
    const int ahead = std::min(remaining, after + std::max(0, half - containerIndex));

    history.clear();
    future.clear();
    for (int i = back; i > 0; --i) history.push_back(LoadCampaignContainer(containerIndex - i));
    for (int i = 1; i <= ahead; ++i) future.push_back(LoadCampaignContainer(containerIndex + i));
}

LevelContainerPtr LevelManager::LoadCampaignContainer(int position) const {
    // Containers in memory are reused, and anything else is read from its file and not kept here.
    // During Initialise there may be no current container yet.
    if (currentContainer && currentContainer->CurrentIndex == position) return currentContainer;
    for (const auto* side : {&history, &future}) {
        const auto loaded = std::ranges::find(*side, position, &LevelContainer::CurrentIndex);
        if (loaded != side->end()) return *loaded;
    }
    return LevelContainer::Load(campaignLevelContainers.at(position), position);
}

void LevelManager::MoveToNextCampaignLevel() {
    if (!CheckForNextContainer()) return;
    // containerIndex may have just gone up in the check. If level 19 ends container 1, the check
    // steps into container 2 and this moves to level 20 there.
    MoveTo(containerIndex, levelIndex + 1);
    AnalyticsManager::LogSocialAppEvent("fb_mobile_level_achieved", 0.0f, {{"fb_level", levelIndex}});
}

bool LevelManager::CheckForNextContainer() {
    const int next = levelIndex + 1;
    if (currentContainer->ContainsIndex(next)) return true;
    if (future.empty()) {
        Log::Error("The end of the final Level Container has been reached.");
        return false;
    }
    // Only the very next container is tried, so the indexes must run on without a gap from one
    // container to the next.
    if (!future.front()->ContainsIndex(next)) {
        Log::Error("The level index {} is missing.", next);
        return false;
    }
    // Until MoveTo follows, levelIndex still names a level of the container left behind. A second
    // call finds the next level in the new current container and does not step again.
    StepIntoNextContainer();
    return true;
}

void LevelManager::StepIntoNextContainer() {
    // If the game stops before the new level index is saved, the two saved numbers disagree, and
    // RepairPosition finds the level again at the next start.
    MasterManager::SaveManager().SetInt(SavedInts::CurrentCampaignLevelContainer, ++containerIndex, true);
    // The caller has checked that future is not empty. The old container joins the end of history,
    // which keeps the campaign's order.
    history.push_back(std::exchange(currentContainer, future.front()));
    future.erase(future.begin());

    // The first container beyond the window: at container 6 with only 7 still ahead, it is 6 + 1 +
    // 1 = 8.
    const int pastWindow = containerIndex + Count(future) + 1;
    if (Count(future) < maxiumLevelStorage / 2 && pastWindow < NumberOfCampaignContainers()) {
        future.push_back(LoadCampaignContainer(pastWindow));
    }
    // With a window of 4, going from 5 to 6 leaves 3, 4, 5 behind and 7, 8 ahead, so 3 is dropped.
    // Near the campaign's end nothing is added ahead, and history may grow instead.
    if (Count(history) + Count(future) > maxiumLevelStorage) history.erase(history.begin());
    AnimalPool::Instance()->UpdateForNewContainer();
}

void LevelManager::SetCurrentLevelIndex(int index) {
    LevelContainerPtr container;
    const int position = GetLevelContainerWithLevelIndex(index, container);
    // An index that the campaign does not have leaves everything as it was.
    if (position < 0) return;
    MoveTo(position, index);
    LoadWindow();
}

void LevelManager::SetCurrentLevel(int index) {
    SetCurrentLevelIndex(index);
    // The jump returns nothing, so a levelIndex that differs from the request is the sign that it
    // was refused.
    if (levelIndex != index) return;
    AnimalPool::Instance()->UpdateForNewContainer();
    AnimalPool::Instance()->TriggerCull();
    MasterManager::AreaManager().SetupArea(PanelID::MainMenu, true);
    MasterManager::UIManager().stageSelect->ResetInfo();
}

void LevelManager::SetCampaignLevelIndexToSkipFTUE() { levelIndex = Global::PostFTUELevelId; }

LevelContainerPtr LevelManager::GetChallengeContainer(ChallengeLevel challenge) const {
    // Asking for a track that was not loaded makes at() throw; only None is answered with an empty
    // pointer.
    if (challenge != ChallengeLevel::None) return challengeLevelContainers.at(challenge);
    Log::Error("Attempting to get the challenge container from the None challenge.");
    return nullptr;
}

LevelPtr LevelManager::GetChallengeLevel(ChallengeLevel challenge, int position) const {
    if (challenge == ChallengeLevel::None) {
        Log::Error("Attempting to get a challenge level from the None challenge.");
        return nullptr;
    }
    const auto& levels = challengeLevelContainers.at(challenge)->levels;
    // The position counts from 0 within the track and is not a level index.
    if (HasIndex(levels, position)) return levels[position];
    Log::Error("Index {} is not a valid level in the {} container.", position, challenge);
    return nullptr;
}
