#include "economy/missions/screens/ui_mission_notifier.h"

#include "battle/battle_manager.h"
#include "core/master_manager.h"
#include "economy/missions/mission_manager.h"
#include "economy/missions/screens/mission_text.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

void UI_MissionNotifier::QueueProgressDisplay(const Mission& mission) {
    if (mission.notified || Includes(displayQueue, mission.missionID)) return;
    displayQueue.push_back(mission.missionID);
    if (!displayRoutine) displayRoutine = StartRoutine(Display());
}

void UI_MissionNotifier::DisableCurrent() {
    progressGO->SetActive(false);
    completeGO->SetActive(false);
}

Routine UI_MissionNotifier::Display() {
    while (!displayQueue.empty()) {
        if (!MasterManager::BattleManager().BattleInProgress() && !progressGO->IsActive() && !completeGO->IsActive()) {
            // The day may have turned while it waited.
            if (Mission* mission = MasterManager::MissionManager().FindMission(displayQueue.front())) Show(*mission);
            displayQueue.pop_front();
        }
        co_await NextFrame();
    }
}

void UI_MissionNotifier::Show(Mission& mission) {
    if (mission.Complete()) {
        completeGO->SetActive(true);
        DescribeMission(*completeDescription, mission);
        mission.notified = true;
        Audio::Play("UI_MissionComplete");
    } else {
        progressGO->SetActive(true);
        DescribeMission(*progressDescription, mission);
        progressAmount->SetText(fmt::format("{}/{}", mission.progress, mission.goal));
        progressFill->SetValue(ShareDone(mission));
        Audio::Play("UI_MissionProgress");
    }
}
