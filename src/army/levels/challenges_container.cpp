/*
 * Reads the challenge tracks from one data file into a list and answers questions by walking that
 * list. The constructor fills it, and Initialise then runs over the entries. Lookups refer to the
 * list's own elements, so adding or removing tracks later would leave earlier results dangling.
 * Asking for a newly unlocked track also marks it, so that call is not a plain query.
 */
#include "army/levels/challenges_container.h"

#include <algorithm>

#include "core/master_manager.h"
#include "engine/base/data.h"
#include "ui/localisation/loc_ids.h"

ChallengesContainer::ChallengesContainer() {
    for (const Data& track : Data::Load("Levels/Challenges.json").Items()) {
        ChallengeInfo& info = challengeInfos.emplace_back();
        info.challenge = track["challenge"].As<ChallengeLevel>();
        info.challengeTitle = track["title"].As<LocIDs>();
        info.newChallengeDescription = track["announcement"].As<LocIDs>();
        info.challengePicture = track["picture"].As<std::string>();
        info.levelUnlockedAt = track["unlockedAt"].As<int>();
        info.totalTriesAvailable = track["tries"].As<int>();
        info.hoursBetweenResets = track["hours"].As<int>();
        info.levelPaths = track["fields"].List<std::string>();
    }
}

void ChallengesContainer::Initialise() {
    for (ChallengeInfo& info : challengeInfos) info.Initialise();
}

Ref<ChallengeInfo> ChallengesContainer::GetChallengeInfo(ChallengeLevel challenge) {
    const auto found = std::ranges::find(challengeInfos, challenge, &ChallengeInfo::challenge);
    return found == challengeInfos.end() ? nullptr : &*found;
}

bool ChallengesContainer::ExistsUnviewedContainer() const {
    return std::ranges::any_of(challengeInfos, &ChallengeInfo::Notify);
}

Ref<ChallengeInfo> ChallengesContainer::GetNewlyUnlockedChallenge() {
    const int levelIndex = MasterManager::LevelManager().CurrentCampaignLevelIndex();
    for (ChallengeInfo& info : challengeInfos) {
        // The match is exact: a track with levelUnlockedAt 10 is found while the current level
        // index is 10, not at 9 or 11. If two tracks share a level, each call gives one, the
        // earlier in the list first.
        if (info.HasBeenFronted() || info.levelUnlockedAt != levelIndex) continue;
        info.Front();
        return info;
    }
    return nullptr;
}

GroupCounts ChallengesContainer::GetAnimalsNeeded() const {
    GroupCounts counts;
    for (const ChallengeInfo& info : challengeInfos) {
        if (!info.Unlocked()) continue;
        // Levels are not added up: a kind with 3 groups in one level and 5 in another needs 5.
        for (const LevelPtr& level : info.Container().levels) KeepLargestCounts(counts, *level);
    }
    return counts;
}
