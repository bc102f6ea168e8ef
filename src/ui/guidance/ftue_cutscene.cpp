/*
 * Plays the opening cutscene as a chain of states, where entering a state runs its step. Battle
 * locks the input, Falling clears the battlefield and starts the warp, and the end of the warp
 * leads to BattleTransition, which sets up the first level. EndFTUECutscene closes the chain,
 * brings the panels back and releases the input.
 */
#include "army/areas/area_manager.h"
#include "army/army_manager.h"
#include "army/groups/animal_pool.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/battlefield_camera.h"
#include "battle/field/fight_area.h"
#include "battle/projectiles/projectile_pool.h"
#include "battle/projectiles/toxic_cloud.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "ui/guidance/ftue_manager.h"
#include "ui/input/input_manager.h"
#include "ui/panels/panel_manager.h"

namespace {

// The cloud that ends the scripted battle: nothing survives it.
constexpr float cloudDamagePerSecond = 10000.0f;
// At 10000 a second, half a second comes to 5000 damage for a target that stays in range.
constexpr float cloudSeconds = 0.5f;
constexpr float cloudRange = 2.0f;

}  // namespace

void FTUEManager::SetCutsceneState(FtueCutsceneState newState) {
    // Stored before the step runs, so code called from the step already sees the new state.
    cutsceneState = newState;
    switch (newState) {
        case FtueCutsceneState::None: return;
        // No later state lifts this lock; EndFTUECutscene does.
        case FtueCutsceneState::Battle: return MasterManager::InputManager().SetInputLocked(true);
        case FtueCutsceneState::Falling: return FallThroughTime();
        case FtueCutsceneState::BattleTransition: return ArriveAtFirstLevel();
    }
}

void FTUEManager::FallThroughTime() {
    Audio::Stop(audioBattleStart);
    Audio::Stop("MUSIC_MiniBoss");
    Audio::Play(audioFallingCutscene);

    // Ends the round and empties the field of armies, animals and projectiles before the warp
    // begins.
    MasterManager::InventoryManager().EndRound();
    MasterManager::BattleManager().EraseArmies();
    MasterManager::ArmyManager().ModifyAllAvailable(false);
    AnimalPool::Instance()->DisableAll();
    ProjectilePool::Instance()->DisableAll();

    // This callback is what moves the sequence on; without it the state would stay at Falling.
    MasterManager::AreaManager().PlayWarpCutscene(
        [self = Ref(this)] { self->SetCutsceneState(FtueCutsceneState::BattleTransition); });
    // ArriveAtFirstLevel closes the year counter again, and EndFTUECutscene brings back the set-up
    // and currency panels.
    PanelManager::TransitionMultiple({PanelID::BattlefieldSetUp, PanelID::HUD, PanelID::Currency},
                                     {PanelID::YearCounter});
    Audio::Play("FTUE_Cinematic");
}

void FTUEManager::ArriveAtFirstLevel() const {
    Audio::Play("MUSIC_Sortie");
    Audio::Stop(audioFallingCutscene);

    MasterManager::LevelManager().SetCurrentLevelIndex(firstFTUELevelIndex);
    MasterManager::AreaManager().SwitchArea(MenuAreas::Cutscene_Vortex, MenuAreas::GameArea);
    MasterManager::AreaManager().SetupArea(PanelID::BattlefieldSetUp);
    MasterManager::InputManager().ChangeState(InputStates::BattlefieldSetUp);
    FightArea::Instance()->SetUpFightArea();
    // ChangeState has already stopped the tracking and reset the position for the set-up; both are
    // done again now that the fight area has been set up.
    BattlefieldCamera::Instance()->StopAutoTracking();
    BattlefieldCamera::Instance()->SetToStartPos();
    PanelManager::DisablePanel(PanelID::YearCounter);
}

void FTUEManager::EndFTUECutscene() {
    // Comes first, so IsInFTUECutscene is already false when the panels open.
    FTUECutsceneSeen();
    SetCutsceneState(FtueCutsceneState::None);
    PanelManager::EnableMultiple({PanelID::BattlefieldSetUp, PanelID::Currency});
    MasterManager::InputManager().SetInputLocked(false);
}

void FTUEManager::DropToxicCloud(Vec3 position) const {
    // Without a template the sound is skipped as well.
    if (!ftueToxicCloud) return;
    Node& cloud = Instantiate(World::Current().Root(), "ToxicCloud", ftueToxicCloud);
    cloud.SetPosition(position);
    // The template must add a ToxicCloud to the node, as it is fetched and used here at once.
    cloud.Get<ToxicCloud>()->Initialise(cloudDamagePerSecond, cloudSeconds, cloudRange, ftueToxicCloudFX, false);
    Audio::Play("SFX_FTUE_Poof");
}
