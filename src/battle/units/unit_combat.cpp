/*
 * Carries a blow from the attack timer to the death it may cause, and runs the timing of specials.
 * AttackUpdate only starts the animation; Attack, called at that animation's event, strikes
 * through the target's virtual Damage, and DamageFinalHit takes the health and calls Die. Die
 * removes the body from the battle manager's current animals, which is why code that strikes
 * several bodies walks a copy of the list. The dead flag lets a death happen once and ends the
 * repeating special.
 */
#include "army/groups/unit_prefab_container.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/units/unit.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/variables.h"
#include "economy/missions/mission_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/scene/random.h"
#include "screens/diorama/menu_diorama.h"
#include "services/remote/ab_testing_manager.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/flyouts/flyout_manager.h"

namespace {

constexpr int actionLayer = 1;
// Every cry in a big battle would be a din.
constexpr int mostEnemiesForDeathCries = 5;
constexpr std::array deathCryByWeight{"SFX_EnemyDeath1", "SFX_EnemyDeath2", "SFX_EnemyDeath3"};

bool IsPlacedAsBoss(const UnitPrefabContainer& group) { return group.Placement() && group.Placement()->isBoss; }

int Scaled(int coins, float factor) { return TruncToInt(static_cast<float>(coins) * factor); }

}  // namespace

void Unit::AttackUpdate() {
    if (attackTimer > 0.0f) return;
    if (IsTargetOutOfReach()) return SetCurrentState(AnimalStates::Moving);
    if (!facingTarget && !canAttackAnyFacing) return;
    // While the last swing still holds the Attack state, no new one is triggered. The timer stays
    // spent meanwhile, so the next swing starts on the first update after that.
    if (animalAnimator->CurrentState(actionLayer) == "Attack" && !animalAnimator->InTransition(actionLayer)) return;
    StartAttack();
    attackTimer = GetModifiedAttackSpeed();
}

void Unit::StartAttack() { animalAnimator->SetTrigger("Attack"); }

void Unit::Attack() {
    if (!IsMenuAnimal() || MenuDiorama::ShouldPlayDioramaAudio()) {
        Audio::Play(IsBoss() ? std::string_view("SFX_BossMelee") : kind.sounds.attackAudio);
    }
    // The target can go between the start of the swing and this event; the swing is then heard but
    // hits nothing.
    if (!targetAnimal) return;
    targetAnimal->Damage(GetModifiedAttackDamage(), this);
    PlayAttackPFX();
}

void Unit::Damage(float amount, Ref<Unit> aggressor, UnitTypes damageType) {
    DamageFinalHit(amount, aggressor, damageType);
}

void Unit::DelayDamage(float amount, Ref<Unit> aggressor, UnitTypes damageType, float delay) {
    // Goes through Damage rather than DamageFinalHit, so a kind dodges or answers by its condition
    // when the delay ends, not when the blow was sent.
    if (GetNode().IsActiveInHierarchy()) After(delay, [=, this] { Damage(amount, aggressor, damageType); });
}

bool Unit::DamageFinalHit(float amount, Ref<Unit> aggressor, UnitTypes) {
    if (dead || IsSpared()) return false;
    health -= amount;
    if (!IsMenuAnimal() && IsPlacedAsBoss(*prefabContainer)) prefabContainer->UpdateBossHealth();
    if (health <= 0.0f) {
        Die();
        return true;
    }
    // Only a body on its way turns on a melee aggressor; one already attacking keeps its target.
    // Poison passes no aggressor, so it never turns anyone.
    if (currentState == AnimalStates::Moving && aggressor && aggressor->animalType == UnitTypes::Meelee)
        SetTargetAnimal(aggressor);
    return false;
}

bool Unit::IsSpared() const {
    // While a special runs, a blow on either side is dropped whole, not saved up for later.
    if (IsUsingSpecial()) return true;
    if (!isPlayer) return false;
    // The guided levels cannot be lost.
    return IsMenuAnimal() || (Count(Friends()) == 1 &&
                              MasterManager::LevelManager().CurrentCampaignLevelIndex() < Global::PostFTUELevelId);
}

