/*
 * Assembles the game scene: the managers on one node, the object pools, the views, the share
 * screen and the interface. BuildManagers gathers the managers in MasterManager, through which
 * other code reaches them, and BuildGameScene then hands the area manager to BuildViews, which
 * fills in its cameras, nodes and scenery. The managers therefore have to come before the views.
 */
#include "app/scenes/game_scenes.h"
#include "army/areas/area_manager.h"
#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/groups/animal_pool.h"
#include "army/groups/food_pool.h"
#include "army/inventory_manager.h"
#include "army/levels/challenges_container.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/effects/fx_master.h"
#include "battle/projectiles/projectile_pool.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "core/scene_markers.h"
#include "economy/missions/mission_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/store_info.h"
#include "engine/base/data.h"
#include "engine/scene/node.h"
#include "screens/collection/unit_preview_manager.h"
#include "screens/setup/set_up_layouts.h"
#include "services/adverts/ad_manager.h"
#include "services/device/leaderboard_achievement_manager.h"
#include "services/device/share_screen_set.h"
#include "ui/guidance/ftue_manager.h"
#include "ui/input/input_manager.h"
#include "ui/ui_manager.h"

namespace {

// Each field is assigned only after its Add has returned. A manager that looks for another through
// MasterManager while it is being constructed can therefore find only those added above it, so
// keep this in mind when moving a line.
MasterManager& BuildManagers(Node& node) {
    auto& master = node.Add<MasterManager>();
    master.saveManager = node.Add<SaveManager>();
    master.animalsContainer = node.Add<AnimalsContainer>();
    master.levelManager = node.Add<LevelManager>();
    master.armyManager = node.Add<ArmyManager>();
    master.inventoryManager = node.Add<InventoryManager>();
    master.challengesContainer = node.Add<ChallengesContainer>();
    master.rewardsManager = node.Add<RewardsManager>();
    master.missionManager = node.Add<MissionManager>();
    master.storeInfo = node.Add<StoreInfo>();
    // Looked up rather than added: the loading scene made it under the services node, which
    // outlives that scene.
    master.adManager = World::Current().Root().FindBelow<AdManager>();
    master.leaderboardAchievementManager = node.Add<LeaderboardAchievementManager>();
    master.menuManager = node.Add<MenuManager>();
    master.iapManager = node.Add<IAPManager>();
    master.uiManager = node.Add<UIManager>();
    master.ftueManager = node.Add<FTUEManager>();
    master.inputManager = node.Add<InputManager>();
    // Needs the input manager that the line above has just stored.
    DressHand(*master.inputManager);
    master.unitPreviewManager = node.AddChild("Previews").Add<UnitPreviewManager>();
    master.battleManager = node.Add<BattleManager>(BattleSettings::Read(Data::Load("battle.json")["flow"]));
    // At this point it has only its era data. Its cameras, fight area and animators stay empty
    // until BuildViews runs, so its Initialise must wait for that.
    master.areaManager = node.Add<AreaManager>(Data::Load("eras.json"));
    return master;
}

void BuildPools(Node& pools) {
    pools.AddChild("Groups").Add<AnimalPool>();
    pools.AddChild("Projectiles").Add<ProjectilePool>();
    pools.AddChild("Effects").Add<FXMaster>();
    pools.AddChild("Food").Add<FoodPool>();
}

}  // namespace

void BuildGameScene(Node& root) {
    const MasterManager& master = BuildManagers(root.AddChild("Master"));
    BuildPools(root.AddChild("Pools"));
    BuildViews(root, *master.areaManager);
    root.AddChild("ShareScreenSet").Add<ShareScreenSet>();
    BuildInterface(root.AddChild("UIContainer"));
}
