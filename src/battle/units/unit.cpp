/*
 * Carries a body through its life. OnCreate builds the parts, InitialiseAnimal ties it to its
 * container and catalogue data, ResetAnimal readies stats and body, and Activate and Deactivate
 * switch it on and off. Stats flow from the unit's own copy into the live health, damage and
 * speeds, and for the enemy side several multipliers are laid on top.
 */
#include "battle/units/unit.h"

#include "army/catalogue/animals_container.h"
#include "army/groups/unit_mesh_container.h"
#include "army/groups/unit_prefab_container.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/fight_area.h"
#include "battle/units/unit_fx_controller.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "core/variables.h"
#include "engine/animation/animator.h"
#include "engine/collision/collider.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/scene/motion_smoother.h"
#include "engine/scene/random.h"
#include "services/remote/ab_testing_manager.h"

namespace {

// Shots ignore how tall their target is, so every body is a pillar that the highest of them still hits.
constexpr float pillarHeight = 3.0f;

// Factors for one enemy, applied on top of those of its level.
struct Multipliers {
    float health;
    float damage;
};

Multipliers TestGroupMultipliers(bool isBoss) {
    using AB = ABTestingManager;
    if (!isBoss) return {AB::RegularEnemyHealthMultiplier(), AB::RegularEnemyDamageOutputMultiplier()};
    if (!Global::HasPurchasedAnything())
        return {AB::BossEnemyHealthMultiplier(), AB::BossEnemyDamageOutputMultiplier()};
    // With a limit of 3, a purchaser with 0 to 2 boss wins gets the initial pair, and from 3 wins
    // on the lasting one.
    if (MasterManager::SaveManager().GetInt(SavedInts::BossesDefeatedPostPurchase) <
        AB::PurchaserBossWinsForInitialMultipliers()) {
        return {AB::InitialPurchaserBossHealthMultiplier(), AB::InitialPurchaserBossDamageOutputMultiplier()};
    }
    return {AB::PurchaserBossHealthMultiplier(), AB::PurchaserBossDamageOutputMultiplier()};
}

}  // namespace

// The stats are a copy, so Bossify can overwrite them without changing the kind for other units.
Unit::Unit(const UnitKind& kind) : kind(kind), stats(kind.stats) {}

void Unit::OnCreate() {
    Node& node = GetNode();
    node.tag = "Animal";
    node.Add<MotionSmoother>();

    agent = node.Add<NavAgent>();
    agent->SetEnabled(false);
    agent->radius = kind.radius;
    agent->turnSpeed = kind.lookSpeed;

    const float width = 2.0f * kind.radius;
    // The round ends come on top of the pillar: a radius of 0.5 gives a height of 4 centred at
    // 1.5, so the straight part runs from 0 to 3.
    collisionCollider = node.Add<Collider>(Shape::Kind::Capsule, Vec3(width, pillarHeight + width, width),
                                           Axis::up * (0.5f * pillarHeight));
    collisionCollider->SetEnabled(false);

    designContainer = node.AddChild("Design");
    fxController = designContainer->AddChild("Effects").Add<UnitFXController>();
    fxController->SetPositions(kind);
    statModifier.Init(fxController);
}

void Unit::OnDisable() { PutAwayEffects(); }

void Unit::InitialiseAnimal(int id, UnitPrefabContainer& container) {
    const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
    blendIndex = catalogue.GetAnimalBlendIndex(id);
    rankPerkUnlockedAt = catalogue.GetPerkUnlockRank(id);
    weightClass = catalogue.GetWeightClass(id);
    animalType = catalogue.GetAnimalType(id);

    prefabContainer = container;
    SetRank(0);
    extents = collisionCollider->WorldShape().Extents();
    // The agent's radius is unscaled: 0.5 in a container scaled by 2 makes 1.
    animalRadius = agent->radius * container.GetNode().LocalScale().z;
    if (container.IsBoss()) Bossify();
}

// A boss is the same at every rank; its level's multipliers make it what it is.
void Unit::Bossify() {
    stats.baseDamages.fill(Global::bossBaseDamage);
    stats.baseHealths.fill(Global::bossBaseHealth);
    stats.baseAttackSpeeds.fill(Global::bossBaseAttackSpeed);
    stats.baseMoveSpeeds.fill(Global::bossBaseMoveSpeed);
    // Initialising a boss again refills its stats but must not add a second obstacle.
    if (navMeshObstacle) return;
    navMeshObstacle = GetNode().Add<NavObstacle>(agent->radius);
    navMeshObstacle->SetEnabled(false);
}

void Unit::ResetAnimal(bool onPlayerSide, UnitBehaviour behaviour) {
    statModifier.ResetTimers();
    statModifier.ResetPFX();
    unitBehaviour = behaviour;
    isPlayer = onPlayerSide;
    // The model is loaded again only if the rank has changed since the last load.
    if (loadedMeshRank != Rank()) SetRank(Rank());

    // Has to come before ResetBody, which hands the new moveSpeed to the agent.
    ResetStats();
    ResetBody();

    PutAwayEffects();
    fxController->SetRarity(MasterManager::AnimalsContainer().GetAnimalRarity(prefabContainer->ID()));
    fxController->SetFXType(AnimalPFX::Death,
                            isPlayer ? kind.effects.at(ToInt(AnimalPFX::Death)).pfx : kind.enemyDeathEffect);
}

