#pragma once

#include <optional>

#include "engine/render/model/model_shape.h"

// The inside of a plain convex shape. Figures are built by sinking shapes into one another, and the triangles that are
// buried that way need not be drawn.
class Occluder {
public:
    // Nothing for a shape that cannot be relied on to hide what is inside it.
    static std::optional<Occluder> Of(const ModelShape& shape);

    bool MayHide(const ModelShape& other) const { return &other != shape && other.part == shape->part; }
    bool Contains(Vec3 point) const;

private:
    explicit Occluder(const ModelShape& shape) : shape(&shape), toLine(glm::inverse(shape.transform)) {}

    const ModelShape* shape;
    Mat4 toLine;  // Into the space that the shape's own values are given in.
};
