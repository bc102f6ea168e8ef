#pragma once

#include "engine/navigation/walker.h"
#include "engine/scene/component.h"

// Takes a round patch out of the walkable ground while it is enabled.
class NavObstacle final : public Component {
public:
    explicit NavObstacle(float radius) : radius(radius) {}

    Footing GetFooting() const;

    float radius;  // Before the node's scale.

private:
    void OnEnable() override;
    void OnDisable() override;
};
