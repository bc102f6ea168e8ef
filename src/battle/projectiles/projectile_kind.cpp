/*
 * Loads projectiles.json on the first lookup into a map that lasts as long as the program, and
 * hands out pointers into it. Each shot names a flight, so several shots can share one arc and
 * life span, and Read joins the two into a single record. Keys and values are checked during that
 * load, not when a shot is fired.
 */
#include "battle/projectiles/projectile_kind.h"

#include <map>

#include "engine/base/data.h"

namespace {

ProjectileKind::Trail ReadTrail(const Data& trail) {
    trail.AllowOnly({"color", "width", "seconds", "additive"});
    // Only the colour has no default here.
    return {trail["color"].As<Color>(), trail.Get("width", 0.08f), trail.Get("seconds", 0.12f),
            trail.Get("additive", false)};
}

ProjectileKind Read(const Data& shot, const Data& flights) {
    shot.AllowOnly({"flight", "radius", "impact", "sound", "model", "effect", "trail", "scale", "spin"});
    const Data flight = flights[shot["flight"].As<std::string>()];
    const auto life = flight["life"].As<Vec2>();
    // Equal times pass: [2, 2] gives a fixed life span, while [0, 1] and [3, 2] both fail.
    if (life.x <= 0.0f || life.y < life.x) flight["life"].Fail("expected the shortest and the longest time, above 0");
    return {
        .arcCurve = flight["arc"].As<Curve>(),
        .minLifeSpan = life.x,
        .maxLifeSpan = life.y,
        .radius = shot.Get("radius", 0.08f),
        .maintainUpRotation = flight.Get("upright", true),
        .impactFX = shot["impact"].As<FXTypes>(),
        .impactSound = shot.Get<std::string>("sound", ""),
        .model = shot.Get<std::string>("model", ""),
        .effect = shot.Get<std::string>("effect", ""),
        .trail = shot.Has("trail") ? std::optional(ReadTrail(shot["trail"])) : std::nullopt,
        .scale = shot.Get("scale", 1.0f),
        .spin = shot.Get("spin", Vec3{}),
    };
}

std::map<ProjectileType, ProjectileKind> LoadAll() {
    const Data file = Data::Load("projectiles.json");
    std::map<ProjectileType, ProjectileKind> kinds;
    for (const auto& [name, shot] : file["shots"].Members()) {
        const auto type = ParseEnum<ProjectileType>(name);
        // Fail has to leave the function, since the next line dereferences the type.
        if (!type) shot.Fail("unknown kind of projectile");
        kinds.emplace(*type, Read(shot, file["flights"]));
    }
    return kinds;
}

}  // namespace

const ProjectileKind* ProjectileKind::Find(ProjectileType type) {
    static const auto kinds = LoadAll();
    // The map doesn't change after loading, so callers may keep the pointer.
    return kinds.contains(type) ? &kinds.at(type) : nullptr;
}
