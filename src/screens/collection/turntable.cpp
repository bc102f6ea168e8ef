/*
 * Stands one group on a plinth, sizes it, and aims a private camera that draws it into a texture.
 * Create builds a pivot, with the plinth below it, and a camera beside it, so the figure turns
 * while the camera stays put. Show replaces the group, tilts the pivot, and has Fit scale the
 * group and pass the resulting size to Frame, which sizes the plinth and places the camera. Twist
 * adds to a spin speed that OnFrame turns into rotation and wears down.
 */
#include "screens/collection/turntable.h"

#include "army/catalogue/animals_container.h"
#include "army/groups/unit_mesh_container.h"
#include "army/groups/unit_prefab_container.h"
#include "battle/units/animal_shadow.h"
#include "battle/units/unit.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/time.h"

namespace {

constexpr float frictionDelay = 0.25f;  // Seconds of free spin after the last twist.
constexpr float inputRotationSpeed = 70.0f;
constexpr float inputRotationFriction = 700.0f;
constexpr float maxRotationSpeed = 1000.0f;
constexpr float rotatePreviewAngle = 30.0f;
constexpr float yRotationOffset = 15.0f;

constexpr float fieldOfView = 24.0f;
constexpr float cameraPitch = 14.0f;
constexpr float plinthThickness = 0.29f;  // In radii.
constexpr float shadowScale = 0.7f;       // A whole shadow would spill over the plinth.
constexpr float hoverHeight = 0.2f;       // Of a flyer, which in battle is far above the picture.

}  // namespace

Turntable& Turntable::Create(Node& node, float maxHeight, float maxRadius) {
    node.layer = Global::PreviewLayer;
    auto& table = node.Add<Turntable>();
    table.maxHeight = maxHeight;
    table.maxRadius = maxRadius;
    table.previewAnimalOrigin = node.AddChild("Pivot");
    table.plinth = table.previewAnimalOrigin->AddChild("Plinth");
    table.plinth->Add<ModelRenderer>("props/plinth");
    table.plinth->SetActive(false);

    // The mask and the preview layer belong together: this camera draws that layer alone, over a
    // clear background, so the texture stays transparent around the figure. It is off until Show
    // has something to draw.
    auto& camera = node.AddChild("Camera").Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.farClip = 40.0f;
    camera.layerMask = 1U << Global::PreviewLayer;
    camera.background = Colors::clear;
    camera.target = std::make_shared<RenderTexture>(Vec2i(defaultTextureSize));
    camera.SetEnabled(false);
    table.previewCamera = camera;
    return table;
}

// The old group goes first, so when no new one can be made the plinth is left empty and hidden,
// and the camera keeps whatever state it had.
bool Turntable::Show(int animalID, int rank, bool showSingle) {
    Clear();
    animalBeingShown = MasterManager::AnimalsContainer().InstantiateAnimal(animalID);
    if (!animalBeingShown) return false;

    if (showSingle) animalBeingShown->ConvertToSingle();
    animalBeingShown->Reset(true, rank, -1, UnitBehaviour::Preview);
    animalBeingShown->GoToPreviewPose();

    // The tilt stands to the left of the yaw, so the pivot leans towards or away from the camera
    // by the same angle whichever way the figure faces. Frame reads that lean back from the
    // pivot's up vector, so it must be set before Fit.
    const bool tilted = MasterManager::AnimalsContainer().GetAnimalUnit(animalID)->isPreviewTilted;
    previewAnimalOrigin->SetLocalRotation(AngleAxis(tilted ? -rotatePreviewAngle : 0.0f, Axis::right) *
                                          FromYaw(yRotationOffset + 180.0f));
    Node& group = animalBeingShown->GetNode();
    group.SetParent(previewAnimalOrigin, false);
    group.SetLocalPosition({});
    group.SetLocalRotation({});
    group.SetActive(true);
    Fit(*animalBeingShown);
    // Applied to the whole tree once the group is complete, since a part left on another layer
    // would be missing from the picture.
    group.SetLayerOfTree(Global::PreviewLayer);

    plinth->SetActive(true);
    SetCameraEnabled(true);
    return true;
}

