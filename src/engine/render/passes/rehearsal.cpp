#include "engine/render/passes/rehearsal.h"

#include "engine/render/gl/saved_state.h"
#include "engine/render/passes/finishing_pass.h"
#include "engine/render/passes/scene_pass.h"

namespace {

// Not a power of two, as the screen is not: a driver compiles textures of such sizes apart.
const Vec2i pictureSize(18, 32);

// A body standing in the middle of the picture, and a patch of land under a sky.
constexpr std::string_view figureText = "ball #D04040 0,.75,0 .5\n";
constexpr std::string_view landText = "sky #4FA8F0 #D8F2E4\nsun #FFEBC8 50,215\nground #6CB850 0 4\n";
constexpr std::string_view markedLandText = "ground #6CB850 0 4\ndisc #3FA7F5 0 1,1 soft=.3\n";

SceneView EmptyView() {
    SceneView view;
    view.size = pictureSize;
    view.rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f);
    view.eye = {0.0f, 0.75f, -4.0f};
    view.projection = glm::perspective(0.8f, static_cast<float>(pictureSize.x) / pictureSize.y, 0.5f, 50.0f);
    view.viewProjection = view.projection * glm::lookAt(view.eye, Vec3(0.0f, 0.75f, 0.0f), Axis::up);
    return view;
}

SceneView ViewOf(std::string_view modelText, Model::Detail detail = Model::Detail::Crowd, float opacity = 1.0f) {
    SceneView view = EmptyView();
    const ModelPtr model = Model::Parse(modelText, "rehearsal");
    if (model->OwnLighting()) view.lighting = *model->OwnLighting();
    Material material;
    material.tint = Colors::white.WithAlpha(opacity);
    const std::vector<PosedPart> parts(model->Parts().size(), PosedPart{.tint = Colors::white});
    view.Add(model, material, parts).detail = detail;
    return view;
}

// The view is made only when it is drawn, so that nothing is read before the renderer first draws.
Rehearsal::Scene Models(std::function<SceneView()> makeView) {
    return [makeView = std::move(makeView)](gl::Device& device, const gl::RenderTarget& target) {
        const SceneView view = makeView();
        device.Get<ScenePass>().Draw(device, {&view, 1}, Colors::clear, target);
    };
}

Rehearsal::Scene Finishing(float blur, ColorGrade grade) {
    return [blur, grade](gl::Device& device, const gl::RenderTarget& target) {
        device.Get<FinishingPass>().Apply(device, target, blur, grade);
    };
}

}  // namespace

Rehearsal::Rehearsal() {
    // The three ways of lighting a model, and the ways of blending and testing depth that the scene pass uses for
    // each kind of thing in a view.
    Add(Models([] { return ViewOf(figureText); }));
    Add(Models([] { return ViewOf(figureText, Model::Detail::CloseUp); }));
    Add(Models([] { return ViewOf(figureText, Model::Detail::Crowd, 0.5f); }));
    Add(Models([] { return ViewOf(landText); }));
    Add(Models([] {
        SceneView sky = ViewOf(landText);
        sky.hasSky = true;
        sky.batches.clear();
        return sky;
    }));
    Add(Models([] { return ViewOf(markedLandText); }));
    Add(Models([] {
        SceneView sparks = EmptyView();
        sparks.sprites.Begin(sparks.eye, sparks.rotation);
        sparks.sprites.AddQuad(ParticleSprite::Glow, {0.0f, 0.75f, 0.0f}, Axis::right, Axis::up, Colors::white);
        return sparks;
    }));

    // A graded picture, and one blurred under an open screen.
    ColorGrade graded;
    graded.saturation = 1.1f;
    Add(Finishing(0.0f, graded));
    Add(Finishing(0.5f, ColorGrade()));
}

bool Rehearsal::Step(gl::Device& device) {
    if (scenes.empty()) return false;
    if (!target) target.emplace(pictureSize, gl::RenderTarget::Kind::Deep);
    const gl::SavedState saved;
    const Scene scene = std::move(scenes.front());
    scenes.pop_front();
    target->Use();
    scene(device, *target);
    if (scenes.empty()) target.reset();
    return true;
}
