/*
 * Gathers sprites and ribbons as triangles in one vertex and one index list. Begin empties both
 * and sets the eye that ribbons turn towards, so it comes before a camera's first sprite. Quads
 * and ribbons alike add vertices in pairs, which JoinLastFour turns into two triangles.
 */
#include "engine/render/sprite_batch.h"

#include "engine/base/lists.h"

void SpriteBatch::Begin(Vec3 eyePosition, Quat eyeRotation) {
    eye = eyePosition;
    rotation = eyeRotation;
    vertices.clear();
    indices.clear();
}

void SpriteBatch::AddQuad(ParticleSprite sprite, Vec3 centre, Vec3 right, Vec3 up, Color color, bool additive) {
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        AddVertex(sprite, centre + right * corner.x + up * corner.y, corner, color, additive);
    }
    JoinLastFour();
}

void SpriteBatch::AddRibbon(std::span<const RibbonPoint> points, bool additive, bool flat) {
    for (int i = 0; i < Count(points); ++i) {
        const RibbonPoint& point = points[i];
        // The direction runs from the previous point to the next, so that bends are shared evenly;
        // at the ends the point itself stands in for the missing neighbour.
        const Vec3 along = points[std::min(i + 1, Count(points) - 1)].position - points[std::max(i - 1, 0)].position;
        const Vec3 across = Normalized(glm::cross(along, flat ? Axis::up : eye - point.position)) * point.width * 0.5f;
        AddVertex(ParticleSprite::Line, point.position - across, {-1, 0}, point.color, additive);
        AddVertex(ParticleSprite::Line, point.position + across, {1, 0}, point.color, additive);
        if (i > 0) JoinLastFour();
    }
}

void SpriteBatch::AddVertex(ParticleSprite sprite, Vec3 position, Vec2 corner, Color color, bool additive) {
    // Sprites count from the top row, but UVs from the bottom. Confetti, number 6, is in column 1
    // and row 3, so its U runs from 0.2 to 0.4 and its V from 0.6 to 0.8.
    const Vec2 cell(ToInt(sprite) % sheetColumns, sheetColumns - 1 - ToInt(sprite) / sheetColumns);
    // With premultiplied blending, an alpha of zero adds the colour without dimming what is behind
    // it.
    const Vec4 premultiplied(color.Rgb() * Clamp01(color.a), additive ? 0.0f : color.a);
    const glm::u8vec4 bytes(glm::clamp(premultiplied, 0.0f, 1.0f) * 255.0f + 0.5f);
    vertices.push_back(
        {position, (cell + 0.5f + corner * 0.5f) / float{sheetColumns}, {bytes.r, bytes.g, bytes.b, bytes.a}});
}

void SpriteBatch::JoinLastFour() {
    const auto first = static_cast<std::uint32_t>(vertices.size() - 4);
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
}
