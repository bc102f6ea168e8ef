#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/named_enum.h"

// The pictures of data/effects/sprites.svg, in its order. They are white or grey, and take a colour when drawn.
NAMED_ENUM(ParticleSprite, Glow, Disc, Puff, Spark, Star, Ring, Confetti, Drop, Flame, Shard, Heart, Plus, Coin, Bubble,
           Skull, Target, Arrow, Leaf, Burst, Slash, Twinkle, Snowflake, Shadow, Line, Tile);

// All the particles, lines and blob shadows that one camera sees, gathered for a single draw call.
class SpriteBatch {
public:
    static constexpr int sheetColumns = 5;

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    struct RibbonPoint {
        Vec3 position;
        float width;
        Color color;
    };

    void Begin(Vec3 eyePosition, Quat eyeRotation);

    // `right` and `up` reach from the centre to the edges. An additive sprite only ever brightens what is behind it.
    void AddQuad(ParticleSprite sprite, Vec3 centre, Vec3 right, Vec3 up, Color color, bool additive = false);
    // A band through the points that faces the camera, or lies flat.
    void AddRibbon(std::span<const RibbonPoint> points, bool additive, bool flat);

    Vec3 Eye() const { return eye; }
    Quat EyeRotation() const { return rotation; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }

private:
    void AddVertex(ParticleSprite sprite, Vec3 position, Vec2 corner, Color color, bool additive);
    void JoinLastFour();

    Vec3 eye;
    Quat rotation;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};
