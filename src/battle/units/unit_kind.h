#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "army/catalogue/animals.h"
#include "battle/projectiles/projectile_type.h"
#include "battle/transforms/stored_pose.h"
#include "battle/units/pfx_container.h"
#include "core/saved_anim_curve.h"
#include "engine/base/data.h"

// One number for each rank, from 1.
using RankTable = std::array<float, 10>;

// One body's figures at every rank, before any multiplier.
struct UnitStats {
    RankTable baseHealths{};
    RankTable baseDamages{};
    RankTable baseAttackSpeeds{};  // Seconds from one attack to the next.
    RankTable baseMoveSpeeds{};
};

// The template that a kind's groups are made from: how it stands, fights, looks and sounds. It is read from
// data/units/<Kind>.json, over data/units/defaults.json.
struct UnitKind {
    struct Shot {
        ProjectileType projectileType{};
        float projectileSpeed = 0.0f;
        Vec3 muzzle;
    };

    struct Sounds {
        std::string attackAudio;
        std::string perkAudio;
        std::string perkSecondaryAudio;
        std::string perkLoopAudio;
        std::string perkLoopEndAudio;
    };

    // By kind id. Each file is read once. Of throws DataError for an unknown id; Find gives null.
    static const UnitKind& Of(int id);
    static const UnitKind& Of(Animals animal) { return Of(ToInt(animal)); }
    static const UnitKind* Find(int id);

    // These take the rank less one.
    float GetMaxHealth(int index) const { return stats.baseHealths.at(index); }
    float GetAttack(int index) const { return stats.baseDamages.at(index); }
    float GetAttackSpeed(int index) const { return stats.baseAttackSpeeds.at(index); }
    float GetMoveSpeed(int index) const { return stats.baseMoveSpeeds.at(index); }
    int BodyCount() const { return static_cast<int>(bodies.size()); }
    // Ten numbers, or rank 1's number grown as damage grows.
    RankTable ReadDamageTable(const Data& value) const;

    Animals animal{};
    std::string className;
    Vec2i footprint{1, 1};
    std::vector<Vec3> bodies;  // Where each stands in the group.
    float radius = 0.0f;

    UnitStats stats;
    RankTable damageGrowth{};
    float baseAttackRange = 0.0f;  // Between the edges of the two bodies.
    float enemyStatDampener = 0.0f;
    float knockbackImmunityLength = 0.0f;
    float stunImmunityLength = 0.0f;
    int baseCurrencyReward = 0;
    float attackAngle = 0.0f;
    float lookSpeed = 0.0f;
    float inAngleLookSpeed = 0.0f;
    bool canAttackAnyFacing = false;
    bool movesDuringSpecial = false;
    std::optional<Shot> shot;
    Data special;  // Read by the kind's class.

    std::string model;
    std::string animator;                                    // Empty for the one that the model names.
    std::vector<std::pair<std::string, std::string>> clips;  // Each clip of the animator, and what plays in its place.
    RankTable rankScales{};
    float modelScale = 1.0f;
    float height = 0.0f;
    float altitude = 0.0f;
    float previewSizeMultiplier = 1.0f;
    std::vector<StoredPose> previewPoses;
    SavedAnimCurve sheenCurve;
    Color fxColor;
    std::array<PFXContainer, EnumCount<AnimalPFX>()> effects{};
    FXTypes enemyDeathEffect = FXTypes::None;
    Sounds sounds;
};
