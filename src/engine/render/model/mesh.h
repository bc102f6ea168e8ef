#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/bounds.h"

// A model's triangles, in its rest pose.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        std::array<std::uint8_t, 4> color;
        std::uint8_t part;
        std::uint8_t finish;
        std::uint8_t isTeam;
        std::uint8_t enemyOnly;
    };

    int Triangles() const { return static_cast<int>(indices.size() / 3); }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // The solids, then the marks on the ground in the order they are painted.
    int solidIndices = 0;
    Bounds bounds;            // Of the solids.
    bool hasPattern = false;  // Some surface is tiled or flows.
};
