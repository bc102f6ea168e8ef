#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/math.h"

// The surface of one shape while it is being made: bare triangles, which may wind either way.
struct MeshPatch {
    struct Point {
        Vec3 position;
        Vec3 normal = Axis::up;
        float alpha = 1.0f;
    };

    // A sheet of quadrilaterals. A closed one joins its last column to its first.
    void AddGrid(int rows, int columns, bool closed, const std::function<Point(int row, int column)>& pointAt);
    // A flat polygon, which may be concave. `pointAt` places each corner of the outline.
    void AddPolygon(std::span<const Vec2> outline, const std::function<Point(int corner)>& pointAt);
    void Transform(const Mat4& matrix);
    void Facet();  // Gives each triangle corners of its own, facing its own way.

    std::vector<Point> points;
    std::vector<glm::ivec3> triangles;
};

// Positive when the outline runs anticlockwise.
float SignedArea(std::span<const Vec2> outline);
