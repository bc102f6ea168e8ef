/*
 * Ends a finished round and brings back the menu's surroundings in separate steps, so that callers
 * can put a warp or a screen of their own in between. EndRound comes first, then EnterMenuView;
 * LoadNextLevel in UI_EOR uses only the first.
 */
#include "screens/battle/leaving_battle.h"

#include "army/areas/area_manager.h"
#include "army/army_manager.h"
#include "army/groups/animal_pool.h"
#include "army/inventory_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/fight_area.h"
#include "battle/projectiles/projectile_pool.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "services/adverts/ad_manager.h"
#include "ui/input/input_manager.h"
#include "ui/panels/panel_manager.h"

void LeavingBattle::EndRound(const LevelPtr& level) {
    // UI_EOR and UI_Callouts test that their panel is open before they call this, so closing the
    // panels is what ends their turn.
    PanelManager::DisableMultiple({PanelID::EOR_Win, PanelID::EOR_WinBoss, PanelID::EOR_Lose, PanelID::Callouts});
    AdManager::ToggleBanner(false);
    // UI_EOR passes the current level, the shortcuts of UI_Callouts pass null.
    MasterManager::InventoryManager().EndRound(level);
    MasterManager::BattleManager().EraseArmies();
    MasterManager::ArmyManager().ModifyAllAvailable(false);
    AnimalPool::Instance()->DisableAll();
    ProjectilePool::Instance()->DisableAll();

    Audio::Stop("MUSIC_EOR");
    Audio::Stop("MUSIC_EORBossWin");
    Audio::Play("UI_Reward");
}

bool LeavingBattle::MustWarpHome() {
    const LevelPtr& won = MasterManager::BattleManager().LastLevelCompleted();
    // Without a completed level the answer is no, and `won` is tested before its prefab is read.
    return MasterManager::AreaManager().UsingOverride() && won && won->overrideLevelPrefab;
}

void LeavingBattle::EnterMenuView() {
    AreaManager& areas = MasterManager::AreaManager();
    areas.SwitchArea(areas.CurrentMenuArea(), MenuAreas::Menu);
    MasterManager::InputManager().ChangeState(InputStates::MainMenu);
    if (FightArea::Instance()->IsChallengeLevel()) areas.ReturnFromChallengeArea();
    AnimalPool::Instance()->TriggerCull();
    Audio::Play("MUSIC_MainMenu");
}