void Unit::ResetStats() {
    maxHealth = GetMaxHealth();
    damage = GetAttack();
    if (!isPlayer) ApplyEnemyMultipliers();
    // Set after the enemy multipliers, so that an enemy too starts at full health.
    health = maxHealth;

    attackSpeed = GetAttackSpeed();
    if (!IsBoss()) {
        const std::vector<float>& variance = Variables::GetFloats(Variables::attackSpeedVariance);
        // A period of 1.5 with a variance from -0.1 to 0.1 ends between 1.4 and 1.6, so equal
        // units drift out of step. Bosses keep their exact period.
        attackSpeed += Random::Range(variance.at(0), variance.at(1));
    }
    attackTimer = attackSpeed;
    moveSpeed = GetMoveSpeed();
    canAttackAnyFacing = kind.canAttackAnyFacing;
    poisonTimer = 0.0f;
}

void Unit::ApplyEnemyMultipliers() {
    // Damage of 100 with a dampener of 0.2 becomes 80; a level factor of 1.5 makes it 120, and a
    // test factor of 1.1 makes it 132.
    uneditedDamage = damage * (1.0f - kind.enemyStatDampener);
    // The menu check comes first, so FightArea is not asked for menu animals.
    const bool inCampaign = !IsMenuAnimal() && !FightArea::Instance()->IsChallengeLevel();
    if (inCampaign) {
        const LevelPtr level = MasterManager::LevelManager().GetCurrentCampaignLevel();
        maxHealth *= level->HealthMultiplier();
        uneditedDamage *= level->DamageMultiplier();
    }

    const Multipliers test = TestGroupMultipliers(IsBoss());
    maxHealth *= test.health;
    uneditedDamage *= test.damage;
    damage = uneditedDamage;
    if (inCampaign && !IsBoss()) UpdateDamage();
}

// Starts from uneditedDamage each time, so repeated calls do not compound: 132 at a multiplier of
// 0.5 gives 66, however often it runs. It needs ApplyEnemyMultipliers to have set that value.
void Unit::UpdateDamage() { damage = uneditedDamage * MasterManager::BattleManager().CurrentNerfMultiplier(); }

void Unit::ResetBody() {
    active = false;
    dead = false;
    targetable = true;
    moveSpeedSamples = {};
    averageSpeed = 0.0f;

    GetNode().layer = Global::DefaultLayer;
    GetNode().SetLocalRotation({});
    designContainer->SetLocalPosition({});
    designContainer->SetLocalRotation({});
    collisionCollider->SetEnabled(false);

    pauseNavMeshRoutine.Stop();
    // Null unless Bossify has added one.
    if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
    agent->SetEnabled(false);
    agent->speed = moveSpeed;
    agent->stopped = false;
    agent->drivesPosition = agent->drivesRotation = true;

    // Without a model the stats, agent and collider have still been reset.
    if (!meshContainer) return;
    meshContainer->Init(isPlayer, Rank());
    // A boss is drawn so large that at its full height it would leave the picture.
    meshContainer->SetAltitude(IsPreviewAnimal() ? 0.0f : IsBoss() ? 0.5f * kind.altitude : kind.altitude);
}

void Unit::Activate() {
    SetTargetAnimal(nullptr);
    active = true;
    agent->SetEnabled(true);
    PauseNavMeshAgent(false);

    // Also for a body that its last battle left moving.
    LeaveState();
    // LeaveState works on the old state and EnterState on the new one, so the change belongs
    // between them.
    currentState = AnimalStates::Moving;
    EnterState();

    collisionCollider->SetEnabled(true);
    GetNode().layer = isPlayer ? Global::PlayerLayer : Global::EnemyLayer;
    prefabContainer->DisableGridCollider();
    animalAnimator->SetBool("Active", true);
}

void Unit::Deactivate() {
    // A body that is already inactive is left as it is.
    if (!active) return;
    active = false;
    agent->SetEnabled(false);
    useSpecialRoutine.Stop();
    fxController->ToggleFX(AnimalPFX::Walk, false);
    animalAnimator->SetBool("Active", false);
    animalAnimator->SetFloat("Speed", 0.0f);
    SetCharging(false);
}

void Unit::SetPaused(bool paused) {
    // Only the default behaviour can be paused this way, and a call that asks for the present
    // state does nothing: an active body returns here when paused is false.
    if (unitBehaviour != UnitBehaviour::Default || active != paused) return;
    active = !paused;
    agent->SetEnabled(!paused);
}

// Unlike SetPaused, this freezes the animation, leaves the agent alone and applies to any
// behaviour.
void Unit::Pause(bool paused) {
    active = !paused;
    animalAnimator->SetEnabled(!paused);
}

// Goes through the agent, which drives the node's position.
void Unit::ChangePosition(Vec3 position) { agent->Warp(position); }

Vec3 Unit::Position() const { return GetNode().Position(); }
// Rank and IsBoss ask the container each time, so they need InitialiseAnimal to have run, and a
// change of rank there shows at once.
int Unit::Rank() const { return prefabContainer->Rank(); }
bool Unit::IsBoss() const { return prefabContainer->IsBoss(); }
