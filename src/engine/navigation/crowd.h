#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/detour_planner.h"
#include "engine/navigation/walker.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
struct dtCrowdAgent;

// A navigation mesh of one level rectangle (x and z) at height 0.
std::shared_ptr<dtNavMesh> MakeFlatNavMesh(const Rect& area);

// Everyone who walks on one flat field. DetourCrowd keeps them on it and makes those who move dodge each other; those
// who stand are held in place and the rest are led round them.
class Crowd {
public:
    static constexpr int capacity = 1024;

    explicit Crowd(const Rect& area);
    ~Crowd();

    // False when the field is full. A walker must be removed before it is destroyed.
    bool Add(Walker& walker);
    void Remove(Walker& walker);

    void Step(float seconds, std::span<const Footing> obstacles);

    const Rect& Area() const { return area; }
    Vec3 Confine(Vec3 point) const;

private:
    Vec3 WantedVelocity(Walker& walker, float seconds);
    void GiveOrders(Walker& walker, float seconds);
    void TakeResult(Walker& walker, float seconds);
    void Park(dtCrowdAgent& agent);

    Rect area;
    std::shared_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> agents;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
    std::vector<bool> parked = std::vector<bool>(capacity);  // By slot.
    std::vector<Walker*> walkers;
    DetourPlanner planner;
    int stepCount = 0;
};
