#pragma once

#include <array>
#include <optional>
#include <vector>

#include "army/catalogue/unit_types.h"
#include "army/catalogue/unit_weights.h"
#include "battle/units/animal_stat_modifier.h"
#include "battle/units/animal_states.h"
#include "battle/units/unit_behaviour.h"
#include "battle/units/unit_kind.h"
#include "engine/scene/node.h"

class Animator;
class Camera;
class Collider;
class Model;
class NavAgent;
class NavObstacle;
class UnitFXController;
class UnitMeshContainer;
class UnitPrefabContainer;

// One body on the battlefield. It picks a target, walks up to it and strikes; the classes under kinds/ add each kind's
// special. A body always belongs to a group (UnitPrefabContainer) and is pooled with it. It does nothing by itself: the
// battle manager drives it.
class Unit : public Component {
public:
    explicit Unit(const UnitKind& kind);

    // Life cycle (unit.cpp)

    void InitialiseAnimal(int id, UnitPrefabContainer& container);
    // Readies the body for another use: whole, at its group's rank, and not yet fighting.
    void ResetAnimal(bool onPlayerSide = false, UnitBehaviour behaviour = UnitBehaviour::Default);
    virtual void Activate();
    virtual void Deactivate();
    void SetPaused(bool paused);
    void Pause(bool paused);  // Also freezes the animation.
    void UpdateDamage();      // Follows a change in the enemy-damage nerf.
    void ChangePosition(Vec3 position);

    const UnitKind& Kind() const { return kind; }
    Ref<UnitPrefabContainer> PrefabContainer() const { return prefabContainer; }
    int Rank() const;
    bool IsBoss() const;
    bool IsPlayer() const { return isPlayer; }
    bool IsActive() const { return active; }
    bool IsMenuAnimal() const { return unitBehaviour == UnitBehaviour::Menu; }
    bool IsPreviewAnimal() const { return unitBehaviour == UnitBehaviour::Preview; }
    UnitTypes AnimalType() const { return animalType; }
    UnitWeights WeightClass() const { return weightClass; }
    Vec3 Position() const;
    float AnimalRadius() const { return animalRadius; }
    virtual Vec3 AnimalExtents() const { return extents; }

    bool Dead() const { return dead; }
    bool Targetable() const { return targetable; }
    void SetTargetable(bool on) { targetable = on; }
    float Health() const { return health; }
    int CurrentHP() const { return TruncToInt(health); }
    int CurrentMaxHP() const { return TruncToInt(maxHealth); }
    float GetCurrentDPS() const { return GetModifiedAttackDamage() / attackSpeed; }

    // Table values without multipliers: at the group's rank, or at the given rank less one.
    float GetMaxHealth(std::optional<int> index = {}) const { return AtRank(stats.baseHealths, index); }
    float GetAttack(std::optional<int> index = {}) const { return AtRank(stats.baseDamages, index); }
    float GetAttackSpeed(std::optional<int> index = {}) const { return AtRank(stats.baseAttackSpeeds, index); }
    float GetMoveSpeed(std::optional<int> index = {}) const { return AtRank(stats.baseMoveSpeeds, index); }

    // States and movement (unit_movement.cpp)

    void OnUpdate();       // Every frame.
    void OnFixedUpdate();  // Every physics step.
    void ActCycled();      // The costly decisions, which the bodies of a side take in turns.
    void SetCurrentState(AnimalStates state);
    AnimalStates CurrentState() const { return currentState; }
    bool IsGettingKnockedBack() const { return currentState == AnimalStates::GettingKnockedBack; }
    bool IsStunned() const { return currentState == AnimalStates::Stunned; }
    bool IsUsingSpecial() const { return currentState == AnimalStates::UsingSpecial; }
    Vec3 GetRandomPositionOnNavMesh() const;

    // Targeting (unit_targeting.cpp)

    Ref<Unit> TargetAnimal() const { return targetAnimal; }
    void SetTargetAnimal(Ref<Unit> target);
    void CheckForTarget();  // Searches if the target is gone or cannot be targeted.
    void ForceCheckForNewTarget() { GetTarget(); }
    bool IsInAttackRange(const Unit& enemy) const;
    float DistanceTo(const Unit& other) const { return Distance(Position(), other.Position()); }

