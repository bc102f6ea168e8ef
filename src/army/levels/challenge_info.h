#pragma once

#include <string>

#include "army/levels/level_container.h"
#include "engine/base/date_time.h"
#include "engine/base/ref.h"

// One challenge track and the player's progress on it. The first try opens a period with so many tries; when that has
// passed, the tries come back and the track starts over.
class ChallengeInfo final : public RefTarget {
public:
    void Initialise();

    bool Unlocked() const;
    bool OutOfEnergy() const { return timesAttempted >= totalTriesAvailable; }
    bool Notify() const { return Unlocked() && !hasBeenViewed; }
    bool HasBeenFronted() const { return hasBeenFronted; }
    int TimesAttempted() const { return timesAttempted; }
    DateTime ResetTime() const { return resetTime; }  // Local.

    int CurrentIndex() const { return currentIndex; }  // The position of the level to play next.
    const LevelContainer& Container() const { return *container; }
    LevelPtr CurrentLevel() const { return container->levels.at(currentIndex); }
    const std::string& GetCurrentLevelPath() const;

    void Front();  // The player has been told of the track.
    void UseEnergy();
    void MoveToNextLevel();
    void SetCurrentIndex(int index);  // One that is out of range is 0.
    void Reset();

    ChallengeLevel challenge{};
    LocIDs challengeTitle{};
    LocIDs newChallengeDescription{};
    std::string challengePicture;
    int totalTriesAvailable = 1;
    int levelUnlockedAt = 0;
    int hoursBetweenResets = 0;
    std::vector<std::string> levelPaths;  // The battlefield of each level; the last goes for the rest.

private:
    std::string Key(std::string_view field) const;

    DateTime resetTime;
    bool hasBeenFronted = false;
    bool hasBeenViewed = false;
    int timesAttempted = 0;  // Plays bought with an advert count too.
    int currentIndex = 0;
    LevelContainerPtr container;
};
