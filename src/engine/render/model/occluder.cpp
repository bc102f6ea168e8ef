/*
 * Picks out the shapes that can hide what is buried in them, and tests points against a shrunken
 * version of such a shape. Of turns a shape away unless it is plain, opaque, convex and large
 * enough. Contains takes a model-space point through toLine and measures it from the shape's first
 * point. The object keeps only a pointer, so the shape must outlive it and stay in place.
 */
#include "engine/render/model/occluder.h"

#include <algorithm>

namespace {

// A mesh lies inside the shape that it stands for, the more so the smaller and so the coarser it is.
constexpr float smallestRadius = 0.14f;
constexpr float safeShare = 0.86f;

}  // namespace

std::optional<Occluder> Occluder::Of(const ModelShape& shape) {
    const bool isPlain = shape.arc >= 360.0f && shape.rough == 0.0f && shape.sides == 0 && shape.taper == 1.0f &&
                         shape.detail >= 1.0f && !shape.enemyOnly && shape.paint.color.a == 1.0f;
    // Leans on the order of ShapeKind: Ball, Dome, Box, Limb and Rod must stay in front.
    const bool isConvex = shape.kind <= ShapeKind::Rod;
    if (!isPlain || !isConvex) return std::nullopt;
    const float radius = *std::max_element(shape.sizes.begin(), shape.sizes.end());
    if (radius * Length(Vec3(shape.transform[0])) < smallestRadius) return std::nullopt;
    return Occluder(shape);
}

bool Occluder::Contains(Vec3 point) const {
    const Vec3 local = Vec3(toLine * Vec4(point, 1.0f)) - shape->points.front();
    const std::vector<float>& sizes = shape->sizes;
    if (shape->kind == ShapeKind::Limb || shape->kind == ShapeKind::Rod) {
        const Vec3 axis = shape->points.back() - shape->points.front();
        const float along = glm::dot(local, axis) / LengthSquared(axis);
        return along > 0.0f && along < 1.0f &&
               Distance(local, axis * along) < Lerp(sizes.front(), sizes.back(), along) * safeShare;
    }
    const Vec3 extent(sizes[0], sizes[1], sizes[2]);
    if (shape->kind != ShapeKind::Box) {
        return (shape->kind == ShapeKind::Ball || local.y > 0.0f) && Length(local / extent) < safeShare;
    }
    // The rounded corners and edges are left out of it.
    const float shortest = std::min({extent.x, extent.y, extent.z});
    // A unit box with round at -1 gets 0.7 * 0.25 = 0.175, so points count up to 0.325 from its
    // centre on each axis.
    const float inset = 0.7f * std::max(shape->round, 0.25f * shortest);
    return glm::all(glm::lessThan(glm::abs(local), extent * 0.5f - inset));
}
