/*
 * Decides who has won and carries out what follows. EndBattle picks the winner, and Win or Lose
 * settles rewards, analytics, progress and the nerf at once. EORWait then lets the winners
 * celebrate before it lowers battleInProgress and opens the panel. GiveUp and InstantWin bring the
 * end about by felling units, and the nerf methods keep currentNerf and its saved copy in step.
 */
#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/groups/animal_pool.h"
#include "army/inventory_manager.h"
#include "army/levels/challenges_container.h"
#include "battle/battle_manager.h"
#include "battle/battle_report.h"
#include "battle/field/battlefield_camera.h"
#include "battle/field/fight_area.h"
#include "battle/units/unit.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "economy/missions/mission_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "services/adverts/ad_manager.h"
#include "services/device/leaderboard_achievement_manager.h"
#include "services/remote/ab_testing_manager.h"
#include "ui/flyouts/flyout_manager.h"
#include "ui/input/input_manager.h"
#include "ui/panels/panel_manager.h"

namespace {

// When the developer menu guesses a winner, the enemy's health counts for this much.
constexpr double enemyHealthWeight = 0.7;
constexpr float overwhelmingDamage = 1e15f;

// A copy, so units may drop out of the live list while the caller fells them.
BattleManager::Army LastToFirst(const BattleManager::Army& army) { return {army.rbegin(), army.rend()}; }

// 150 of 600 gives 25. A side that started with no health gives 0 instead of a division by zero.
float Percent(float part, float whole) { return whole > 0.0f ? part / whole * Global::hundredPercent : 0.0f; }

void OpenEndOfRoundPanel(bool win, bool bossWin) {
    PanelManager::EnablePanel(bossWin ? PanelID::EOR_WinBoss : win ? PanelID::EOR_Win : PanelID::EOR_Lose);
    if (bossWin) return;  // That panel has a fanfare of its own.
    Audio::Play("MUSIC_EOR");
    Audio::Play(win ? "SFX_WinPanel" : "SFX_LosePanel");
}

}  // namespace

// The missions are saved even when the call is then ignored. A surrender outranks winType, and
// without either an empty enemy list means a win, also when the player's last unit fell in the
// same moment.
void BattleManager::EndBattle(bool surrender, InstantWinType winType) {
    MasterManager::MissionManager().Save();
    if (!battleInProgress || eor || surrendering) return;

    const LevelPtr level = FightArea::Instance()->CurrentLevel();
    const bool decided = winType != InstantWinType::CALCULATE_WINNER;
    const bool win = !surrender && (decided ? winType == InstantWinType::PLAYER_WIN : enemy.units.empty());
    // Has to come before EORWait, which reads lastLevelCompleted to tell a boss win.
    win ? Win(level) : Lose(*level, surrender);

    eor = StartRoutine(EORWait(win));
    FlyoutManager::Instance()->DisableAllFlyouts();
    MasterManager::InputManager().ChangeState(InputStates::EOR);
    AnimalPool::Instance()->CullExtraPooledAnimals();
}

void BattleManager::GiveUp() {
    if (!battleInProgress || eor) return;
    // A dying unit's special may take friends or the last enemy with it. That must not end the battle as a win.
    surrendering = true;
    for (const auto& unit : LastToFirst(player.units)) {
        // A friend's special may have killed this one since the copy was made.
        if (!unit->Dead()) unit->DieImmedietly();
    }
    surrendering = false;
    EndBattle(true);
}

