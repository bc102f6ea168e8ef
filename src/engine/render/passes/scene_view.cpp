/*
 * Gathers what a camera sees into batches of bodies that can be drawn together, and a list of
 * sprites. The camera's values are filled in first, because models are culled and measured with
 * them. Models with light of their own then replace the view's lighting, and detail is chosen
 * last, when the number of bodies in each batch is final.
 */
#include "engine/render/passes/scene_view.h"

#include "engine/render/camera.h"
#include "engine/render/drawn_list.h"
#include "engine/render/model_renderer.h"
#include "engine/render/sprite_source.h"

namespace {

// From these sizes on, the corners of the coarser mesh would show.
constexpr float nearPixelsPerUnit = 45.0f;
constexpr float closeUpPixelsPerUnit = 110.0f;
constexpr int triangleAllowance = 60000;  // What a driver without a graphics card draws in good time.
constexpr float reachOfAnimation = 1.5f;  // How far a pose may take a model beyond its bounds.

// The longest of the matrix's three axes: a body scaled by 1, 2 and 1 counts as 2.
float ScaleOf(const Mat4& matrix) {
    return std::max({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))});
}

// Tests a sphere against the four side planes, read off the rows of the matrix; near and far are
// not tested. The planes are not of unit length, so the radius is multiplied by their length
// instead. A sphere near a corner may pass though it is out of sight, which costs only its
// drawing.
bool IsOutside(const SceneView& view, Vec3 centre, float radius) {
    const Mat4 rows = glm::transpose(view.viewProjection);
    for (const Vec4& plane : {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]}) {
        if (glm::dot(plane, Vec4(centre, 1.0f)) < -radius * Length(Vec3(plane))) return true;
    }
    return false;
}

void AddModels(SceneView& view, const Camera& camera) {
    std::vector<PosedPart> parts;
    for (const Ref<ModelRenderer>& renderer : DrawnList<ModelRenderer>::All()) {
        const ModelPtr& model = renderer->GetModel();
        const Material& material = *renderer->SharedMaterial();
        if (!model || !camera.Sees(renderer->GetNode().layer) || material.Opacity() <= 0.0f) continue;

        const Mat4& world = renderer->GetNode().WorldMatrix();
        const Mesh& mesh = model->MeshAt(Model::Detail::Crowd);
        const Vec3 centre = world * Vec4(mesh.bounds.Centre(), 1.0f);
        const float scale = ScaleOf(world);
        // A figure brings no light and has no ground marks. Anything else is never culled, so its
        // light counts even when its land is out of view, and its pixelsPerUnit stays 0.
        const bool isFigure = !model->OwnLighting() && mesh.solidIndices == std::ssize(mesh.indices);
        if (isFigure && IsOutside(view, centre, mesh.bounds.Radius() * scale * reachOfAnimation)) continue;
        if (model->OwnLighting()) {
            // Where several models bring light, the last one in the list wins.
            view.lighting = *model->OwnLighting();
            view.hasSky = true;
        }

        renderer->PoseParts(parts);
        // Valid only until the next Add, which may move the batches.
        SceneView::Batch& batch = view.Add(model, material, parts);
        // Pixels that one unit of the model covers at distance 1. With projection[1][1] = 2, a
        // height of 1000 and scale 1 that is 1000; at distance 10 it is 100, enough for Near but
        // not for CloseUp.
        const float pixels = view.projection[1][1] * static_cast<float>(view.size.y) * 0.5f * scale;
        // All bodies of a batch share one mesh, so the largest decides for them.
        if (isFigure) batch.pixelsPerUnit = std::max(batch.pixelsPerUnit, pixels / Distance(centre, view.eye));
    }
}

