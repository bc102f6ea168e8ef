#pragma once

#include "army/levels/challenge_info.h"
#include "army/levels/level_manager.h"

// The challenge tracks that run beside the campaign.
class ChallengesContainer final : public Component {
public:
    ChallengesContainer();  // Reads the tracks' file.
    void Initialise();

    Ref<ChallengeInfo> GetChallengeInfo(ChallengeLevel challenge);
    bool ExistsUnviewedContainer() const;
    // The track that the current level unlocks, once: it then counts as announced.
    Ref<ChallengeInfo> GetNewlyUnlockedChallenge();
    // A track needs no preparing, so this only finds it.
    Ref<ChallengeInfo> StartChallenge(ChallengeLevel challenge) { return GetChallengeInfo(challenge); }
    GroupCounts GetAnimalsNeeded() const;  // The most that any level of an unlocked track has.

    std::vector<ChallengeInfo> challengeInfos;  // In the order they are shown.
};
