#pragma once

#include "engine/navigation/walker.h"
#include "engine/scene/component.h"

class NavSurface;

// Walks its node to a destination, round everyone else, while it is enabled and stands on a NavSurface.
class NavAgent final : public Component {
public:
    enum class PathState {
        None,
        Following,
        Blocked,  // Still trying, but no closer for a while: worth planning again.
    };

    ~NavAgent() override;

    bool IsOnSurface() const { return walker.slot >= 0; }
    Vec3 Velocity() const { return walker.velocity; }

    void SetDestination(Vec3 point);
    void ResetPath() { walker.destination.reset(); }
    PathState GetPathState() const;
    float RemainingDistance() const;  // 0 without a path.

    // Both also work while the agent is off. Only a warp drops the path.
    void MoveBy(Vec3 offset);
    void Warp(Vec3 position);

    float radius = 0.25f;  // Before the node's scale.
    float speed = 2.0f;
    float acceleration = 12.0f;
    float turnSpeed = 540.0f;  // Degrees a second.
    // A stopped agent keeps its path and holds its ground: the others go round it and cannot shove it.
    bool stopped = false;
    // While it does not drive its node's position an agent stands as if stopped. It never sets the node's height.
    bool drivesPosition = true;
    bool drivesRotation = true;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    void Join();
    void Leave();
    void BeforeStep();
    void AfterStep(float seconds);
    void PlaceNode();

    Walker walker;
    Ref<NavSurface> surface;
};