void BattleManager::InstantWin(InstantWinType type) {
    if (!battleInProgress) StartBattle();
    if (type == InstantWinType::CALCULATE_WINNER) {
        const float playerHealth = GetTotalHealth(player.units);
        const float enemyHealth = GetTotalHealth(enemy.units);
        // With 1000 enemy health against 650 the enemy wins, as 700 is more than 650; against 800
        // the player does. A tie goes to the enemy.
        const double reduced = static_cast<double>(enemyHealth) * enemyHealthWeight;
        type = reduced >= static_cast<double>(playerHealth) ? InstantWinType::ENEMY_WIN : InstantWinType::PLAYER_WIN;
        Log::Info("Win = {}. PlayerHP = {}, EnemyHP = {} reduced {}", type, playerHealth, enemyHealth, reduced);
    }
    // Strikes the losing side: ViewEnemies(true) is the enemy's list, ViewEnemies(false) the
    // player's. EndBattle is not called here; the battle ends as it does after any last death.
    for (const auto& unit : LastToFirst(ViewEnemies(type == InstantWinType::PLAYER_WIN))) {
        unit->Damage(overwhelmingDamage, nullptr, UnitTypes::Meelee);
    }
}

void BattleManager::Win(const LevelPtr& level) {
    lastLevelCompleted = level;
    // The rewards come first because the report reads this round's coins from the wallet.
    GiveRewardsForLevel(level, true);
    BattleReport::Won(*level, Percent(GetTotalHealth(player.units), player.startingHealth));
    // Sent before MoveOnFrom, so the score is the index of the level just won.
    MasterManager::LeaderboardAchivementManager().ReportLeaderboardScore(
        MasterManager::LevelManager().CurrentCampaignLevelIndex());
    MoveOnFrom(*level);
    MasterManager::MissionManager().AddToMissionProgress(Missions::BattleVictories, 1, true);

    if (Global::HasPurchasedAnything() && level->hasBoss) {
        SaveManager& save = MasterManager::SaveManager();
        save.SetInt(SavedInts::BossesDefeatedPostPurchase,
                    SaturatingAdd(save.GetInt(SavedInts::BossesDefeatedPostPurchase), 1));
    }
}

// A campaign win also clears the nerf, so the next level starts at full damage. A challenge moves
// only its own track and leaves the nerf alone.
void BattleManager::MoveOnFrom(const Level& level) {
    if (level.challengeLevel == ChallengeLevel::None) {
        MasterManager::LevelManager().MoveToNextCampaignLevel();
        ClearNerf();
    } else if (const auto track = MasterManager::ChallengesContainer().GetChallengeInfo(level.challengeLevel)) {
        track->MoveToNextLevel();
    }
}

void BattleManager::Lose(const Level& level, bool surrender) {
    BattleReport::Lost(level, Percent(GetTotalHealth(enemy.units), enemy.startingHealth));
    // Without a level, EORWait sees no boss win and GiveRewards has nothing to grant.
    lastLevelCompleted = nullptr;
    // Giving up earns no nerf, and neither does losing a challenge.
    if (level.challengeLevel == ChallengeLevel::None && !surrender) AddToNerf(DamageNerfType::Loss);
}

Routine BattleManager::EORWait(bool win) {
    const bool bossWin = lastLevelCompleted && lastLevelCompleted->hasBoss;
    // The camera gets half of the delay: 2 of 4 seconds.
    BattlefieldCamera::Instance()->SetEorPosition(!win, settings.eorDelay * 0.5f);
    PanelManager::DisablePanel(PanelID::HUD);
    TriggerAnimalCelebrate(SideOf(win).units);

    Audio::Stop("MUSIC_Battle");
    Audio::Stop("MUSIC_MiniBoss");
    if (bossWin) Audio::Play("UI_BossWin");
    Audio::Play(win ? "SFX_WinDance" : "SFX_LoseDance");
    Audio::Stop("Perk_CavemanLoop");
    co_await Seconds(settings.eorDelay);

    if (!ABTestingManager::ShowInterstitialPostEor()) MasterManager::AdManager().ShowInterstitial("eor");
    // Lowered only after the wait, so the units are still updated while they celebrate.
    battleInProgress = false;
    OpenEndOfRoundPanel(win, bossWin);
}

