/*
 * Joins shapes into one mesh in four passes, whose order becomes the order of the indices. In each
 * pass a wanted shape is sculpted into a patch, loses the triangles buried in other shapes, is
 * measured against the speck size, and is then painted and added by Append. Append also settles
 * the winding, drops collapsed triangles and widens the bounds.
 */
#include "engine/render/model/mesh_builder.h"

#include <limits>

#include "engine/render/model/occluder.h"
#include "engine/render/model/sculptor.h"

namespace {

constexpr float contactHeight = 0.35f;  // Below this, surfaces darken as they near the ground.
constexpr float contactShade = 0.25f;
constexpr float mottleSize = 3.5f;  // Of the blotches on the ground.
constexpr float markLift = 0.01f;
constexpr std::size_t mostShapesToCompare = 200;

Bounds BoundsOf(const MeshPatch& patch) {
    // Starting from the opposite extremes lets the first point set both ends.
    Bounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const MeshPatch::Point& point : patch.points) {
        bounds = {glm::min(bounds.min, point.position), glm::max(bounds.max, point.position)};
    }
    return bounds;
}

Color ColorAt(const ModelShape& shape, const MeshPatch::Point& point, const Bounds& bounds) {
    if (shape.kind == ShapeKind::Ground || shape.IsDecal()) {
        // Stretches the noise about its middle, so that blotches have even cores: 0.5 stays 0.5,
        // while 0.1875 becomes 0 and 0.8125 becomes 1.
        const float blotch = SmoothStep(Noise(point.position / mottleSize, shape.seed) * 1.6f - 0.3f);
        const Color color = Lerp(shape.paint.color, shape.topColor, blotch);
        return color.WithAlpha(color.a * point.alpha);
    }
    const Color color =
        Lerp(shape.paint.color, shape.topColor, InverseLerp(bounds.min.y, bounds.max.y, point.position.y));
    if (shape.paint.finish == Finish::Glow) return color;
    // Halfway up, at 0.175, this is 0.5, so a wall whose normal is level keeps 1 - 0.25 * 0.5 =
    // 0.875 of its colour. Surfaces that face straight up are not darkened.
    const float nearGround = 1.0f - Clamp01(std::abs(point.position.y) / contactHeight);
    return (color * (1.0f - contactShade * nearGround * (1.0f - Clamp01(point.normal.y)))).WithAlpha(color.a);
}

void DropBuried(MeshPatch& patch, const ModelShape& shape, std::span<const Occluder> occluders) {
    for (const Occluder& occluder : occluders) {
        if (!occluder.MayHide(shape)) continue;
        const auto inside = [&](int point) { return occluder.Contains(patch.points[point].position); };
        // All three corners have to lie in the same occluder. A triangle that pokes out of it, or
        // is covered only by several together, stays.
        std::erase_if(patch.triangles, [&](const glm::ivec3& t) { return inside(t.x) && inside(t.y) && inside(t.z); });
    }
}

void Append(Mesh& mesh, const ModelShape& shape, const MeshPatch& patch) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const Bounds bounds = BoundsOf(patch);
    for (const MeshPatch::Point& point : patch.points) {
        // The conversion to bytes truncates, so adding a half rounds to the nearest: 0.5 becomes
        // 128, and 1 becomes 255.
        const glm::u8vec4 color(glm::clamp(ColorAt(shape, point, bounds).Rgba(), 0.0f, 1.0f) * 255.0f + 0.5f);
        mesh.vertices.push_back({point.position + Axis::up * (shape.IsDecal() ? markLift : 0.0f),
                                 point.normal,
                                 {color.r, color.g, color.b, color.a},
                                 static_cast<std::uint8_t>(shape.part),
                                 static_cast<std::uint8_t>(shape.paint.finish),
                                 shape.paint.isTeam,
                                 shape.enemyOnly});
    }
    for (glm::ivec3 triangle : patch.triangles) {
        const MeshPatch::Point &a = patch.points[triangle.x], &b = patch.points[triangle.y],
                               &c = patch.points[triangle.z];
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        const float longest = std::max(LengthSquared(b.position - a.position), LengthSquared(c.position - a.position));
        // Both sides are areas, so the test does not depend on the model's scale: two edges of
        // equal length are dropped when the sine of their angle is 0.0001 or less.
        if (Length(facing) <= longest * 1e-4f) continue;  // Collapsed at a pole or a sharp edge.
        // Patches may wind either way. Swapping two corners where the face opposes its normals
        // makes every triangle anticlockwise seen from outside.
        if (glm::dot(facing, a.normal + b.normal + c.normal) < 0.0f) std::swap(triangle.y, triangle.z);
        for (int corner = 0; corner < 3; ++corner) mesh.indices.push_back(first + triangle[corner]);
    }
    // Relies on the order of Finish: Tiles and whatever follows it count as patterns.
    mesh.hasPattern = mesh.hasPattern || shape.paint.finish >= Finish::Tiles;
    if (shape.IsDecal()) return;
    // The first vertices set the bounds outright, so the default value of the mesh's bounds does
    // not count.
    mesh.bounds =
        first == 0 ? bounds : Bounds{glm::min(mesh.bounds.min, bounds.min), glm::max(mesh.bounds.max, bounds.max)};
}

}  // namespace

Mesh BuildMesh(std::span<const ModelShape> shapes, float detail, float speck) {
    // Comparing every shape with every other would keep the player waiting for an environment.
    std::vector<Occluder> occluders;
    for (const ModelShape& shape : shapes) {
        // Beyond 200 shapes the list stays empty, and DropBuried then removes nothing.
        const auto occluder = shapes.size() <= mostShapesToCompare ? Occluder::Of(shape) : std::nullopt;
        if (occluder) occluders.push_back(*occluder);
    }

    Mesh mesh;
    const auto appendAll = [&](auto wanted) {
        for (const ModelShape& shape : shapes) {
            if (!wanted(shape)) continue;
            MeshPatch patch = Sculpt(shape, detail);
            DropBuried(patch, shape, occluders);
            // DropBuried takes triangles but leaves their points, so this measures the whole
            // shape, buried parts included.
            const Vec3 size = BoundsOf(patch).Size();
            if (std::max({size.x, size.y, size.z}) >= speck || shape.paint.finish == Finish::Keep)
                Append(mesh, shape, patch);
        }
    };
    // The ground follows what stands on it, so that the pixels which are hidden are not shaded.
    appendAll([](const ModelShape& shape) { return shape.kind < ShapeKind::Ground; });
    appendAll([](const ModelShape& shape) { return shape.kind == ShapeKind::Ground; });
    // Has to be taken between the ground and the decals, since it marks where one ends and the
    // other begins.
    mesh.solidIndices = static_cast<int>(mesh.indices.size());
    appendAll([](const ModelShape& shape) { return shape.IsDecal() && shape.kind != ShapeKind::Shadow; });
    appendAll([](const ModelShape& shape) { return shape.kind == ShapeKind::Shadow; });
    return mesh;
}
