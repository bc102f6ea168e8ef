#pragma once

#include <memory>
#include <optional>

#include "battle/transforms/stored_pose.h"
#include "engine/render/bounds.h"
#include "engine/scene/component.h"

class AnimalShadow;
class AnimationEventRelay;
class Animator;
class Model;
class ModelRenderer;
struct UnitKind;

// What is seen of one body: its model at one visual stage, with the animator and the shadow.
class UnitMeshContainer final : public Component {
public:
    static UnitMeshContainer& Create(Node& parent, const UnitKind& kind, std::shared_ptr<const Model> model);
    explicit UnitMeshContainer(const UnitKind& kind) : kind(kind) {}

    // Dresses the model for its side and rank.
    void Init(bool isPlayer, int rank);
    void SetAltitude(float height);
    void SetVisible(bool visible);
    void SetShadowVisible(bool visible);
    void ToggleStanding(bool standing);
    void ToggleAnimator(bool on);

    // The index of a body in its group; past the end it gives the last pose.
    std::optional<StoredPose> GetPreviewPose(int index) const;
    float PreviewSizeMultiplier() const;
    Bounds GetBounds() const;
    // Halves of the model's size, for fitting previews.
    float BoundsHeight() const { return GetBounds().Size().y * 0.5f; }
    float BoundsWidth() const { return GetBounds().Size().x * 0.5f; }
    float BoundsDepth() const { return GetBounds().Size().z * 0.5f; }
    float BoundsRadius() const { return std::max(BoundsWidth(), BoundsDepth()); }

    Ref<ModelRenderer> renderer;
    Ref<Animator> animalAnimator;
    Ref<AnimationEventRelay> animationEventRelay;
    Ref<AnimalShadow> shadow;

private:
    const UnitKind& kind;
    Ref<Node> galaxyPFX;
    float altitude = 0.0f;
};