    // Giving and taking blows (unit_combat.cpp)

    float GetModifiedAttackDamage() const { return statModifier.Modified(ModifiableAnimalStats::Attack, damage); }
    float GetModifiedAttackSpeed() const {
        return statModifier.Modified(ModifiableAnimalStats::AttackSpeed, attackSpeed);
    }
    // A kind may dodge or answer what comes through Damage. DamageFinalHit just lands, and says whether it killed.
    virtual void Damage(float amount, Ref<Unit> aggressor, UnitTypes damageType = UnitTypes::Meelee);
    bool DamageFinalHit(float amount, Ref<Unit> aggressor, UnitTypes damageType = UnitTypes::Meelee);
    void DelayDamage(float amount, Ref<Unit> aggressor, UnitTypes damageType, float delay);
    void HealBackToFull() { health = maxHealth; }
    void HealPercentageOfFullHealth(float fraction) { Heal(maxHealth * fraction); }
    virtual void Die();
    void DieImmedietly() { Die(); }

    // Conditions (unit_conditions.cpp)

    // The height curve, over the fraction flown, throws the body into the air.
    void KnockBack(Vec3 direction, float distance, float speed, std::optional<Curve> heightCurve = {});
    void Stun(float length);
    void StunWithDelay(float length, float delay);
    void Poison(float length);
    bool IsPoisoned() const { return poisonTimer > 0.0f; }
    void SetBuff(ModifiableAnimalStats stat, float amount, float length);
    void SetDebuff(ModifiableAnimalStats stat, float amount, float length);

    // Specials (unit_combat.cpp)

    bool CanUsePerk() const;
    static float ModifiedChanceForPerk(float chance) { return Clamp01(chance); }
    virtual void UseSpecial();
    void UseGroupSpecial() { UseSpecial(); }

    // The model and its skin (unit_looks.cpp)

    Ref<UnitMeshContainer> MeshContainer() const { return meshContainer; }
    Node& DesignContainer() const { return *designContainer; }  // Holds the model; scaled by rank, moved by drop-ins.
    float GetDesignContainerScale() const;
    void SetScale(Vec3 scale);
    void UpdateMaterial();
    void UpdateSheen(float value);
    void UpdateStealth(float value);
    void StopSheening();
    void GoToPreviewPose(int index);
    void StartBossDrop(float height, float speed, Curve curve);
    // Where the camera shows the body, in screen pixels; empty when the body is gone or out of sight.
    Rect SeenArea(const Camera& camera) const;

    // Effects and sounds (unit_effects.cpp)

    void PlayWalkingPFX();
    void PlayAttackPFX();
    void PlayPlacePFX();
    void PlayMergePFX();
    void PlayTauntPFX();
    void PlayCharmPFX();
    void PlayCoinPFX();
    void PlayDeathPFX();
    void TriggerCelebration();

protected:
    using Units = std::vector<Ref<Unit>>;
    // Whether something exactly on a limit, such as a radius or a chance, counts as within it.
    enum class Limit { Included, Excluded };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // What the kinds replace.
    virtual void SetRank(int rank);
    virtual void Move();
    virtual void GetTarget();
    virtual Ref<Unit> FindTarget();
    virtual void StartAttack();
    virtual void Attack();              // At the attack animation's event.
    virtual void TriggerPerkEvent() {}  // At the special animation's event.
    virtual void UpdateSpecial() {}     // Every physics step while using the special.
    virtual void SubscribeAbility() {}  // For each new model, to listen to more of its events.

    // The live lists: nothing may die while one is being walked.
    const Units& Enemies() const;
    const Units& Friends() const;
    // A copy, in list order, that is safe to walk while striking them.
    Units Within(float range, Limit limit, const Units& army) const;
    // Takes a new target. With no enemy left that ends the battle, and the answer is false.
    bool PickTargetOrEndBattle();
    bool IsTargetOutOfReach() const;
    void CheckIfAnyEnemyIsInRange();
    void UpdateTargetPosition();

    void TryResetPath();
    void TrySetDestination(Vec3 position);

    bool RollForPerk(float chance, Limit limit) const;  // Never without CanUsePerk.
    void StartUseSpecialRepeating(float interval);
    void Heal(float amount) { health = Clamp(health + amount, 0.0f, maxHealth); }
    // As far and as fast as the two weight classes say.
    void Throw(Unit& victim, Vec3 direction) const;

