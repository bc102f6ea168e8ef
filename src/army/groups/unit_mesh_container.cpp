/*
 * Builds the visible body of a unit and switches its looks. Create puts a figure with the animator
 * and the renderer beside a shadow, under one node, so lifting or turning the figure leaves the
 * shadow where it is. Init then fits the body to its side and rank, and can run again for another
 * rank.
 */
#include "army/groups/unit_mesh_container.h"

#include "battle/effects/effect.h"
#include "battle/units/animal_shadow.h"
#include "battle/units/animation_event_relay.h"
#include "battle/units/unit_kind.h"
#include "core/global.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/model_renderer.h"

namespace {

constexpr float shadowOverRadius = 1.6f;
constexpr Vec3 lyingPoseRotation{0.0f, 0.0f, 90.0f};

}  // namespace

UnitMeshContainer& UnitMeshContainer::Create(Node& parent, const UnitKind& kind, ModelPtr model) {
    Node& node = parent.AddChild("Model");
    auto& mesh = node.Add<UnitMeshContainer>(kind);

    Node& figure = node.AddChild("Figure");
    figure.SetLocalScale(Vec3(kind.modelScale));
    // A kind without an animator of its own uses the model's. This reads the model, so it must
    // come before the model is moved into the renderer.
    mesh.animalAnimator =
        figure.Add<Animator>(AnimatorDefinition::Load(kind.animator.empty() ? model->AnimatorName() : kind.animator));
    for (const auto& [clip, replacement] : kind.clips) mesh.animalAnimator->OverrideClip(clip, replacement);
    mesh.animationEventRelay = figure.Add<AnimationEventRelay>();
    mesh.renderer = figure.Add<ModelRenderer>(std::move(model));

    Node& shadow = node.AddChild("Shadow");
    shadow.Add<BlobShadow>(kind.radius * shadowOverRadius);
    mesh.shadow = shadow.Add<AnimalShadow>();
    return mesh;
}

// The enemy's angry eyes come with its material.
void UnitMeshContainer::Init(bool isPlayer, int rank) {
    renderer->SetPartShown("Crown", isPlayer);
    shadow->GetNode().SetLocalPosition({});
    // The aura is made when the top rank is first set, then kept and switched, so a lower rank
    // later hides it.
    if (rank == Global::maxRank && !galaxyPFX) galaxyPFX = Effect::Create(renderer->GetNode(), "GalaxyAura");
    if (galaxyPFX) galaxyPFX->SetActive(rank == Global::maxRank);
}

void UnitMeshContainer::SetAltitude(float height) {
    altitude = height;
    ToggleStanding(true);
}

void UnitMeshContainer::ToggleStanding(bool standing) {
    // Lying down, the figure rests one radius up instead of at its altitude, so a raised one comes
    // down.
    renderer->GetNode().SetLocalPosition(Axis::up * (standing ? altitude : kind.radius));
    renderer->GetNode().SetLocalRotation(standing ? Quat{} : FromEuler(lyingPoseRotation));
}

void UnitMeshContainer::SetVisible(bool visible) {
    renderer->SetEnabled(visible);
    SetShadowVisible(visible);
    // Scaled to nothing rather than deactivated, since the active flag already tells whether the
    // rank has the aura.
    if (galaxyPFX) galaxyPFX->SetLocalScale(Vec3(visible ? 1.0f : 0.0f));
}

void UnitMeshContainer::SetShadowVisible(bool visible) { shadow->GetNode().SetActive(visible); }

void UnitMeshContainer::ToggleAnimator(bool on) { animalAnimator->SetEnabled(on); }

std::optional<StoredPose> UnitMeshContainer::GetPreviewPose(int index) const {
    if (kind.previewPoses.empty()) return std::nullopt;
    // Of three poses, index 7 gives the last and -1 the first.
    return kind.previewPoses[Clamp(index, 0, Count(kind.previewPoses) - 1)];
}

float UnitMeshContainer::PreviewSizeMultiplier() const { return kind.previewSizeMultiplier; }

Bounds UnitMeshContainer::GetBounds() const {
    // The bounds are those of the resting model, so altitude and lying down do not change them.
    const Bounds& rest = renderer->GetModel()->RestBounds();
    return {rest.min * kind.modelScale, rest.max * kind.modelScale};
}
