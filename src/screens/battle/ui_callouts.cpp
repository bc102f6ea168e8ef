/*
 * Decides which shortcuts appear after a round and carries the player to the chosen menu screen.
 * The items are refreshed on the first frame and before the panel is enabled. Each tap ends in
 * AreaSwitch, which closes the round, enters the menu view, sets the back history, sets up the
 * area and lights the tab, in that order.
 */
#include "screens/battle/ui_callouts.h"

#include "army/areas/area_manager.h"
#include "army/levels/challenges_container.h"
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "economy/missions/mission_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/scene/node.h"
#include "screens/battle/leaving_battle.h"
#include "ui/guidance/ftue_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/callout_item.h"

namespace {

void Show(const CalloutItem& item, bool shown, bool full) {
    item.GetNode().SetActive(shown);
    item.Initialise(full);
}

}  // namespace

void UI_Callouts::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::Callouts, this, [this] { WhenEnabled(); });
    WhenEnabled();
}

void UI_Callouts::WhenEnabled() const {
    // No shortcut may lead past a lesson of the menu, or past the warp.
    const bool guided = MasterManager::LevelManager().CurrentCampaignLevelIndex() <= FTUEManager::chestFTUELevelIndex;
    strip->SetActive(!guided && !LeavingBattle::MustWarpHome());

    const RewardsManager& rewards = MasterManager::RewardsManager();
    Show(*idleChestContainer, true, rewards.IdleChestAtCapacity());
    // A chest item shows from the first chest held but is full only when no time remains: two
    // chests with 30 left are shown, not full.
    Show(*epicChestContainer, rewards.NumberOfEpicChests() > 0, rewards.GetTimeRemaining(ChestTypes::EpicChest) == 0);
    Show(*basicChestContainer, rewards.NumberOfBasicChests() > 0,
         rewards.GetTimeRemaining(ChestTypes::BasicChest) == 0);
    // These two appear only when something is waiting, so they have no empty state to show.
    Show(*missionsContainer, MasterManager::MissionManager().HasCompletedUnclaimedMissions(), true);
    Show(*challengesContainer, MasterManager::ChallengesContainer().ExistsUnviewedContainer(), true);
}

bool UI_Callouts::AreaSwitch(PanelID panel, UI_Nav::NavIndexes tab) {
    // Must come before EndRound, which disables Callouts: a later tap then stops here and does not
    // end the round again.
    if (!PanelManager::IsPanelEnabled(PanelID::Callouts)) return false;
    LeavingBattle::EndRound(nullptr);
    LeavingBattle::EnterMenuView();
    // The back key leads home from there, and not to the battle that is over.
    PanelManager::CreateNavHistoryFromPanel(PanelID::MainMenu);
    MasterManager::AreaManager().SetupArea(panel, false, true);
    // Without `true`, the bar would go back to its starting tab when it next opens.
    MasterManager::UIManager().nav->PressNavIcon(tab, true);
    return true;
}

void UI_Callouts::GoToIdle() {
    if (AreaSwitch(PanelID::MainMenu, UI_Nav::NavIndexes::Home)) PanelManager::EnablePanel(PanelID::IdleRewards);
}
