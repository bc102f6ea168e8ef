/*
 * Moves walkers over a flat rectangle, one step at a time. Step shows the planner what stands
 * still, turns each walker's destination into a requested velocity, lets Detour update its agents,
 * and takes the results back with leftover overlaps pushed out. Positions go from walker to agent
 * before the update and back after it, so a walker moved between steps carries on from its new
 * place. The crowd holds plain pointers to walkers it does not own, and ties each to its agent by
 * slot, which becomes -1 when the walker leaves.
 */
#include "engine/navigation/crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshBuilder.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <utility>

#include "engine/base/lists.h"

namespace {

// Sizes the cells of the neighbour grid. A query returns at most 32 bodies, so cells must stay small in a dense melee.
constexpr float commonRadius = 0.25f;
constexpr float dodgingReach = 0.75f;
constexpr float touchingReach = 0.38f;
// Walkers take turns at working out how to dodge, and keep to that in between.
constexpr int stepsPerDodge = 4;
constexpr float lookInterval = 0.1f;
constexpr float arrivalDistance = 0.05f;
constexpr float progressWorthCounting = 0.05f;
constexpr float patience = 0.7f;
constexpr float fastestPush = 6.0f;
constexpr float edgeMargin = 0.02f;
constexpr int queryNodes = 512;

dtObstacleAvoidanceParams Dodging(dtObstacleAvoidanceParams params) {
    params.velBias = 0.5f;
    params.weightToi = 1.5f;
    params.horizTime = 1.0f;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    return params;
}

void Store(Vec3 value, float* to) { std::copy_n(glm::value_ptr(value), 3, to); }

// DetourCrowd averages the pushes on an agent, which leaves those in a press half inside each other. This is the
// agent's share of what is left.
Vec3 RemainingOverlap(dtCrowd& crowd, const dtCrowdAgent& agent) {
    Vec3 push;
    for (const dtCrowdNeighbour& neighbour : std::span(agent.neis, agent.nneis)) {
        const dtCrowdAgent& other = *crowd.getAgent(neighbour.idx);
        const Vec3 offset = glm::make_vec3(agent.npos) - glm::make_vec3(other.npos);
        const float contact = agent.params.radius + other.params.radius;
        // Half the overlap, as the other agent can take the rest on its own account: radii of 0.25
        // at 0.4 apart overlap by 0.1, so this one moves 0.05. Positions come from the agents,
        // which TakeResult does not change, so the order of walkers does not matter.
        if (LengthSquared(offset) < contact * contact) push += Normalized(offset) * (0.5f * (contact - Length(offset)));
    }
    return push;
}

}  // namespace

std::shared_ptr<dtNavMesh> MakeFlatNavMesh(const Rect& area) {
    constexpr float cellSize = 0.01f;
    constexpr unsigned short noNeighbour = 0xFFFF;
    // Corners are counted in cells and stored as unsigned shorts, so a side may be at most 65535
    // cells, about 655 units. A side of 10 units is 1000 cells.
    const auto width = static_cast<unsigned short>(RoundToInt(area.Size().x / cellSize));
    const auto depth = static_cast<unsigned short>(RoundToInt(area.Size().y / cellSize));
    const unsigned short corners[] = {0, 0, 0, 0, 0, depth, width, 0, depth, width, 0, 0};
    // The first four entries are the polygon's corners, the last four the neighbours across its
    // edges. With no neighbours, all four edges are borders.
    const unsigned short polygon[] = {0, 1, 2, 3, noNeighbour, noNeighbour, noNeighbour, noNeighbour};
    // Detour's query filter passes a polygon only if it shares a flag with the filter, so this
    // must not be 0.
    const unsigned short flags = 1;
    const unsigned char kind = 0;

    dtNavMeshCreateParams params{};
    params.verts = corners;
    params.vertCount = params.nvp = 4;
    params.polys = polygon;
    params.polyFlags = &flags;
    params.polyAreas = &kind;
    params.polyCount = 1;
    params.cs = params.ch = cellSize;
    params.walkableHeight = params.walkableClimb = 1.0f;
    Store({area.min.x, 0.0f, area.min.y}, params.bmin);
    Store({area.max.x, 1.0f, area.max.y}, params.bmax);

    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    unsigned char* tile = nullptr;
    int tileSize = 0;
    // DT_TILE_FREE_DATA hands the tile's memory to the mesh, which frees it when it is destroyed.
    if (!dtCreateNavMeshData(&params, &tile, &tileSize) ||
        dtStatusFailed(mesh->init(tile, tileSize, DT_TILE_FREE_DATA))) {
        throw std::runtime_error("The navigation mesh could not be built");
    }
    return mesh;
}

