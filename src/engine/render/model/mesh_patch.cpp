/*
 * Collects points and triangles for one shape. AddGrid and AddPolygon append, numbering their
 * triangles from the points already there, so one patch can be put together from several calls.
 * Transform and Facet then work on everything gathered so far. Facet goes by the existing normals
 * to tell which side is outside, so these have to be set before it runs.
 */
#include "engine/render/model/mesh_patch.h"

#include <numeric>

#include "engine/base/lists.h"

namespace {

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0,0), (1,0), (0,1)
// gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// A corner can be cut off when it points outwards and no other corner lies inside it.
bool IsEar(std::span<const Vec2> outline, const std::vector<int>& remaining, glm::ivec3 corner) {
    const Vec2 a = outline[corner.x], b = outline[corner.y], c = outline[corner.z];
    // A straight corner gives 0 and passes, so points along an edge can be cut off too, as flat
    // triangles.
    if (Turn(a, b, c) < 0.0f) return false;
    return std::none_of(remaining.begin(), remaining.end(), [&](int other) {
        const Vec2& p = outline[other];
        // Corners are told apart by position, so a repeated point does not block the ear it
        // belongs to.
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    });
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0.0f;
    // The remainder joins the last corner to the first. An anticlockwise unit square from the
    // origin adds 0 + 1 + 1 + 0 = 2, hence an area of 1.
    for (std::size_t i = 0; i < outline.size(); ++i) twice += Turn({}, outline[i], outline[(i + 1) % outline.size()]);
    return twice * 0.5f;
}

void MeshPatch::AddGrid(int rows, int columns, bool closed, const std::function<Point(int, int)>& pointAt) {
    const int first = Count(points);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) points.push_back(pointAt(row, column));
    }
    // The remainder matters only for a closed grid: with 4 columns, column 3 joins column 0 and
    // each band has 4 quadrilaterals, against 3 when open.
    const auto index = [&](int row, int column) { return first + row * columns + column % columns; };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < (closed ? columns : columns - 1); ++column) {
            triangles.emplace_back(index(row, column), index(row, column + 1), index(row + 1, column + 1));
            triangles.emplace_back(index(row, column), index(row + 1, column + 1), index(row + 1, column));
        }
    }
}

void MeshPatch::AddPolygon(std::span<const Vec2> outline, const std::function<Point(int)>& pointAt) {
    const int first = Count(points);
    for (int corner = 0; corner < Count(outline); ++corner) points.push_back(pointAt(corner));

    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    // IsEar expects an anticlockwise outline. Only the order of cutting is reversed; the points
    // keep the outline's numbering.
    if (SignedArea(outline) < 0.0f) std::reverse(remaining.begin(), remaining.end());
    // Each round cuts one corner, so 5 corners give 3 triangles, and fewer than 3 give none. The
    // count has to shrink in step with the list, because cornerAt wraps by it.
    for (int count = Count(remaining); count >= 3; --count) {
        const auto cornerAt = [&](int i) {
            return glm::ivec3(remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]);
        };
        // An outline that crosses itself may have no ear; its last corner goes then.
        int ear = 0;
        while (ear < count - 1 && !IsEar(outline, remaining, cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear) + first);
        remaining.erase(remaining.begin() + ear);
    }
}

void MeshPatch::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals square to surfaces under uneven scaling. The matrix has
    // to be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Point& point : points) {
        point.position = matrix * Vec4(point.position, 1.0f);
        point.normal = Normalized(forNormals * point.normal);
    }
}

void MeshPatch::Facet() {
    std::vector<Point> separate;
    for (glm::ivec3& triangle : triangles) {
        const Point a = points[triangle.x], b = points[triangle.y], c = points[triangle.z];
        Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle without area gets a zero normal here instead of a division by zero.
        normal /= std::max(Length(normal), 1e-12f);
        if (glm::dot(normal, a.normal + b.normal + c.normal) < 0.0f) normal = -normal;
        triangle = glm::ivec3(0, 1, 2) + Count(separate);
        for (const Point& corner : {a, b, c}) separate.push_back({corner.position, normal, corner.alpha});
    }
    // Three points for each triangle replace the shared ones, and points that no triangle used are
    // gone.
    points = std::move(separate);
}