// Scales the group by the tighter of two limits, height and radius. Spread and lift are how far
// the bodies stand from the group's origin, so a lone body at the origin adds nothing. With
// maxRadius 2, a mesh radius of 0.5 and a spread of 0.5, the radius allows a factor of 2; a height
// that allows 1.5 would win.
void Turntable::Fit(UnitPrefabContainer& group) const {
    float spread = 0.0f;
    float lift = 0.0f;
    for (const Ref<Unit>& body : group.GetAnimals()) {
        const Vec3 place = body->GetNode().LocalPosition();
        spread = std::max(spread, Length(place));
        lift = std::max(lift, std::abs(place.y));
        if (!body->MeshContainer()) continue;
        body->MeshContainer()->shadow->GetNode().SetLocalScale(Vec3(shadowScale));
        if (body->AnimalType() == UnitTypes::Flying) {
            body->MeshContainer()->SetShadowVisible(false);
            body->MeshContainer()->SetAltitude(hoverHeight);
        }
    }

    const Unit& first = *group.GetAnimalScript();
    const Ref<UnitMeshContainer> mesh = first.MeshContainer();
    // Without a mesh there is nothing to measure: the group's scale, the plinth's size and the
    // camera stay as they are.
    if (!mesh) return;
    const float fit = std::min(maxHeight / (mesh->BoundsHeight() + lift), maxRadius / (mesh->BoundsRadius() + spread));
    const float scale = fit * mesh->PreviewSizeMultiplier() / first.GetDesignContainerScale();
    group.GetNode().SetLocalScale(group.GetNode().LocalScale() * scale);

    // It turns about its feet, from which a tail may reach further than half its length.
    const Bounds bounds = mesh->GetBounds();
    // The further side of each axis counts. Bounds from -1.4 to 0.9 along z reach 1.4, where half
    // the length would give 1.15 and let the tail leave the picture as it swings round.
    const Vec3 reach = glm::max(-bounds.min, bounds.max);
    const float top = bounds.max.y + lift + (first.AnimalType() == UnitTypes::Flying ? hoverHeight : 0.0f);
    Frame(top * fit, (std::max(reach.x, reach.z) + spread) * fit);
}

// A snail and a mammoth both fill the picture, whichever way they are turned.
void Turntable::Frame(float height, float radius) const {
    // Wide figures set the plinth by radius, tall ones by height: radius 1 and height 2 give 0.85,
    // while height 3 gives 1.08.
    const float plinthRadius = std::max(radius * 0.85f, height * 0.36f);
    plinth->SetLocalScale(Vec3(plinthRadius));

    // How far the picture reaches above and below the middle of the plinth, seen from the camera's side of the tilt.
    const float elevation = (cameraPitch + AngleBetween(previewAnimalOrigin->Up(), Axis::up)) * degreesToRadians;
    const float rim = plinthRadius * std::sin(elevation);
    const float above = height * std::cos(elevation) + rim * 0.8f;
    const float below = rim * 1.25f + plinthRadius * plinthThickness * std::cos(elevation);

    // Half the picture's extent with a margin, by height, plinth or figure, whichever needs most.
    // At a 24 degree view a half extent of 1 puts the camera about 4.7 away; beyond about 8.5 the
    // pivot would pass the far clip of 40.
    const float halfView = std::max((above + below) * 0.57f, std::max(plinthRadius * 1.16f, radius * 1.06f));
    const float distance = halfView / std::tan(fieldOfView * 0.5f * degreesToRadians);
    const Quat rotation = FromEuler({cameraPitch, 0.0f, 0.0f});
    previewCamera->GetNode().SetLocalRotation(rotation);
    // The offset is turned with the camera, so its y runs along the picture's own vertical. With 3
    // above and 1 below, the camera rises by 1 and the figure sits centred.
    previewCamera->GetNode().SetLocalPosition(rotation * Vec3(0.0f, (above - below) * 0.5f, -distance));
}

// Can be called with nothing on show. The camera is left running, so a caller that wants it off
// must say so.
void Turntable::Clear() {
    if (animalBeingShown) {
        animalBeingShown->GetNode().SetActive(false);
        animalBeingShown->GetNode().Destroy();
    }
    animalBeingShown = nullptr;
    plinth->SetActive(false);
}

void Turntable::SetCameraEnabled(bool on) const { previewCamera->SetEnabled(on); }

const std::shared_ptr<RenderTexture>& Turntable::Texture() const { return previewCamera->target; }

// Each call also restarts the friction delay. A difference of 10 pixels in a frame of 1/60 second
// adds about 11.7 degrees a second.
void Turntable::Twist(Vec3 inputDiff) {
    curFrictionDelay = frictionDelay;
    spinVelocity += Time::Delta() * inputDiff.x * inputRotationSpeed;
}

void Turntable::OnFrame() {
    if (spinVelocity == 0.0f) return;
    // Multiplying the yaw on the right turns the pivot about its own up axis, which keeps the
    // tilt, and with it the framing, unchanged.
    previewAnimalOrigin->SetLocalRotation(previewAnimalOrigin->LocalRotation() * FromYaw(spinVelocity * Time::Delta()));
    if (curFrictionDelay > 0.0f) {
        curFrictionDelay -= Time::Delta();
    } else {
        // From the top speed of 1000, friction takes about 1.4 seconds to bring the spin to rest
        // once the delay has run out.
        spinVelocity = MoveTowards(spinVelocity, 0.0f, inputRotationFriction * Time::Delta());
    }
    spinVelocity = Clamp(spinVelocity, -maxRotationSpeed, maxRotationSpeed);
}
