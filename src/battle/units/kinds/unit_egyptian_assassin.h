/*
 * Declares a unit whose special runs in three timed stages, with the times, the depth and the
 * rising curve read from the kind's special data.
 */
#pragma once

#include "battle/units/unit.h"

// Opens the battle by burrowing, and comes up at a free spot behind the enemy army. Nothing can touch it in between.
class Unit_EgyptianAssassin final : public Unit {
public:
    using Unit::Unit;

    void Activate() override;
    // Ends an unfinished burrowing first, so that the unit is above ground and targetable again
    // before the base takes over.
    void Deactivate() override;
    void UseSpecial() override;

    Vec3 TargetPos() const { return targetPos; }  // Where it comes up.

private:
    enum class Stage { Digging, Waiting, Emerging };

    void OnCreate() override;
    void OnDisable() override;
    void UpdateSpecial() override;
    void GetTarget() override;

    void Begin(Stage stage);
    void StartWaiting();
    // The result keeps clear of other exits but need not be walkable, which is why it goes through
    // NearestGround.
    Vec3 ChooseEmergingPoint() const;
    Vec3 NearestGround(Vec3 point) const;
    void StartEmerging();
    // Passing true skips the search for a new target.
    void FinishEmerging(bool isDeactivating);
    void SetModelHeight(float height);
    void FaceTarget();
    void Surface();

    const float burrowTime = kind.special["burrowTime"].As<float>();
    const float waitTime = kind.special["waitTime"].As<float>();
    const float emergeTime = kind.special["emergeTime"].As<float>();
    const float distanceBehindEnemy = kind.special["distanceBehindEnemy"].As<float>();
    // Model height against the share of emergeTime that has passed, from 0 to 1.
    const Curve emergeCurve = kind.special["emergeCurve"].As<Curve>();
    const float burrowDelayMin = kind.special.Get("burrowDelayMin", 0.0f);
    const float burrowDelayMax = kind.special.Get("burrowDelayMax", 0.3f);
    // Height at the end of the digging; negative values lie below ground.
    const float digDepth = kind.special.Get("digDepth", -2.0f);

    Ref<Node> enterFX;
    Ref<Node> exitFX;
    Stage currentSpecialState = Stage::Digging;
    // Time spent in the current stage.
    float timer = 0.0f;
    Vec3 targetPos;
};
