/*
 * Ties a node to a walker in the crowd of a nearby surface. Before each step the node's position
 * and the settings are copied to the walker; afterwards its position and heading go back to the
 * node. An agent without a crowd tries to join one at every step, so it may be enabled before its
 * surface.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/base/lists.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"

namespace {

constexpr float joiningDistance = 1.0f;
constexpr float secondsUntilBlocked = 1.0f;
// Slower than this it is only shuffling, and turning with every shuffle would look nervous.
constexpr float slowestTurningSpeed = 0.3f;

}  // namespace

NavAgent::~NavAgent() { Leave(); }

void NavAgent::OnEnable() {
    World::Get<Navigation>().agents.emplace_back(this);
    Join();
}

void NavAgent::OnDisable() {
    EraseFirst(World::Get<Navigation>().agents, this);
    Leave();
}

void NavAgent::Join() {
    walker = {.position = Flat(GetNode().Position())};
    // The position is flattened first, so the node's height does not count towards the distance.
    surface = World::Get<Navigation>().SurfaceNear(walker.position, joiningDistance);
    // In a full crowd the slot stays negative, and BeforeStep tries again.
    if (surface) surface->crowd->Add(walker);
}

void NavAgent::Leave() {
    // A crowd that is destroyed sets the slot to -1, so a surface that is gone is not touched
    // here.
    if (IsOnSurface()) surface->crowd->Remove(walker);
    walker = {};
}

void NavAgent::SetDestination(Vec3 point) {
    // Confined to the field, so that a point outside it still gives a place the walker can reach
    // for.
    if (IsOnSurface()) walker.HeadFor(surface->crowd->Confine(point));
}

NavAgent::PathState NavAgent::GetPathState() const {
    if (!walker.destination) return PathState::None;
    return walker.secondsWithoutProgress < secondsUntilBlocked ? PathState::Following : PathState::Blocked;
}

float NavAgent::RemainingDistance() const {
    return walker.destination ? Distance(walker.position, *walker.destination) : 0.0f;
}

void NavAgent::MoveBy(Vec3 offset) {
    if (!IsOnSurface()) return GetNode().SetPosition(GetNode().Position() + Flat(offset));
    // Walker and node are set together, so that both agree until the next step.
    walker.position = surface->crowd->Confine(GetNode().Position() + offset);
    PlaceNode();
}

void NavAgent::Warp(Vec3 position) {
    GetNode().SetPosition(position);
    if (!IsActiveAndEnabled()) return;
    Leave();
    Join();
    if (IsOnSurface()) PlaceNode();
}

void NavAgent::BeforeStep() {
    // Joining starts with a new walker, so a destination from a lost crowd is dropped.
    if (!IsOnSurface()) Join();
    walker.position = Flat(GetNode().Position());
    walker.radius = radius * GetNode().Scale().z;
    walker.speed = speed;
    walker.acceleration = acceleration;
    walker.standing = stopped || !drivesPosition;
}

void NavAgent::AfterStep(float seconds) {
    if (!IsOnSurface() || walker.standing) return;
    if (walker.velocity != Vec3{}) PlaceNode();
    // Turns by the stride, so a shove does not turn the agent.
    if (drivesRotation && Length(walker.stride) > slowestTurningSpeed) {
        Node& node = GetNode();
        node.SetRotation(RotateTowards(node.Rotation(), FromYaw(YawOf(walker.stride)), turnSpeed * seconds));
    }
}

void NavAgent::PlaceNode() { GetNode().SetPosition({walker.position.x, GetNode().Position().y, walker.position.z}); }
