/*
 * Keeps a list of projectile nodes for each type and hands out the first whose node is inactive.
 * That is the only mark of a free shot, so a caller has to activate the node it gets, or the next
 * request returns the same one. Initialise has to run before any request, as it makes the lists; a
 * list then grows when it runs out and never shrinks.
 */
#include "battle/projectiles/projectile_pool.h"

#include "battle/projectiles/projectile.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace {

struct Registry {
    Ref<ProjectilePool> instance;
};

}  // namespace

Ref<ProjectilePool> ProjectilePool::Instance() { return World::Get<Registry>().instance; }

void ProjectilePool::OnCreate() {
    // A second pool destroys its own node and leaves the first one registered.
    if (Instance()) return GetNode().Destroy();
    World::Get<Registry>().instance = this;
}

void ProjectilePool::Initialise() {
    for (const ProjectileType type : EnumValues<ProjectileType>()) {
        // Only the shortfall is added, so calling this again is harmless: with a base of 4 and 16
        // present the count is -12, and the loop in Grow doesn't run.
        if (ProjectileKind::Find(type)) Grow(type, baseCount - Count(pool[type]));
    }
}

void ProjectilePool::Grow(ProjectileType type, int count) {
    for (int i = 0; i < count; ++i) {
        Node& node = GetNode().AddChild(EnumName(type));
        node.SetActive(false);
        pool[type].emplace_back(node.Add<Projectile>(*ProjectileKind::Find(type)));
    }
}

Ref<Projectile> ProjectilePool::GetProjectileFromPool(ProjectileType type) {
    if (!pool.contains(type)) {
        Log::Error("Projectile pool doesn't contain {}", type);
        return nullptr;
    }
    for (const auto& projectile : pool[type]) {
        if (!projectile->GetNode().IsActive()) return projectile;
    }
    Log::Info("Projectile pool {} has reached capacity, increasing size by {}", type, increaseByAtCapacity);
    return IncreasePoolSize(type);
}

Ref<Projectile> ProjectilePool::IncreasePoolSize(ProjectileType type) {
    const int firstNew = Count(pool.at(type));
    Grow(type, increaseByAtCapacity);
    // The old size is the index of the first new shot: growing 4 by 12 adds indices 4 to 15, and 4
    // is returned.
    return pool[type].at(firstNew);
}

void ProjectilePool::DisableAll() {
    for (const auto& [type, projectiles] : pool) {
        for (const auto& projectile : projectiles) projectile->GetNode().SetActive(false);
    }
}
