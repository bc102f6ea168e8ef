/*
 * Builds the menu's scene out of two sources: the staging data gives the poses of toys, chest,
 * raiders and camera, and the scenery passed in gives the landscape. BuildMenuEnvironment adds the
 * MenuDiorama and hands it the nodes it works with. AimAtDiorama reads the same staging, so that
 * the view and the poses are tuned together.
 */
#include "screens/diorama/menu_diorama_layout.h"

#include "army/areas/environment_area_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/data.h"
#include "engine/collision/collider.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/node.h"
#include "screens/diorama/diorama_lens.h"
#include "screens/diorama/menu_diorama.h"
#include "screens/diorama/menu_toy_container.h"

namespace {

constexpr std::string_view stagingFile = "diorama.json";

// A pose must have "at"; "yaw" may be left out and counts as 0.
Node& Place(Node& parent, std::string name, const Data& pose) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(pose["at"].As<Vec3>());
    node.SetLocalRotation(FromYaw(pose.Get("yaw", 0.0f)));
    return node;
}

Animator& BuildIdleChest(Node& node, const Data& chest) {
    node.tag = "IdleChest";
    node.SetLocalScale(chest["scale"].As<Vec3>());
    const auto touchArea = chest["touchArea"].As<Vec3>();
    // The box is raised by half its height so that it stands on the node's origin: a height of 2
    // puts its centre at 1 and its base at 0.
    node.Add<Collider>(Shape::Kind::Box, touchArea, Vec3(0.0f, touchArea.y / 2, 0.0f));
    node.Add<BlobShadow>(chest["shadow"].As<float>());
    node.Add<ModelRenderer>("menu/idle_chest");

    Node& shimmer = node.AddChild("Shimmer");
    shimmer.Add<ParticleEmitter>("IdleChestShimmer");
    // The shimmer starts off because the chest starts without an "Opened" event; from then on the
    // animation's events switch it.
    shimmer.SetActive(false);
    auto& animator = node.Add<Animator>(AnimatorDefinition::Load("models/menu/idle_chest.anim"));
    animator.OnEvent("Opened", &shimmer, [&shimmer] { shimmer.SetActive(true); });
    animator.OnEvent("Closed", &shimmer, [&shimmer] { shimmer.SetActive(false); });
    return animator;
}

}  // namespace

EnvironmentAreaController& BuildMenuEnvironment(Node& node, const Data& scenery) {
    const BuildScope scope;
    const Data staging = Data::Load(stagingFile);
    auto& diorama = node.Add<MenuDiorama>();
    // The order in the staging data matters: the toys are handed out smallest kind first, so the
    // spots for small kinds must be listed first.
    for (const Data& spot : staging["toys"].Items()) {
        diorama.menuToyContainers.emplace_back(Place(node, "Toy", spot).Add<MenuToyContainer>());
    }
    diorama.chestAnimator = BuildIdleChest(Place(node, "Idle chest", staging["chest"]), staging["chest"]);
    // The chest itself is what the player's side defends, so targets are measured from it.
    diorama.playerDefensePoint = diorama.chestAnimator->GetNode();
    diorama.enemySpawnPoint = Place(node, "Raiders", staging["raiders"]);
    return EnvironmentAreaController::Build(node, scenery);
}

void AimAtDiorama(Camera& camera) {
    const Data view = Data::Load(stagingFile)["camera"];
    camera.fieldOfView = view["fieldOfView"].As<float>();
    // The lens overwrites the camera's field of view each frame, so it is given the staged angle
    // to work from. Later changes to the camera's own value do not last.
    camera.GetNode().Add<DioramaLens>(camera.fieldOfView);
    camera.GetNode().SetLocalPosition(view["eye"].As<Vec3>());
    // The direction depends on where the camera stands, so the position is set first.
    camera.GetNode().LookAt(view["look"].As<Vec3>());
}
