#include "army/areas/environment_area_controller.h"

#include "core/global.h"
#include "engine/base/data.h"
#include "engine/collision/collider.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/model_renderer.h"

namespace {

// Half a tile, in the overlay's units.
constexpr float groundOffsetOdd = 0.083333f;

// Room for the largest grids, for flanking them and for coming up behind them. Scenery stays outside it.
constexpr Rect walkableGround{{-5.5f, -12.0f}, {5.5f, 12.0f}};
constexpr Vec3 groundSize{200.0f, 2.0f, 200.0f};

}  // namespace

EnvironmentAreaController& EnvironmentAreaController::Build(Node& node, const Data& scenery) {
    auto& environment = node.Add<EnvironmentAreaController>();
    environment.groundRenderer = node.Add<ModelRenderer>(scenery["model"].As<std::string>());
    environment.hasPostProcessing = scenery.Get("hasPostProcessing", false);
    return environment;
}

EnvironmentAreaController& EnvironmentAreaController::BuildBattlefield(Node& node, const Data& scenery) {
    node.Add<NavSurface>(walkableGround);
    Node& ground = node.AddChild("Ground");
    ground.layer = Global::GroundLayer;
    ground.Add<Collider>(Shape::Kind::Box, groundSize, Vec3(0.0f, -groundSize.y / 2, 0.0f));
    return Build(node, scenery);
}

void EnvironmentAreaController::SetGroundMatEven(bool xEven, bool yEven) {
    groundRenderer->OwnMaterial().SetTextureOffset("_OverlayTex",
                                                   {xEven ? 0.0f : groundOffsetOdd, yEven ? 0.0f : groundOffsetOdd});
}
