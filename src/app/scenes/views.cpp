/*
 * Builds the three views that AreaManager switches between, plus a camera for the interface that
 * stays apart from them. Each view gets a node and a camera, stored in the area manager at the
 * index of its MenuAreas value. The menu and battle views also get a scenery slot and a blur
 * animator. The builders fill public fields of AreaManager, which must be complete before it is
 * initialised.
 */
#include "app/scenes/game_scenes.h"
#include "army/areas/area_manager.h"
#include "army/areas/environment_area_controller.h"
#include "army/areas/view_effects.h"
#include "battle/field/battlefield_camera.h"
#include "battle/field/fight_area.h"
#include "battle/field/grid_manager.h"
#include "battle/field/vortex_controller.h"
#include "battle/field/vortex_layout.h"
#include "core/global.h"
#include "engine/animation/animator.h"
#include "engine/base/data.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "screens/diorama/menu_diorama_layout.h"

namespace {

Node& AddView(Node& root, AreaManager& areas, MenuAreas view) {
    Node& node = root.AddChild(EnumName(view));
    // Only the menu starts active, which agrees with AreaManager's initial currentMenuArea.
    // SwitchArea relies on that when it turns the old view off.
    node.SetActive(view == MenuAreas::Menu);
    areas.areas.at(ToInt(view)) = node;
    return node;
}

Camera& AddCamera(Node& parent, AreaManager& areas, MenuAreas view) {
    auto& camera = parent.AddChild("Camera").Add<Camera>();
    // All bits set but one: the camera draws every layer except that of the previews.
    camera.layerMask = ~(1U << Global::PreviewLayer);
    // The camera has a switch of its own besides its node's, and SwitchArea sets both.
    camera.SetEnabled(view == MenuAreas::Menu);
    areas.areaCameras.at(ToInt(view)) = camera;
    // Gathered from every view's camera, so that TogglePostProcessLayers can switch them together.
    areas.postProcessLayers.emplace_back(camera.GetNode().Add<GradeLayer>(camera));
    return camera;
}

// Outside the views, so that it runs to its end whichever of them is on show.
Animator& AddEraTransition(Node& root, AreaManager& areas, Camera& camera) {
    // Two nodes get this name, one for the menu and one for the battlefield, so reach them through
    // the stored animators and not by name.
    Node& node = root.AddChild("Era transition");
    node.Add<AnimatedBlur>(camera);
    auto& animator = node.Add<Animator>(AnimatorDefinition::Load("animations/areas/transition.anim"));
    // SetupArea merely sets the trigger; the new scenery is loaded when the animation raises this
    // event. A clip without the event would leave the old scenery standing.
    animator.OnEvent("ChangeArea", &areas, [&areas] { areas.ChangeArea(); });
    animator.OnEvent("EnablePostTransitionPanel", &areas, [&areas] { areas.EnablePostTransitionPanel(); });
    return animator;
}

void PrepareSlot(EnvironmentSlot& slot, Node& view, EnvironmentSlot::Builder build, std::string_view fallbackFile) {
    slot.parent = view.AddChild("Environment");
    slot.build = build;
    // The fallback is built at once and kept hidden, so it is at hand before any scenery has been
    // loaded.
    slot.fallback = build(slot.parent->AddChild("Fallback"), Data::Load(fallbackFile));
    slot.fallback->GetNode().SetActive(false);
}

FightArea& BuildFightArea(Node& node, const Data& tuning) {
    auto& area = node.Add<FightArea>();
    area.distanceBetweenGrids = tuning["distanceBetweenGrids"].As<float>();
    area.bossDistanceFromPlayerGrid = tuning["bossDistanceFromPlayerGrid"].As<float>();
    node.AddChild("Player grid").Add<GridManager>(true).previewHeight = tuning["previewHeight"].As<float>();
    Node& enemyGrid = node.AddChild("Enemy grid");
    enemyGrid.Add<GridManager>(false);
    // Turned half a circle, so that the enemy's grid faces the opposite way to the player's.
    enemyGrid.SetLocalRotation(FromYaw(180.0f));
    return area;
}

void BuildMenuView(Node& root, AreaManager& areas) {
    Node& view = AddView(root, areas, MenuAreas::Menu);
    // The camera has to exist before it can be aimed and before the transition's blur can be tied
    // to it.
    Camera& camera = AddCamera(view, areas, MenuAreas::Menu);
    AimAtDiorama(camera);
    PrepareSlot(areas.menuEnvironment, view, BuildMenuEnvironment, "MenuPrefabs/Fallback.json");
    areas.blurAnimator = AddEraTransition(root, areas, camera);
}

void BuildGameView(Node& root, AreaManager& areas, const Data& tuning) {
    Node& view = AddView(root, areas, MenuAreas::GameArea);
    auto& rig = view.AddChild("Camera rig").Add<BattlefieldCamera>(CameraSettings::Read(tuning["camera"]));
    rig.fightCameraContainer = rig.GetNode().AddChild("Container");
    // The camera hangs in a container below the rig, so whatever moves the rig or the container
    // carries the camera along.
    Camera& camera = AddCamera(*rig.fightCameraContainer, areas, MenuAreas::GameArea);
    camera.nearClip = 2.0f;
    PrepareSlot(areas.fightEnvironment, view, EnvironmentAreaController::BuildBattlefield,
                "Environments/FightArea/Fallback.json");
    // AreaManager::Initialise uses this without a null check.
    areas.fightArea = BuildFightArea(view.AddChild("Fight area"), tuning["field"]);
    areas.blurAnimatorFightArea = AddEraTransition(root, areas, camera);
}

void BuildVortexView(Node& root, AreaManager& areas) {
    Node& view = AddView(root, areas, MenuAreas::Cutscene_Vortex);
    areas.vortexController = BuildVortex(view, AddCamera(view, areas, MenuAreas::Cutscene_Vortex));
}

void BuildInterfaceCamera(Node& root) {
    Node& node = root.AddChild("Interface camera");
    node.tag = "UICamera";
    auto& camera = node.Add<Camera>();
    // The reverse of the views' masks: this camera draws a single layer. It is not entered in
    // areaCameras, so SwitchArea leaves it on in every view.
    camera.layerMask = 1U << Renderer::overlayLayer;
    World::Get<Renderer>().overlayCamera = camera;
}

}  // namespace

void BuildViews(Node& root, AreaManager& areas) {
    BuildMenuView(root, areas);
    BuildGameView(root, areas, Data::Load("battle.json"));
    BuildVortexView(root, areas);
    BuildInterfaceCamera(root);
}