// The agents and the query keep using the mesh, which is declared before them and so is destroyed
// after them.
Crowd::Crowd(const Rect& area)
    : area(area),
      mesh(MakeFlatNavMesh(area)),
      agents(dtAllocCrowd(), dtFreeCrowd),
      query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    if (!agents->init(capacity, commonRadius, mesh.get()) || dtStatusFailed(query->init(mesh.get(), queryNodes)))
        throw std::runtime_error("The crowd could not be made");
    const dtObstacleAvoidanceParams dodging = Dodging(*agents->getObstacleAvoidanceParams(0));
    agents->setObstacleAvoidanceParams(0, &dodging);
}

Crowd::~Crowd() {
    // Walkers left in the crowd must still exist here. The slot of -1 tells their owners that they
    // are in no crowd, so they neither use this one again nor try to leave it.
    for (Walker* walker : walkers) walker->slot = -1;
}

Vec3 Crowd::Confine(Vec3 point) const {
    return {Clamp(point.x, area.min.x + edgeMargin, area.max.x - edgeMargin), 0.0f,
            Clamp(point.z, area.min.y + edgeMargin, area.max.y - edgeMargin)};
}

bool Crowd::Add(Walker& walker) {
    // Only the height is set here; GiveOrders fills in radius, speed and the rest before each
    // update.
    dtCrowdAgentParams params{};
    params.height = 1.0f;
    walker.position = Confine(walker.position);
    walker.slot = agents->addAgent(glm::value_ptr(walker.position), &params);
    if (walker.slot >= 0) {
        walkers.push_back(&walker);
        // Slots are used again, and the last walker in this one may have left while parked.
        parked[walker.slot] = false;
    }
    return walker.slot >= 0;
}

void Crowd::Remove(Walker& walker) {
    // A walker that is not in this crowd is left alone.
    if (!EraseFirst(walkers, &walker)) return;
    agents->removeAgent(std::exchange(walker.slot, -1));
}

void Crowd::Step(float seconds, std::span<const Footing> obstacles) {
    if (seconds <= 0.0f || walkers.empty()) return;

    stepCount = (stepCount + 1) % stepsPerDodge;
    // The planner must be filled and finished before the orders, which look for detours, and it
    // must stay unchanged until the results are taken, which push walkers clear of the same
    // footings.
    planner.Clear();
    for (const Footing& obstacle : obstacles) planner.Add(obstacle);
    for (const Walker* walker : walkers) {
        if (walker->standing) planner.Add({walker->position, walker->radius});
    }
    planner.Finish();

    // Detour moves all agents in one update, so every walker needs its orders before it and no
    // result can be read until after it.
    for (Walker* walker : walkers) GiveOrders(*walker, seconds);
    agents->update(seconds, nullptr);
    for (Walker* walker : walkers) TakeResult(*walker, seconds);
}

Vec3 Crowd::WantedVelocity(Walker& walker, float seconds) {
    if (walker.standing || !walker.destination) return {};

    const Vec3 way = Flat(*walker.destination - walker.position);
    const float remaining = Length(way);
    if (remaining <= arrivalDistance) {
        walker.destination.reset();
        return {};
    }

    walker.secondsWithoutProgress += seconds;
    // Progress is measured against the closest approach so far and must exceed 0.05, so neither
    // jitter nor walking back and forth resets the clock. After a best of 2.0, only a distance
    // below 1.95 counts.
    if (remaining < walker.closestApproach - progressWorthCounting) {
        walker.closestApproach = remaining;
        walker.secondsWithoutProgress = 0.0f;
    }

    walker.secondsUntilLook -= seconds;
    if (walker.secondsUntilLook <= 0.0f) {
        walker.secondsUntilLook = lookInterval;
        planner.Look(walker, area);
        // The look may have ended the walk.
        if (!walker.destination) return {};
    }

    // Braking from this speed takes half the remaining distance: with an acceleration of 12 and
    // 0.75 to go it is 3, and stopping from 3 takes 9 / 24 = 0.375. The last limit below keeps a
    // single long step from overshooting.
    const float speedItCanStopFrom = std::sqrt(walker.acceleration * remaining);
    return walker.detour.value_or(way / remaining) * std::min({walker.speed, speedItCanStopFrom, remaining / seconds});
}

