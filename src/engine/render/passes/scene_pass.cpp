/*
 * Draws views over one another on a work surface of the target's size, then copies the result to
 * the target. Within a view the order is fixed: solid models, background, ground marks,
 * translucent models, sprites, with each step tested against the depths left before it. Work
 * surfaces are kept for reuse by size and kind, and the two GetReady methods do ahead of time what
 * Draw would otherwise do in its first frame.
 */
#include "engine/render/passes/scene_pass.h"

#include "engine/base/assets.h"
#include "engine/render/gl/saved_state.h"
#include "engine/render/passes/model_pass.h"
#include "engine/render/passes/sprite_pass.h"

namespace {
constexpr std::size_t workSurfacesKept = 4;  // The screen, a preview and a size or two of portrait.

Vec4 Premultiplied(Color color) { return {color.Rgb() * color.a, color.a}; }
}  // namespace

ScenePass::ScenePass() : sky(gl::Device::wholeViewport, Assets::ReadText("shaders/sky.frag")) {}

void ScenePass::Draw(gl::Device& device, std::span<const SceneView> views, Color clearColor,
                     const gl::RenderTarget& target) {
    // With no views there is only the clearing to do, and the target takes that directly.
    const gl::RenderTarget& surface = views.empty() ? target : WorkSurface(target.Size(), SurfaceKind(device));
    surface.Use();
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    // Colour is cleared once for all views, so that later ones lie over earlier ones; DrawView
    // clears the depths for each.
    glClear(GL_COLOR_BUFFER_BIT);
    if (views.empty()) return;

    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass, since ModelPass draws translucent models twice at the same depths,
    // and the second round would vanish otherwise.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // Space is left-handed.
    for (const SceneView& view : views) {
        DrawView(device, view);
        // Copied before the next view clears them, and only where the sizes agree.
        if (view.depths && view.depths->Size() == surface.Size()) surface.CopyDepthsTo(device.TargetOf(*view.depths));
    }
    glDisable(GL_DEPTH_TEST);
    surface.CopyTo(target);
}

bool ScenePass::GetSurfaceReady(const gl::Device& device, Vec2i size) {
    if (HasWorkSurface(size, SurfaceKind(device))) return false;
    // Cleared at once, so that the driver finds its memory now rather than in the frame that first draws on it.
    const gl::SavedState saved;
    WorkSurface(size, SurfaceKind(device)).Use();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Hands the clearing to the driver now instead of leaving it in the queue.
    glFlush();
    return true;
}

bool ScenePass::GetViewsReady(gl::Device& device, std::span<const SceneView> views) {
    bool uploaded = false;
    // Upload stands on the left so that it runs for every view; on the right it would be skipped
    // once one view had uploaded.
    for (const SceneView& view : views) uploaded = device.Get<ModelPass>().Upload(view) || uploaded;
    return uploaded;
}

void ScenePass::DrawView(gl::Device& device, const SceneView& view) {
    auto& models = device.Get<ModelPass>();
    models.Prepare(view);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    models.DrawOpaque(device, view);
    glDisable(GL_CULL_FACE);

    glEnable(GL_BLEND);
    // Background and marks are tested against the solid models but leave no depths that could hide
    // what follows.
    glDepthMask(GL_FALSE);
    DrawBackground(device, view);
    models.DrawGroundMarks(device, view);
    glDepthMask(GL_TRUE);

    glEnable(GL_CULL_FACE);
    models.DrawTranslucent(device, view);
    glDisable(GL_CULL_FACE);

    glDepthMask(GL_FALSE);
    if (!view.sprites.Indices().empty()) device.Get<SpritePass>().Draw(device, view);
    // Clearing depths obeys this mask too, so the next view's clearing relies on it being on
    // again.
    glDepthMask(GL_TRUE);
}

void ScenePass::DrawBackground(gl::Device& device, const SceneView& view) {
    // A fully clear background is skipped, which leaves earlier views visible behind this one.
    if (!view.hasSky && view.backgroundBottom.a == 0.0f && view.backgroundTop.a == 0.0f) return;
    sky.Use();
    sky.Set("low", Premultiplied(view.hasSky ? view.lighting.horizon : view.backgroundBottom));
    sky.Set("high", Premultiplied(view.hasSky ? view.lighting.zenith : view.backgroundTop));

    // A sky is anchored to the horizon, and reaches its full colour this far above it.
    constexpr float zenithSine = 0.3f;
    // Height of the view ray through the bottom (-1) or top (1) edge: the sine of its angle above
    // the horizon, as a share of zenithSine. For a level camera with projection[1][1] = 2, the top
    // edge gives 0.447 / 0.3, about 1.49.
    const auto height = [&](float edge) {
        return (view.rotation * Normalized(Vec3(0.0f, edge / view.projection[1][1], 1.0f))).y / zenithSine;
    };
    sky.Set("span", view.hasSky ? Vec2(height(-1.0f), height(1.0f)) : Vec2(0.0f, 1.0f));
    device.FillViewport();
}

gl::RenderTarget::Kind ScenePass::SurfaceKind(const gl::Device& device) const {
    return device.SmoothsEdges() ? gl::RenderTarget::Kind::Multisampled : gl::RenderTarget::Kind::Deep;
}

bool ScenePass::HasWorkSurface(Vec2i size, gl::RenderTarget::Kind kind) const {
    return std::any_of(workSurfaces.begin(), workSurfaces.end(),
                       [&](const auto& surface) { return surface.first == kind && surface.second->Size() == size; });
}

const gl::RenderTarget& ScenePass::WorkSurface(Vec2i size, gl::RenderTarget::Kind kind) {
    const auto found = std::find_if(workSurfaces.begin(), workSurfaces.end(), [&](const auto& surface) {
        return surface.first == kind && surface.second->Size() == size;
    });
    if (found != workSurfaces.end()) {
        // Moves the surface found to the end: A B C D becomes A C D B when B is asked for. The
        // front is thus the one unused for longest, and the first to go.
        std::rotate(found, found + 1, workSurfaces.end());
    } else {
        if (workSurfaces.size() == workSurfacesKept) workSurfaces.erase(workSurfaces.begin());
        workSurfaces.emplace_back(kind, std::make_unique<gl::RenderTarget>(size, kind));
    }
    // Both branches leave the wanted surface last. The reference outlives changes to the vector,
    // as the surface sits behind a pointer, but not its own removal.
    return *workSurfaces.back().second;
}
