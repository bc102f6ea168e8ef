#include "army/areas/area_manager.h"
#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/groups/animal_pool.h"
#include "army/inventory_manager.h"
#include "army/levels/challenges_container.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/projectiles/projectile_pool.h"
#include "core/game_scene_ahead.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "core/variables.h"
#include "economy/missions/mission_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/store_info.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "screens/bars/ui_currency_panel.h"
#include "ui/flyouts/flyout_manager.h"
#include "ui/guidance/ftue_manager.h"
#include "ui/ui_manager.h"

// The order binds: every manager reads the save, the rewards read the tunables, and the army is checked against the
// catalogue and the campaign's position.
void MasterManager::InitialiseManagers() {
    InitialiseFoundations();
    InitialiseInterface();
    InitialiseProgress();
    InitialiseBattlefield();
    LoadSettings();
    uiManager->currencyPanel->UpdateCurrencyOnScreen();
    PrepareModelsForFirstScreens();
    // In the next frame, which the loading screen still covers: this one, the scene's start, is long enough.
    World::Current().Post(BuildScreensAhead);
    SetInitialized(true);
}

// The shared assets, the save, the tunables and the projectiles.
void MasterManager::InitialiseFoundations() {
    uiCamera = World::Current().FindTagged("UICamera")->Get<Camera>();
    Global::Initialise();
    Register();
    saveManager->Initialise();
    Variables::Init();
    ProjectilePool::Instance()->Initialise();
}

// The flyouts, the guidance and the directory of screens.
void MasterManager::InitialiseInterface() {
    FlyoutManager::Instance()->Initialise();
    ftueManager->Initialise();
    uiManager->Initialise();
}

// The catalogue, the campaign, the army, the wallet, the rewards and the missions.
void MasterManager::InitialiseProgress() {
    animalsContainer->Initialise();
    levelManager->Initialise();
    armyManager->Initialise();
    inventoryManager->Initialise();
    rewardsManager->Initialise();
    missionManager->Initialise();
}

// The battle, the challenges, the store, the unit pool and the eras.
void MasterManager::InitialiseBattlefield() {
    battleManager->Initialise();
    challengesContainer->Initialise();
    storeInfo->Initialise();
    AnimalPool::Instance()->Initialise();
    areaManager->Initialise();
}

void MasterManager::LoadSettings() {
    SetCanPlayAudio(saveManager->GetInt(SavedInts::SoundEnabled, 1) == 1);
    SetCanPlayHaptics(saveManager->GetInt(SavedInts::HapticsEnabled, 1) == 1);
    SetCanPlayMusic(saveManager->GetInt(SavedInts::MusicEnabled, 1) == 1);
    InitialiseSettings();
}
