#pragma once

#include "engine/collision/shape.h"
#include "engine/scene/component.h"

// Makes its node something that rays and triggers can hit, while it is enabled. It blocks nothing.
class Collider final : public Component {
public:
    // The size is the whole box's. Of a capsule, which stays upright, x is the diameter and y the height.
    Collider(Shape::Kind kind, Vec3 size, Vec3 centre = {}) : kind(kind), size(size), centre(centre) {}

    // Where the node's transform puts it; also right while disabled.
    Shape WorldShape() const;

    Shape::Kind kind;
    Vec3 size;
    Vec3 centre;

private:
    void OnEnable() override;
    void OnDisable() override;
};