void Crowd::GiveOrders(Walker& walker, float seconds) {
    const Vec3 wanted = WantedVelocity(walker, seconds);
    dtCrowdAgent& agent = *agents->getEditableAgent(walker.slot);
    agent.params.radius = walker.radius;
    agent.params.maxSpeed = walker.speed;
    agent.params.maxAcceleration = walker.acceleration;
    // Dodging can hold a walker in front of a gap for ever; in the end it shoulders through.
    const bool wary = wanted != Vec3{} && walker.secondsWithoutProgress < patience;
    // With four steps to a round, a step count of 1 is the turn of slots 3, 7, 11 and so on.
    const bool dodges = wary && (stepCount + walker.slot) % stepsPerDodge == 0;
    // A walker about to dodge must request its plain wanted velocity, because TakeResult measures
    // the new swerve against that request. Otherwise the old swerve stays in use until the next
    // turn.
    if (!wary || dodges) walker.swerve = {};
    agent.params.updateFlags = dodges ? DT_CROWD_OBSTACLE_AVOIDANCE : 0;
    // Finding neighbours is the dearest part of a step. Who stands needs none, and who does not dodge only those it
    // touches.
    agent.params.collisionQueryRange = walker.standing ? 0.0f : walker.radius + (dodges ? dodgingReach : touchingReach);
    Store(walker.position, agent.npos);
    Store(walker.standing ? Vec3{} : walker.stride, agent.vel);
    // Wanted velocity and swerve together may be too fast, so the sum is cut to the walker's
    // speed.
    const Vec3 velocity = MoveTowards({}, wanted + walker.swerve, walker.speed);
    agents->requestMoveVelocity(walker.slot, glm::value_ptr(velocity));
    // Only an agent that Detour has walking is parked. The flag then tells a body parked here from
    // one that Detour itself holds invalid, and only the former is set walking again.
    if (walker.standing && agent.state == DT_CROWDAGENT_STATE_WALKING) {
        parked[walker.slot] = true;
    } else if (!walker.standing && parked[walker.slot]) {
        parked[walker.slot] = false;
        agent.state = DT_CROWDAGENT_STATE_WALKING;
    }
    if (parked[walker.slot]) Park(agent);
}

// DetourCrowd would work out a standing body's step in full, only for it to be thrown away. Instead the body sits the
// step out, still in the neighbour grid where walkers meet it, and is left as that step would have left it: still,
// with its boundary and corridor brought to where it stands.
void Crowd::Park(dtCrowdAgent& agent) {
    agent.state = DT_CROWDAGENT_STATE_INVALID;
    agent.desiredSpeed = 0.0f;
    for (float* velocity : {agent.vel, agent.dvel, agent.nvel}) dtVset(velocity, 0.0f, 0.0f, 0.0f);
    const dtQueryFilter* filter = agents->getFilter(agent.params.queryFilterType);
    // The boundary is costly to gather, so it is renewed only when the body has moved or its
    // polygons no longer hold.
    if (dtVdist2DSqr(agent.npos, agent.boundary.getCenter()) > 0.0f || !agent.boundary.isValid(query.get(), filter))
        agent.boundary.update(agent.corridor.getFirstPoly(), agent.npos, 0.0f, query.get(), filter);
    if (dtVdist2DSqr(agent.npos, agent.corridor.getPos()) > 0.0f) {
        agent.corridor.movePosition(agent.npos, query.get(), filter);
        // The corridor may settle on a slightly different point, and the agent has to agree with
        // it.
        dtVcopy(agent.npos, agent.corridor.getPos());
    }
}

void Crowd::TakeResult(Walker& walker, float seconds) {
    // The agent's position is not read back, so nothing in the step can shift a standing walker.
    if (walker.standing) {
        walker.velocity = walker.stride = {};
        return;
    }
    const dtCrowdAgent& agent = *agents->getAgent(walker.slot);
    // What avoidance changed in the requested velocity. GiveOrders adds it again on the steps in
    // between.
    if (agent.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE)
        walker.swerve = Flat(glm::make_vec3(agent.nvel) - glm::make_vec3(agent.dvel));
    const Vec3 before = walker.position;
    // The stride is the agent's own velocity and starts its next step. The velocity below is the
    // ground really covered, pushes included, so a shove does not build up as speed.
    walker.stride = Flat(glm::make_vec3(agent.vel));
    walker.position = Flat(glm::make_vec3(agent.npos) + RemainingOverlap(*agents, agent));
    walker.position = Confine(planner.PushedClear(walker, fastestPush * seconds));
    walker.velocity = (walker.position - before) / seconds;
}
