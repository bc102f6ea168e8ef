#pragma once

#include <optional>
#include <string>

#include "battle/effects/fx_types.h"
#include "battle/projectiles/projectile_type.h"
#include "engine/base/color.h"
#include "engine/base/curve.h"

// How one kind of shot flies, lands and looks, from data/projectiles.json.
struct ProjectileKind {
    struct Trail {
        Color color;
        float width = 0.0f;
        float seconds = 0.0f;
        bool additive = false;
    };

    // Null for a kind that the file leaves out.
    static const ProjectileKind* Find(ProjectileType type);

    Curve arcCurve;  // The height over the muzzle, by the fraction of the way to the target.
    float minLifeSpan = 0.0f;
    float maxLifeSpan = 0.0f;
    float radius = 0.0f;
    bool maintainUpRotation = false;
    FXTypes impactFX = FXTypes::None;
    std::string impactSound;

    std::string model;  // Any of the three may be missing.
    std::string effect;
    std::optional<Trail> trail;
    float scale = 1.0f;
    Vec3 spin;  // Degrees a second.
};
