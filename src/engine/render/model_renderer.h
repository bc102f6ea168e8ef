#pragma once

#include <bitset>

#include "engine/animation/pose.h"
#include "engine/render/material.h"
#include "engine/render/model/model.h"
#include "engine/render/posed_part.h"
#include "engine/scene/component.h"

class Animator;
class Camera;
struct AnimatorDefinition;

// Shows a model at its node. An Animator on the same node poses the model's parts, by their names, when it is drawn.
class ModelRenderer final : public Component {
public:
    explicit ModelRenderer(ModelPtr model = nullptr) : model(std::move(model)) {}
    explicit ModelRenderer(std::string_view name, int stage = 1) : model(Model::Load(name, stage)) {}

    const ModelPtr& GetModel() const { return model; }

    // Never empty. Changing it changes every renderer that shares it.
    const MaterialPtr& SharedMaterial() const { return material; }
    void SetSharedMaterial(MaterialPtr shared);
    // This renderer's own material: the first call after SetSharedMaterial copies the shared one.
    Material& OwnMaterial();

    // Hides or shows a part with all that hangs on it. A name that the model lacks is ignored.
    void SetPartShown(std::string_view part, bool shown);
    // Where the anchor is in the world, in the present pose; the node's position when the model has no such anchor.
    Vec3 AnchorPosition(std::string_view anchor) const;

    void PoseParts(std::vector<PosedPart>& posed) const;
    // Where the camera shows the model at rest, in screen pixels; empty when it is hidden or not all in front of the
    // camera.
    Rect SeenArea(const Camera& camera) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Animator> FindAnimator() const;

    ModelPtr model;
    MaterialPtr material = std::make_shared<Material>();
    bool ownsMaterial = true;
    std::bitset<Model::mostParts> hiddenParts;

    mutable std::shared_ptr<const AnimatorDefinition> matchedDefinition;
    mutable std::vector<int> partOfTarget;  // -1 for a target that the model lacks.
    mutable std::vector<Pose> poses;
};
