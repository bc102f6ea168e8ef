/*
 * Keeps a model's material and hidden parts, and works out where its parts, anchors and screen
 * area are. While enabled, it is listed in DrawnList. PoseParts samples the animator, matches
 * poses to parts through the table that FindAnimator caches, and passes matrices and tints from
 * parent to child. AnchorPosition runs the same posing for a single point, while SeenArea uses the
 * resting bounds and ignores the pose.
 */
#include "engine/render/model_renderer.h"

#include <limits>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/render/camera.h"
#include "engine/render/drawn_list.h"

namespace {

// A hidden part shrinks to a point, where it has no pixels.
Mat4 AboutPivot(const Pose& pose, Vec3 pivot) {
    Mat4 matrix = Compose(pivot + pose.offset, FromEuler(pose.rotation), pose.visible ? pose.scale : Vec3(0.0f));
    // Makes the pivot the fixed point of turning and scaling. With a pivot at height 2 and a scale
    // of 0.5 the shift becomes 2 - 1 = 1, and the pivot lands on 0.5 * 2 + 1 = 2 again.
    matrix[3] -= matrix * Vec4(pivot, 0.0f);
    return matrix;
}

}  // namespace

void ModelRenderer::OnEnable() { DrawnList<ModelRenderer>::Add(this); }
void ModelRenderer::OnDisable() { DrawnList<ModelRenderer>::Remove(this); }

void ModelRenderer::SetSharedMaterial(MaterialPtr shared) {
    // Asked before the move below, which empties shared.
    ownsMaterial = !shared;
    material = shared ? std::move(shared) : std::make_shared<Material>();
}

Material& ModelRenderer::OwnMaterial() {
    if (!std::exchange(ownsMaterial, true)) material = std::make_shared<Material>(*material);
    return *material;
}

void ModelRenderer::SetPartShown(std::string_view part, bool shown) {
    if (const int index = model ? model->FindPart(part) : -1; index >= 0) hiddenParts[index] = !shown;
}

Vec3 ModelRenderer::AnchorPosition(std::string_view anchor) const {
    const Model::Anchor* found = model ? model->FindAnchor(anchor) : nullptr;
    if (!found) return GetNode().Position();
    std::vector<PosedPart> posed;
    PoseParts(posed);
    return posed[found->part].matrix * Vec4(found->position, 1.0f);
}

// Needs a model; AnchorPosition calls it only after finding an anchor in one.
void ModelRenderer::PoseParts(std::vector<PosedPart>& posed) const {
    const std::vector<Model::Part>& parts = model->Parts();
    std::array<const Pose*, Model::mostParts> poseOfPart{};
    if (const Ref<Animator> animator = FindAnimator()) {
        animator->Sample(poses);
        for (int target = 0; target < Count(partOfTarget); ++target) {
            // These point into poses, which must not be sampled again until the parts are placed.
            if (partOfTarget[target] >= 0) poseOfPart[partOfTarget[target]] = &poses[target];
        }
    }

    // Sized before placing starts, because place hands out references into it.
    posed.resize(parts.size());
    const PosedPart whole{GetNode().WorldMatrix()};
    std::bitset<Model::mostParts> placed;
    // A part may have been moved into one that was declared after it.
    const auto place = [&](const auto& self, int index) -> const PosedPart& {
        if (index < 0) return whole;
        if (placed[index]) return posed[index];
        // Marked before the parent is looked up, so that even a loop of parents would end.
        placed[index] = true;
        const PosedPart& parent = self(self, parts[index].parent);
        // Pivots are in model space, so a part without a pose of its own can take its parent's
        // matrix as it is.
        if (!poseOfPart[index] && !hiddenParts[index]) return posed[index] = parent;
        const Pose pose = hiddenParts[index] ? Pose{.visible = false} : *poseOfPart[index];
        return posed[index] = {parent.matrix * AboutPivot(pose, parts[index].pivot), parent.tint * pose.tint};
    };
    for (int index = 0; index < Count(parts); ++index) place(place, index);
}

Ref<Animator> ModelRenderer::FindAnimator() const {
    const Ref<Animator> animator = GetNode().Get<Animator>();
    if (!animator || !animator->Definition() || !animator->Definition()->posesFigure) return nullptr;
    // Names are looked up again only when the definition changes. Holding on to it also keeps its
    // address from passing to another one.
    if (matchedDefinition != animator->Definition()) {
        matchedDefinition = animator->Definition();
        partOfTarget.clear();
        for (const std::string& target : matchedDefinition->targets) {
            partOfTarget.push_back(target.empty() ? 0 : model->FindPart(target));
        }
    }
    return animator;
}

Rect ModelRenderer::SeenArea(const Camera& camera) const {
    if (!model || !IsActiveAndEnabled()) return {};
    const Bounds& box = model->RestBounds();
    // Starts inside out, so that the first corner sets both ends.
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{(corner & 1) != 0 ? box.max.x : box.min.x, (corner & 2) != 0 ? box.max.y : box.min.y,
                         (corner & 4) != 0 ? box.max.z : box.min.z};
        const Vec3 seen = camera.WorldToScreen(GetNode().ToWorld(point));
        if (seen.z <= 0.0f) return {};  // Behind the camera.
        area = {glm::min(area.min, Vec2(seen)), glm::max(area.max, Vec2(seen))};
    }
    return area.Intersection({{}, Vec2(camera.PixelSize())});
}
