/*
 * Produces the save of an advanced player by running the bookkeeping of the guided levels without
 * their battles. StartAfresh empties the preferences and initialises the managers again, then the
 * loop collects each level's winnings and tries to buy a card until one purchase succeeds. The
 * result is stored at the very end.
 */
#include "devtools/skip_ftue.h"

#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/save/save_manager.h"
#include "core/variables.h"
#include "economy/missions/mission_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "ui/guidance/ftue_manager.h"

namespace {

void StartAfresh() {
    ExtendedPlayerPrefs::DeleteAll();
    // These marks are set after the wipe, which would otherwise delete them.
    for (const char* lesson : {"Has_Seen_Buying_FTUE", "Has_Seen_Merging_FTUE", "Has_Seen_Chest_FTUE"}) {
        ExtendedPlayerPrefs::SetInt(lesson, 1);
    }
    MasterManager::FTUEManager().FTUECutsceneSeen();

    Variables::Init();
    // The order matters: the mission manager loads from the save manager, and drawing a hunting
    // mission asks the level manager and the animals container for a target, so it comes after all
    // three.
    MasterManager::SaveManager().Initialise();
    MasterManager::BattleManager().Initialise();
    MasterManager::LevelManager().Initialise();
    MasterManager::AnimalsContainer().Initialise();
    MasterManager::ArmyManager().Initialise();
    MasterManager::InventoryManager().Initialise();
    MasterManager::RewardsManager().Initialise();
    MasterManager::MissionManager().Initialise();
    // The save manager has just read the wiped save, in which the cutscene is not yet seen.
    MasterManager::FTUEManager().FTUECutsceneSeen();
}

bool TryBuyCard() {
    InventoryManager& wallet = MasterManager::InventoryManager();
    RewardsManager& rewards = MasterManager::RewardsManager();
    // With too few coins nothing is changed, and the caller can try again later.
    if (!wallet.HasEnoughCurrency(rewards.CurrentCostForCard(), Currency::Coins, false)) return false;
    wallet.RemoveFromCurrencies(rewards.CurrentCostForCard(), Currency::Coins);
    MasterManager::ArmyManager().AddToArmy(rewards.BuyCard(), 1, true, false);
    return true;
}

void CollectWinnings(const LevelPtr& level) {
    InventoryManager& wallet = MasterManager::InventoryManager();
    MasterManager::BattleManager().GiveRewardsForLevel(level, false);
    wallet.AddToRewardsThisRound(RewardsManager::CalculateTotalCoinRewardForEnemyTeamKills(*level), Currency::Coins,
                                 false);
    wallet.EndRound(level);
}

}  // namespace

void Global::SkipFTUE() {
    StartAfresh();

    LevelManager& levels = MasterManager::LevelManager();
    bool boughtCard = false;
    for (int index = 0; index < PostFTUELevelId; ++index) {
        levels.SetCurrentLevelIndex(index);
        // Once a card is bought, the short circuit stops further purchases. The attempt comes
        // before the level's own winnings, so the coins of level 0 can first be spent at level 1.
        boughtCard = boughtCard || TryBuyCard();
        CollectWinnings(levels.GetCurrentCampaignLevel());
    }
    // The loop stops with the last guided level selected: if PostFTUELevelId were 5, it would have
    // set 0 to 4, and this line moves on to 5.
    levels.SetCurrentLevelIndex(PostFTUELevelId);
    MasterManager::SaveManager().SetInt(SavedInts::AnimalUnlockFrontingID, -1);
    MasterManager::SaveManager().SaveToPlayerPrefs();
}
