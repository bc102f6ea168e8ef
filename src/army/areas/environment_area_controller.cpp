#include "army/areas/environment_area_controller.h"

#include "core/global.h"
#include "engine/base/data.h"
#include "engine/collision/collider.h"
#include "engine/navigation/nav_surface.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/model_renderer.h"

namespace {

// Half a tile, in the overlay's units.
constexpr float groundOffsetOdd = 0.083333f;

// Half the width and depth of the open ground in every battlefield's model. Props stay outside it.
constexpr Vec2 modelledArena{4.4f, 9.8f};
// Beyond the grids, for flanking an army and for coming up behind it.
constexpr Vec2 roomAroundGrids{0.9f, 1.6f};
constexpr Vec3 groundSize{200.0f, 2.0f, 200.0f};

}  // namespace

EnvironmentAreaController& EnvironmentAreaController::Build(Node& node, const Data& scenery) {
    auto& environment = node.Add<EnvironmentAreaController>();
    environment.groundRenderer = node.Add<ModelRenderer>(scenery["model"].As<std::string>());
    environment.hasPostProcessing = scenery.Get("hasPostProcessing", false);
    if (scenery.Has("weather")) node.AddChild("Weather").Add<ParticleEmitter>(scenery["weather"].As<std::string>());
    return environment;
}

EnvironmentAreaController& EnvironmentAreaController::BuildBattlefield(Node& node, const Data& scenery) {
    node.Add<NavSurface>(Rect{-modelledArena, modelledArena});
    Node& ground = node.AddChild("Ground");
    ground.layer = Global::GroundLayer;
    ground.Add<Collider>(Shape::Kind::Box, groundSize, Vec3(0.0f, -groundSize.y / 2, 0.0f));
    return Build(node, scenery);
}

void EnvironmentAreaController::SetGroundMatEven(bool xEven, bool yEven) {
    groundRenderer->OwnMaterial().SetTextureOffset("_OverlayTex",
                                                   {xEven ? 0.0f : groundOffsetOdd, yEven ? 0.0f : groundOffsetOdd});
}

void EnvironmentAreaController::FitAround(Vec2 reach) {
    const Vec2 needed = (reach + roomAroundGrids) / modelledArena;
    const float scale = std::max(needed.x, needed.y);
    GetNode().SetLocalScale(Vec3(scale));
    GetNode().Get<NavSurface>()->SetArea({-modelledArena * scale, modelledArena * scale});
}
