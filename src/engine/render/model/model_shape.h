#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/named_enum.h"

// How a surface takes the light. The vertex shader knows these by their numbers.
NAMED_ENUM(Finish, Matte, Metal, Keep, Glow, Tiles, Flow);

// A colour of a model's palette.
struct Pigment {
    Color color;
    Finish finish = Finish::Matte;
    bool isTeam = false;  // Blue for the player, red for the enemy.
};

// Solids, then from Disc on the marks that are painted flat on the ground.
NAMED_ENUM(ShapeKind, Ball, Dome, Box, Limb, Rod, Cone, Lathe, Tube, Torus, Slab, Fin, Plate, Ground, Disc, Rect, Path,
           Shadow);

// One shape of a model, as its line in the file gave it. docs/models.md says what each kind makes of its values.
struct ModelShape {
    bool IsDecal() const { return kind >= ShapeKind::Disc; }

    ShapeKind kind = ShapeKind::Ball;
    std::vector<Vec3> points;   // The centre, the ends, or a path.
    std::vector<float> sizes;   // Radii, extents or a thickness.
    std::vector<Vec2> outline;  // Of a lathe or a slab.
    Mat4 transform{1.0f};
    int part = 0;

    Pigment paint;
    Color topColor;  // The paint shades into this towards the top.
    bool enemyOnly = false;

    float detail = 1.0f;
    int sides = 0;        // A fixed number of flat sides, in place of a round look.
    float round = -1.0f;  // The radius of a box's corners; below zero it follows the box's size.
    float taper = 1.0f;
    float arc = 360.0f;
    float rough = 0.0f;
    float soft = 0.0f;
    bool faceted = false;
    bool smooth = false;
    std::uint32_t seed = 0;
};
