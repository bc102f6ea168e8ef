#pragma once

#include <map>
#include <vector>

#include "battle/projectiles/projectile_type.h"
#include "engine/scene/component.h"

class Projectile;

// Keeps shots of every kind ready. A shot is free while its node is hidden.
class ProjectilePool final : public Component {
public:
    static Ref<ProjectilePool> Instance();

    void Initialise();
    // A hidden shot, for the caller to show and launch. Empty for a kind that has no template.
    Ref<Projectile> GetProjectileFromPool(ProjectileType type);
    Ref<Projectile> IncreasePoolSize(ProjectileType type);
    void DisableAll();

    int baseCount = 4;
    int increaseByAtCapacity = 12;

private:
    void OnCreate() override;

    void Grow(ProjectileType type, int count);

    std::map<ProjectileType, std::vector<Ref<Projectile>>> pool;
};
