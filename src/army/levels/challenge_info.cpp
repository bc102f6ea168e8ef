/*
 * Keeps a challenge's progress in the player prefs, under keys that begin with the challenge, and
 * saves each change as it is made. Initialise must come first, as it fetches the container that
 * indexes are checked against. It is also where a period that has run out is noticed.
 */
#include "army/levels/challenge_info.h"

#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "engine/base/lists.h"
#include "engine/scene/time.h"

void ChallengeInfo::Initialise() {
    container = MasterManager::LevelManager().GetChallengeContainer(challenge);
    timesAttempted = ExtendedPlayerPrefs::GetInt(Key("timesAttempted"));
    currentIndex = ExtendedPlayerPrefs::GetInt(Key("currentIndex"));
    if (!HasIndex(container->levels, currentIndex)) SetCurrentIndex(0);
    hasBeenFronted = ExtendedPlayerPrefs::GetInt(Key("hasBeenFronted")) == 1;
    hasBeenViewed = ExtendedPlayerPrefs::GetInt(Key("hasBeenViewed")) == 1;

    const std::string periodEnd = ExtendedPlayerPrefs::GetString(Key("resetTime"));
    resetTime = DateTime::Parse(periodEnd).value_or(DateTime::Earliest());
    // Empty text means that no period has begun. Text that cannot be parsed counts as long past,
    // so it resets the track.
    if (!periodEnd.empty() && resetTime < Time::LocalNow()) Reset();
}

bool ChallengeInfo::Unlocked() const {
    return MasterManager::LevelManager().GetCurrentCampaignLevel()->levelIndex >= levelUnlockedAt;
}

const std::string& ChallengeInfo::GetCurrentLevelPath() const {
    return levelPaths.at(std::min(currentIndex, Count(levelPaths) - 1));
}

void ChallengeInfo::Front() {
    hasBeenFronted = true;
    ExtendedPlayerPrefs::SetInt(Key("hasBeenFronted"), 1);
}

void ChallengeInfo::UseEnergy() {
    hasBeenViewed = true;
    ExtendedPlayerPrefs::SetInt(Key("hasBeenViewed"), 1);
    // Only the first try sets the end of the period, so later ones do not push it back.
    if (timesAttempted == 0) {
        resetTime = Time::LocalNow().AddHours(hoursBetweenResets);
        ExtendedPlayerPrefs::SetString(Key("resetTime"), resetTime.ToText());
    }
    timesAttempted = SaturatingAdd(timesAttempted, 1);
    ExtendedPlayerPrefs::SetInt(Key("timesAttempted"), timesAttempted);
}

void ChallengeInfo::MoveToNextLevel() { SetCurrentIndex(currentIndex + 1); }

void ChallengeInfo::SetCurrentIndex(int index) {
    // Moving on from the last level starts the track over: with 5 levels, 4 + 1 is out of range
    // and becomes 0.
    currentIndex = HasIndex(container->levels, index) ? index : 0;
    ExtendedPlayerPrefs::SetInt(Key("currentIndex"), currentIndex);
}

void ChallengeInfo::Reset() {
    SetCurrentIndex(0);
    timesAttempted = 0;
    ExtendedPlayerPrefs::SetInt(Key("timesAttempted"), 0);
}

std::string ChallengeInfo::Key(std::string_view field) const { return fmt::format("{}_{}", challenge, field); }
