#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

class NavAgent;
class NavObstacle;
class NavSurface;

// The world's walkable ground and everyone on it. Agents step once a frame, in game time.
class Navigation {
public:
    Navigation();

    // The closest point that is on a surface and in no obstacle, if there is one within the radius.
    static std::optional<Vec3> NearestWalkable(Vec3 point, float radius);

private:
    friend class NavAgent;
    friend class NavObstacle;
    friend class NavSurface;

    Ref<NavSurface> SurfaceNear(Vec3 point, float radius) const;
    void Step();

    std::vector<Ref<NavSurface>> surfaces;
    std::vector<Ref<NavAgent>> agents;
    std::vector<Ref<NavObstacle>> obstacles;
};
