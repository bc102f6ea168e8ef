/*
 * Shows or hides each badge's dot by testing its conditions against the challenges, missions,
 * rewards and store. A badge enters a list held by the world when it is created, and
 * UpdateNotifiers walks that list to refresh the badges that are active in the hierarchy. A badge
 * with updatesWhileActive set also refreshes itself on a timer. Both ways end in UpdateNotifier,
 * which asks Holds about one condition after another until one is true.
 */
#include "services/device/notifier.h"

#include <algorithm>

#include "army/levels/challenges_container.h"
#include "core/master_manager.h"
#include "economy/missions/mission_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/store_info.h"
#include "engine/scene/world.h"

namespace {

struct Badges {
    std::vector<Ref<Notifier>> notifiers;
};

}  // namespace

void Notifier::OnCreate() { World::Get<Badges>().notifiers.emplace_back(this); }

void Notifier::UpdateNotifiers() {
    // A destroyed badge does not take itself out of the list, so empty references are dropped
    // before the loop follows them.
    std::erase_if(World::Get<Badges>().notifiers, [](const Ref<Notifier>& badge) { return !badge; });
    // The loop runs over a copy, so a badge created while dots are being switched can append to
    // the list without invalidating the loop.
    const std::vector<Ref<Notifier>> notifiers = World::Get<Badges>().notifiers;
    for (const Ref<Notifier>& badge : notifiers) {
        if (badge->GetNode().IsActiveInHierarchy()) badge->UpdateNotifier();
    }
}

void Notifier::ClearNotfiers() { World::Get<Badges>().notifiers.clear(); }

void Notifier::UpdateNotifier() {
    // A badge without conditions hides its dot, since any_of is false for an empty list.
    notifierObj->SetActive(
        std::ranges::any_of(conditions, [this](NotifierConditions condition) { return Holds(condition); }));
}

void Notifier::OnFrame() {
    if (!updatesWhileActive) return;
    updateTimer += Time::Delta();
    if (updateTimer < updateInterval) return;
    // The excess is dropped, not carried over: with an interval of 1 and steps of 0.4, the refresh
    // comes at 1.2 and the count starts again from 0.
    updateTimer = 0.0f;
    UpdateNotifier();
}

bool Notifier::Holds(NotifierConditions condition) const {
    switch (condition) {
        case NotifierConditions::ChallengeAvailable:
            return MasterManager::ChallengesContainer().ExistsUnviewedContainer();
        case NotifierConditions::SpecificChallengeAvailable: {
            const Ref<ChallengeInfo> challenge = MasterManager::ChallengesContainer().GetChallengeInfo(challengeLevel);
            return challenge && challenge->Notify();
        }
        case NotifierConditions::MissionComplete:
            return MasterManager::MissionManager().HasCompletedUnclaimedMissions();
        case NotifierConditions::SpecificMissionComplete: {
            const Mission* todays = MasterManager::MissionManager().FindMission(mission);
            return todays && todays->Complete() && !todays->claimed;
        }
        case NotifierConditions::NewMissions: return MissionManager::NewMissions();
        case NotifierConditions::ChestComplete: return MasterManager::RewardsManager().GetTimeRemaining(chest) == 0;
        case NotifierConditions::FreeCoinsReady: return MasterManager::StoreInfo().HasAdToWatch();
        case NotifierConditions::IdleFull: return MasterManager::RewardsManager().IdleChestAtCapacity();
    }
    return false;
}
