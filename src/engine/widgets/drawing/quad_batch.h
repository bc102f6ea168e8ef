#pragma once

#include <array>
#include <vector>

#include "engine/render/gl/device.h"
#include "engine/widgets/drawing/picture_store.h"

// Gathers textured quads, one run for as long as the texture and the clip stay the same, and draws the runs together
// when flushed, each in one call.
class QuadBatch {
public:
    struct Corner {
        Vec2 position;  // Screen pixels.
        Vec2 texel;     // Of the picture, from its origin.
    };

    QuadBatch();

    void Begin(gl::Device& target, Vec2i screenSize);
    void SetClip(const Rect& pixels);
    void Add(const Patch& patch, const std::array<Corner, 4>& corners, Color color, bool additive);
    void Flush();
    void End();
    // Forgets what was gathered, without drawing it.
    void Discard();

    Action beforeDrawing;  // Called when a flush is about to draw.

private:
    struct Run {
        Patch source;
        Rect clip;
        bool blends = false;
        int first = 0;
        int count = 0;
    };

    void Cut();

    struct Vertex {
        Corner corner;
        glm::u8vec4 color;
        Vec2 origin;
    };

    gl::Program program;
    gl::Geometry geometry;
    gl::Device* device = nullptr;
    Vec2 screen;
    Rect clip;
    Patch source;
    bool blends = false;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};