    // A hidden effect of the body's own, named by a key of the kind's special.
    Node& AddOwnEffect(std::string_view key = "effect", PfxPivots pivot = PfxPivots::Base);
    static void Replay(Node& effect);
    void EmitHere(FXTypes effect) const;
    void SetCharging(bool on);
    void PlayPerkAnimation(bool withSound);
    void PlayPerkAudio() const;
    void PlayPerkSecondaryAudio() const;
    void TogglePerkAudioLoop(bool on) const;

    const UnitKind& kind;
    Ref<NavAgent> agent;
    Ref<UnitFXController> fxController;
    Ref<Animator> animalAnimator;

    int rankPerkUnlockedAt = 0;
    bool canAttackAnyFacing = false;
    float damage = 0.0f;
    float maxHealth = 0.0f;

    Ref<Unit> targetAnimal;
    Vec3 targetPosition;
    float targetAttackRange = 0.0f;

private:
    struct Flight {
        Vec3 direction;
        float distance = 0.0f;
        float speed = 0.0f;
        std::optional<Curve> heightCurve;
        float startHeight = 0.0f;
        float flown = 0.0f;
    };

    float AtRank(const RankTable& table, std::optional<int> index) const {
        return table.at(index.value_or(Rank() - 1));
    }
    void Bossify();
    void ResetStats();
    void ApplyEnemyMultipliers();
    void ResetBody();

    void Act();
    void LeaveState();
    void EnterState();
    void PauseNavMeshAgent(bool paused);
    Routine SwapAgentAndObstacle(bool toObstacle);
    void CheckForMovementModifiers();
    void CheckAttackRange();
    void LookUpdate();
    void UpdateAverageVelocity();
    void UpdateAnimatorSpeed();
    bool IsBetterTarget(const Unit& a, const Unit& b) const;

    void AttackUpdate();
    bool IsSpared() const;
    void PlayDeathSounds() const;
    void PayForKill() const;
    Routine UseSpecialRepeating(float interval);

    void UpdateKnockBack();
    void UpdateStun();
    void UpdatePoison();
    void UpdateKnockbackImmunity();
    void UpdateStunImmunity();

    std::shared_ptr<const Model> GetMeshContainer(int rank) const;
    void SetMeshContainer(std::shared_ptr<const Model> model);
    void StartIdling();
    Routine DropIn(float height, float speed, Curve curve);
    void PutAwayEffects();

    Ref<UnitPrefabContainer> prefabContainer;
    Ref<Collider> collisionCollider;
    Ref<NavObstacle> navMeshObstacle;
    Ref<Node> designContainer;
    Ref<UnitMeshContainer> meshContainer;
    std::vector<Ref<Node>> ownEffects;
    int loadedMeshRank = -1;
    int blendIndex = 0;

    UnitStats stats;
    AnimalStatModifier statModifier;
    UnitTypes animalType{};
    UnitWeights weightClass{};
    float animalRadius = 0.0f;
    Vec3 extents;

    UnitBehaviour unitBehaviour = UnitBehaviour::Default;
    AnimalStates currentState = AnimalStates::Idle;
    bool isPlayer = false;
    bool active = false;
    bool dead = false;
    bool targetable = false;
    bool facingTarget = false;

    float health = 0.0f;
    float uneditedDamage = 0.0f;  // An enemy's, before the nerf.
    float attackSpeed = 0.0f;     // Seconds from one attack to the next.
    float attackTimer = 0.0f;
    float moveSpeed = 0.0f;

    Flight knockback;
    float knockbackImmunity = 0.0f;  // Seconds since the last one ended, like stunImmunity.
    float stunTimer = 0.0f;
    float currentStunLength = 0.0f;
    float stunImmunity = 0.0f;
    float poisonTimer = 0.0f;
    std::optional<float> lastPoisonUpdateTime;

    std::array<float, 5> moveSpeedSamples{};
    int moveSpeedSampleIndex = 0;
    float averageSpeed = 0.0f;

    RoutineHandle useSpecialRoutine;
    RoutineHandle pauseNavMeshRoutine;
};