void BattleManager::TriggerAnimalCelebrate(const Army& winners) {
    for (const auto& unit : LastToFirst(winners)) {
        unit->TriggerCelebration();
        unit->Deactivate();
    }
}

void BattleManager::GiveRewardsForLevel(int levelId, bool showRewards) {
    GiveRewardsForLevel(MasterManager::LevelManager().GetLevelByLevelId(levelId), showRewards);
}

void BattleManager::GiveRewardsForLevel(const LevelPtr& level, bool showRewards) {
    // GiveRewards passes lastLevelCompleted, which is null after a loss.
    if (!level) {
        Log::Error("GiveRewardsForLevel: Provided _level is null. Cannot grant rewards.");
        return;
    }
    if (level->unlocksAnimal) {
        const int id = MasterManager::AnimalsContainer().GetIDFromEnum(level->animalUnlockable);
        MasterManager::ArmyManager().UnlockAnimal(id);
        MasterManager::RewardsManager().UnlockAnimal(id);
        MasterManager::RewardsManager().ClearCardsBoughtSinceLastUnlock();
    }

    InventoryManager& wallet = MasterManager::InventoryManager();
    wallet.AddToRewardsThisRound(level->ActualBaseCoinReward(), Currency::Coins, showRewards);
    // The list is indexed by currency, so it needs an entry for each value of the enum. Coins
    // found in it come on top of the base reward.
    const CurrencyAmounts currencies = level->CurrencyRewards();
    for (const Currency currency : EnumValues<Currency>())
        wallet.AddToRewardsThisRound(currencies[ToInt(currency)], currency, showRewards);
    for (const ChestTypes chest : EnumValues<ChestTypes>())
        wallet.AddToChests(level->chestRewards[ToInt(chest)], chest);
}

// Each step lowers currentNerf down to the maximum: at -25 with a step of 10 and a maximum of 30
// it stops at -30. A maximum of 0 turns the nerf off. Moving counts once until ClearNerf.
void BattleManager::AddToNerf(DamageNerfType type) {
    const bool moving = type == DamageNerfType::Moving;
    if (settings.maximumDamageNerf == 0.0f || (moving && movingNerfClaimed)) return;

    SaveManager& save = MasterManager::SaveManager();
    const float step = moving ? settings.damageNerfForMoving : settings.damageNerfForLosing;
    currentNerf = Clamp(currentNerf - step, -settings.maximumDamageNerf, 0.0f);
    if (moving) {
        // Needs the new currentNerf to be set already. The enemies are on the field when the
        // player moves, so they are told at once.
        UpdateEnemyAnimalDamage();
        movingNerfClaimed = true;
        save.SetInt(SavedInts::MovingNerfClaimed, 1);
    }
    save.SetInt(SavedInts::CurrentDamageNerf, static_cast<int>(currentNerf));
    Log::Info("Current Damage Nerf {}%", currentNerf);
}

// A nerf of -20 gives 0.8. Outside the test group the nerf is still counted and saved, but has no
// effect on the multiplier.
float BattleManager::CurrentNerfMultiplier() const {
    return ABTestingManager::NerfEnemyDamageWhenLose() ? (Global::hundredPercent + currentNerf) / Global::hundredPercent
                                                       : 1.0f;
}

void BattleManager::UpdateEnemyAnimalDamage() {
    for (const auto& unit : enemy.units) unit->UpdateDamage();
}

void BattleManager::ResetNerfs() {
    ClearNerf();
    UpdateEnemyAnimalDamage();
}

// Resets the fields and the save together. Enemies already on the field are refreshed only by
// ResetNerfs.
void BattleManager::ClearNerf() {
    currentNerf = 0.0f;
    movingNerfClaimed = false;
    MasterManager::SaveManager().SetInt(SavedInts::CurrentDamageNerf, 0);
    MasterManager::SaveManager().SetInt(SavedInts::MovingNerfClaimed, 0);
}