void Unit::Die() {
    if (dead) return;
    if (!IsMenuAnimal()) MasterManager::BattleManager().RemoveFromCurrentAnimals(this, isPlayer, true);
    health = 0.0f;
    dead = true;

    PlayDeathSounds();
    if (!isPlayer && !IsMenuAnimal()) PayForKill();
    prefabContainer->CheckToDisable();
    PlayDeathPFX();

    if (!IsMenuAnimal()) {
        Audio::Play("SFX_Death");
        // Comes after the death effect and the coin flyout, which still need the body's pivots and
        // node.
        GetNode().SetActive(false);
    } else if (const Ref<MenuDiorama> diorama = MenuDiorama::ActiveInstance()) {
        diorama->ShowCoinFX(Position());
        diorama->OnEnemyDie();
        diorama->UpdateTargets();
    }
}

void Unit::PlayDeathSounds() const {
    const std::string_view cry = deathCryByWeight.at(ToInt(weightClass));
    if (isPlayer) {
        Audio::Play("SFX_FriendlyDeath");
    } else if (!IsMenuAnimal()) {
        // Friends are the dying enemy's own side, so cries are heard only once few enemies remain.
        if (Count(Friends()) <= mostEnemiesForDeathCries) Audio::Play(cry);
    } else if (MenuDiorama::ShouldPlayDioramaAudio()) {
        Audio::Play(cry);
        if (!MasterManager::RewardsManager().IdleChestAtCapacity()) Audio::Play("UI_MMChestFillAnim");
    }
}

void Unit::PayForKill() const {
    // Coins are cut to whole numbers after each factor, so the order matters: 5 coins at 1.5 give
    // 7, and 7 at 1.5 give 10, where a single cut of 11.25 would leave 11.
    const int bounty =
        IsBoss() ? RemoteSettingsManager::GetInt("BossCoinReward")
                 : Scaled(kind.baseCurrencyReward, Variables::GetFloat(Variables::coinRewardMultiplier, Rank() - 1));
    if (const int coins = Scaled(bounty, ABTestingManager::BattleCoinRewardMultiplier()); coins > 0) {
        const Ref<FlyoutManager> flyouts = FlyoutManager::Instance();
        if (flyouts && flyouts->GetNode().IsActiveInHierarchy())
            flyouts->ShowCurrencyFlyout(GetNode(), Currency::Coins, coins);
        // A boss has paid already, section by section of its health.
        if (!IsPlacedAsBoss(*prefabContainer))
            MasterManager::InventoryManager().AddToRewardsThisRound(coins, Currency::Coins, true);
    }

    // Missions count the kill even when the coins came to nothing.
    MissionManager& missions = MasterManager::MissionManager();
    missions.AddToMissionProgress(Missions::KillAnimals, 1, false);
    if (missions.CurrentTarget() == kind.animal) missions.AddToMissionProgress(Missions::KillSpecificAnimals, 1, false);
}

// A player's body may use its perk at every rank; an enemy must have reached rankPerkUnlockedAt.
// If that is 3, an enemy of rank 2 may not.
bool Unit::CanUsePerk() const { return !IsBoss() && !IsMenuAnimal() && (isPlayer || Rank() >= rankPerkUnlockedAt); }

bool Unit::RollForPerk(float chance, Limit limit) const {
    if (!CanUsePerk()) return false;
    const float roll = Random::Value();
    // The limit matters at the edges: a roll of exactly 0 against a chance of 0 succeeds when
    // Included and fails when Excluded.
    return limit == Limit::Included ? roll <= ModifiedChanceForPerk(chance) : roll < ModifiedChanceForPerk(chance);
}

void Unit::UseSpecial() {
    MasterManager::MissionManager().AddToMissionProgress(Missions::TriggerPerks, 1, false);
    if (kind.movesDuringSpecial) PauseNavMeshAgent(false);
}

void Unit::StartUseSpecialRepeating(float interval) {
    // Without this stop, a second call would leave two loops firing specials side by side.
    useSpecialRoutine.Stop();
    useSpecialRoutine = StartRoutine(UseSpecialRepeating(interval));
}

Routine Unit::UseSpecialRepeating(float interval) {
    while (!dead) {
        // The wait comes first, so the first special fires one interval after the start.
        co_await Seconds(interval);
        UseSpecial();
    }
}