// Spends the triangles that the crowd meshes leave over on whatever looks largest.
void ChooseDetail(std::vector<SceneView::Batch>& batches) {
    // This also puts scenery last, so that the pixels which figures hide are never shaded.
    std::stable_sort(batches.begin(), batches.end(),
                     [](auto& a, auto& b) { return a.pixelsPerUnit > b.pixelsPerUnit; });
    const auto triangles = [](const SceneView::Batch& batch, Model::Detail detail) {
        return batch.model->MeshAt(detail).Triangles() * batch.instances;
    };
    // Crowd meshes are drawn even if they alone go over the allowance; spare is then negative and
    // nothing is raised.
    int spare = triangleAllowance;
    for (const SceneView::Batch& batch : batches) spare -= triangles(batch, batch.detail);
    // Largest first, so these get the first choice of what is spare. A batch that costs too much
    // is passed over, and a cheaper one after it may still be raised.
    for (SceneView::Batch& batch : batches) {
        const auto raise = [&](Model::Detail detail, float fromPixels) {
            if (batch.pixelsPerUnit < fromPixels || spare <= 0) return;
            // Counted from the detail reached so far, so that CloseUp doesn't pay for Near again.
            // Ten bodies going from 500 triangles to 2000 cost 15000.
            const int cost = triangles(batch, detail) - triangles(batch, batch.detail);
            if (cost > spare) return;
            spare -= cost;
            batch.detail = detail;
        };
        raise(Model::Detail::Near, nearPixelsPerUnit);
        raise(Model::Detail::CloseUp, closeUpPixelsPerUnit);
    }
}

void AddSprites(SceneView& view, const Camera& camera) {
    view.sprites.Begin(view.eye, view.rotation);
    // Sprites write no depths, so their order decides what covers what: those on the ground go in
    // first, beneath the rest.
    for (const bool onGround : {true, false}) {
        for (const Ref<SpriteSource>& source : DrawnList<SpriteSource>::All()) {
            if (source->LiesOnGround() == onGround && camera.Sees(source->GetNode().layer))
                source->AddSprites(view.sprites);
        }
    }
}

}  // namespace

SceneView SceneView::Of(const Camera& camera) {
    // Without a top colour of its own, the background is the same colour from bottom to top.
    SceneView view{.size = camera.PixelSize(),
                   .eye = camera.GetNode().Position(),
                   .rotation = camera.GetNode().Rotation(),
                   .projection = camera.ProjectionMatrix(),
                   .viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
                   .backgroundBottom = camera.background,
                   .backgroundTop = camera.backgroundTop.value_or(camera.background),
                   .depths = camera.GetDepthTexture()};
    // The studio's sun stands behind the viewer's shoulder, whichever way the camera looks.
    view.lighting.sunAngles.y += YawOf(view.rotation * Axis::forward);
    AddModels(view, camera);
    AddSprites(view, camera);
    ChooseDetail(view.batches);
    return view;
}

SceneView::Batch& SceneView::Add(const ModelPtr& model, const Material& material, std::span<const PosedPart> parts) {
    const Color tint = material.tint.WithAlpha(material.Opacity());
    // One part that shows through makes the whole body translucent.
    const bool translucent =
        std::any_of(parts.begin(), parts.end(), [&](const PosedPart& part) { return part.tint.a * tint.a < 1.0f; });
    // The tile size is set once for a whole batch, so bodies that differ in it can't share one. A
    // fading body likewise leaves its solid fellows for a batch of its own.
    auto batch = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) {
        return b.model == model && b.translucent == translucent && b.tileSize == material.tileSize;
    });
    if (batch == batches.end()) batch = batches.insert(batch, {model, translucent, material.tileSize});

    batch->instances += 1;
    batch->texels.emplace_back(material.enemy, material.sheen, material.flash, ToInt(material.skin));
    batch->texels.emplace_back(material.flowOffset, material.tileOffset);
    for (const PosedPart& part : parts) {
        // The matrix is stored by columns; transposing it gives rows. The fourth is left out,
        // being 0, 0, 0, 1 for any matrix that only moves, turns, scales or shears.
        const Mat4 rows = glm::transpose(part.matrix);
        batch->texels.insert(batch->texels.end(), {(part.tint * tint).Rgba(), rows[0], rows[1], rows[2]});
    }
    return *batch;
}
