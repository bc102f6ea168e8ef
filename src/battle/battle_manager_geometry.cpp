/*
 * Answers where the armies stand, for whoever needs to aim at them or place something near them.
 * The middles and x bounds come from one rectangle drawn round the units' positions on the ground,
 * while the other queries look at each unit in turn. Nothing here changes the armies.
 */
#include <algorithm>
#include <limits>

#include "battle/battle_manager.h"
#include "battle/units/unit.h"
#include "engine/scene/random.h"

namespace {

// The ground that the units stand on, in x and z. Inside out when there are none.
Rect GroundOf(const BattleManager::Army& units) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Starting from the reversed infinities, the first unit sets both corners. Units at (2, 5) and
    // (6, -1) give (2, -1) to (6, 5).
    Rect ground{Vec2(infinity), Vec2(-infinity)};
    for (const auto& unit : units) {
        const Vec3 position = unit->Position();
        ground = {glm::min(ground.min, {position.x, position.z}), glm::max(ground.max, {position.x, position.z})};
    }
    return ground;
}

// The centre of the rectangle, not the average: ten units at x = 0 and one at x = 10 give 5. An
// empty army gives the origin, as infinities have no centre.
Vec3 MiddleOf(const BattleManager::Army& units) {
    if (units.empty()) return {};
    const Vec2 centre = GroundOf(units).Centre();
    return {centre.x, 0.0f, centre.y};
}

}  // namespace

Vec3 BattleManager::GetMidPointOfEnemyArmy(bool isPlayer) const { return MiddleOf(ViewEnemies(isPlayer)); }

// For an empty army the smallest x is infinity and the largest is minus infinity.
Vec2 BattleManager::GetEnemyArmyXBounds(bool isPlayer) const {
    const Rect ground = GroundOf(ViewEnemies(isPlayer));
    return {ground.min.x, ground.max.x};
}

Vec3 BattleManager::GetPointBehindEnemyArmy(bool isPlayer, float distanceBehind) const {
    // The player's enemies stand towards positive z, the others towards negative z. For the
    // latter, a unit at z = -6 that extends 1, with a distance of 3, gives a depth of 7 and a
    // point at z = -10.
    const float away = isPlayer ? 1.0f : -1.0f;
    float depth = 0.0f;
    for (const auto& unit : ViewEnemies(isPlayer))
        depth = std::max(depth, unit->Position().z * away + unit->AnimalExtents().z);
    return {GetMidPointOfEnemyArmy(isPlayer).x, 0.0f, (depth + distanceBehind) * away};
}

Vec3 BattleManager::GetCenterPointAndBoundsOfBothArmies(Vec2& bounds, const Node& reference) const {
    const Army all = BothArmies();
    bounds = {};
    for (const auto& unit : all) {
        const Vec3 seen = reference.ToLocal(unit->Position());
        const float pitch = std::atan2(seen.y, Length(Flat(seen))) * radiansToDegrees;
        // Keeps the largest angle on each axis regardless of sign, so a unit 20 degrees to the
        // left counts like one 20 to the right.
        bounds = glm::max(bounds, glm::abs(Vec2(pitch, YawOf(seen))));
    }
    return MiddleOf(all);
}

Vec3 BattleManager::GetEmptyPositionNearPoint(Vec3 referencePoint, float radius, float maxDistance) const {
    constexpr int attempts = 100;
    const Army all = BothArmies();
    Vec3 candidate;
    const auto crowds = [&](const auto& unit) {
        return Distance(unit->Position(), candidate) < unit->AnimalRadius() + radius;
    };
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // The search widens as it fails: the first try is the point itself, and with a maxDistance
        // of 10 the 51st strays up to 5 on each axis. If all 100 are crowded, the last one is
        // returned anyway.
        const float reach = static_cast<float>(attempt) / attempts * maxDistance;
        candidate = referencePoint;
        candidate.x += Random::Range(-1.0f, 1.0f) * reach;
        candidate.z += Random::Range(-1.0f, 1.0f) * reach;
        if (std::ranges::none_of(all, crowds)) break;
    }
    return candidate;
}
