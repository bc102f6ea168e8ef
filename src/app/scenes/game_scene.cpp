#include "app/scenes/game_scenes.h"
#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/inventory_manager.h"
#include "army/levels/challenges_container.h"
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "engine/scene/node.h"
#include "ui/guidance/ftue_manager.h"
#include "economy/missions/mission_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/store_info.h"
#include "services/adverts/ad_manager.h"
#include "services/device/leaderboard_achievement_manager.h"
#include "ui/ui_manager.h"

namespace {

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
    master.adManager = World::Current().Root().FindBelow<AdManager>();
    master.leaderboardAchievementManager = node.Add<LeaderboardAchievementManager>();
    master.uiManager = node.Add<UIManager>();
    master.ftueManager = node.Add<FTUEManager>();
    return master;
}

}  // namespace

void BuildGameScene(Node& root) {
    BuildManagers(root.AddChild("Master"));
    BuildInterface(root.AddChild("UIContainer"));
}
