#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/passes/scene_view.h"

// Draws views, one over another, with smooth edges where the device asks for them.
class ScenePass {
public:
    ScenePass();

    // Leaves depth testing and culling off.
    void Draw(gl::Device& device, std::span<const SceneView> views, Color clearColor, const gl::RenderTarget& target);
    // What the first frame to draw views would otherwise stop for, got ready ahead, each saying whether there was
    // anything to do: the surface that they are drawn on for a picture of this size, and their meshes on the card.
    bool GetSurfaceReady(const gl::Device& device, Vec2i size);
    bool GetViewsReady(gl::Device& device, std::span<const SceneView> views);

private:
    void DrawView(gl::Device& device, const SceneView& view);
    void DrawBackground(gl::Device& device, const SceneView& view);
    const gl::RenderTarget& WorkSurface(Vec2i size, gl::RenderTarget::Kind kind);
    bool HasWorkSurface(Vec2i size, gl::RenderTarget::Kind kind) const;
    gl::RenderTarget::Kind SurfaceKind(const gl::Device& device) const;

    gl::Program sky;
    std::vector<std::pair<gl::RenderTarget::Kind, std::unique_ptr<gl::RenderTarget>>> workSurfaces;  // Latest last.
};
