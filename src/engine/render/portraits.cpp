/*
 * Makes portraits on demand and keeps one texture for each distinct request. Asking for one only
 * stores a drawer and starts preparing the meshes; the drawing itself runs later, when the texture
 * is first shown. The drawer then turns the model, fits a camera to its vertices and has the scene
 * pass draw that single view.
 */
#include "engine/render/portraits.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model/mesh_preparer.h"
#include "engine/render/passes/scene_pass.h"
#include "engine/scene/world.h"

namespace {

constexpr float pitch = 12.0f;
constexpr float distanceInRadii = 5.0f;
constexpr float margin = 1.04f;

// Fits the picture to the figure's outline as the camera sees it.
SceneView Frame(const Portraits::Request& request, const Mat4& turn) {
    const Bounds& bounds = request.model->RestBounds();
    const float distance = std::max(bounds.Radius(), 0.01f) * distanceInRadii;
    SceneView view{.size = Vec2i(request.pixels), .rotation = FromEuler({pitch, 0.0f, 0.0f})};
    view.eye = Vec3(turn * Vec4(bounds.Centre(), 1.0f)) - view.rotation * Axis::forward * distance;
    const Mat4 toEye = glm::inverse(Compose(view.eye, view.rotation, Vec3(1.0f)));

    // Measured as offset divided by depth, the tangent of the viewing angle. The tiny starting box
    // keeps the extent above zero even for a mesh without vertices.
    Rect outline{Vec2(-0.001f), Vec2(0.001f)};
    for (const Mesh::Vertex& vertex : request.model->MeshAt(Model::Detail::CloseUp).vertices) {
        const Vec3 seen = toEye * (turn * Vec4(vertex.position, 1.0f));
        outline = {glm::min(outline.min, Vec2(seen) / seen.z), glm::max(outline.max, Vec2(seen) / seen.z)};
    }
    const float half = std::max(outline.Size().x, outline.Size().y) * 0.5f * margin / request.zoom;
    // For an outline 0.4 high at zoom 2, `half` without its margin is 0.1, so the centre lies 0.1
    // below the top instead of 0.2.
    const Vec2 centre(outline.Centre().x, std::max(outline.Centre().y, outline.max.y - half / margin));
    // Shifting after the perspective moves the figure within the picture without changing the
    // angle it is seen from.
    view.projection = glm::translate(Mat4(1.0f), Vec3(-centre / half, 0.0f)) *
                      glm::perspective(2.0f * std::atan(half), 1.0f, distance * 0.5f, distance * 2.0f);
    view.viewProjection = view.projection * toEye;
    return view;
}

void Draw(const Portraits::Request& request, gl::Device& device, gl::RenderTarget& target) {
    const Mat4 turn = glm::mat4_cast(FromYaw(180.0f - request.yaw));
    SceneView view = Frame(request, turn);
    const Material material{.skin = request.skin, .enemy = request.enemy ? 1.0f : 0.0f};
    view.Add(request.model, material, std::vector(request.model->Parts().size(), PosedPart{turn})).detail =
        Model::Detail::CloseUp;
    device.Get<ScenePass>().Draw(device, {&view, 1}, Colors::clear, target);
}

}  // namespace

TexturePtr Portraits::Of(const Request& request) {
    TexturePtr& portrait = World::Get<Portraits>().made[request];
    if (!portrait) {
        // A portrait is asked for before it is shown, often a frame or more: time enough to make its mesh elsewhere.
        if (request.model) {
            World::Get<MeshPreparer>().Prepare(
                {{.read = request.model, .details = {Model::Detail::Crowd, Model::Detail::CloseUp}}});
        }
        // The request is captured by value, since the drawer runs after this call has returned.
        portrait = std::make_shared<RenderTexture>(
            Vec2i(request.pixels),
            [request](gl::Device& device, gl::RenderTarget& target) { Draw(request, device, target); });
    }
    return portrait;
}
