#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/passes/scene_view.h"

// Draws a view's particles, lines and blob shadows.
class SpritePass {
public:
    SpritePass();

    void Draw(gl::Device& device, const SceneView& view);

private:
    gl::Program program;
    gl::Geometry geometry;
    TexturePtr sheet;
};
