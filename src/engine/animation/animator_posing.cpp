/*
 * Turns the state of an animator's layers into poses and puts them on its targets. Sample builds
 * one pose per target, later layers writing over earlier ones, and PoseNodes hands each to a
 * Posable or to the node's transform. Bindings, poses and the definition's targets share one
 * index.
 */
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"

namespace {

// The weight is the share of the other pose. Angles go by their difference, since 350 and 10
// degrees are 20 apart, not 340. Visibility is not blended.
void BlendIn(Pose& pose, const Pose& other, float weight) {
    pose.offset = Lerp(pose.offset, other.offset, weight);
    pose.scale = Lerp(pose.scale, other.scale, weight);
    pose.tint = Lerp(pose.tint, other.tint, weight);
    for (int axis = 0; axis < 3; ++axis)
        pose.rotation[axis] += DeltaAngle(pose.rotation[axis], other.rotation[axis]) * weight;
}

}  // namespace

void Animator::Sample(std::vector<Pose>& poses) const {
    poses.assign(definition ? definition->targets.size() : 0, {});
    for (int layer = 0; layer < Count(layers); ++layer) {
        const LayerState& state = layers[layer];
        std::vector<Pose> fading;
        if (state.blendLeft > 0.0f) {
            // Both clips start from the layers below, so a channel that only one of them animates
            // blends with the value from there.
            fading = poses;
            ClipOf(layer, state.fading.state).Sample(state.fading.played, fading);
        }
        ClipOf(layer, state.current.state).Sample(state.current.played, poses);
        for (std::size_t i = 0; i < fading.size(); ++i) {
            BlendIn(poses[i], fading[i], SmoothStep(state.blendLeft / state.blendSeconds));
        }
    }
}

void Animator::Bind() {
    for (const std::string& target : definition->targets) {
        // A target that is not found still gets its entry, or the indices after it would shift.
        Binding& binding = bindings.emplace_back();
        binding.node = target.empty() ? Ref(GetNode()) : GetNode().FindChild(target);
        if (!binding.node) binding.node = GetNode().FindDescendant(target);
        if (!binding.node) continue;

        for (const auto& component : binding.node->Components()) {
            if (!binding.posable && dynamic_cast<Posable*>(component.get())) binding.posable = component.get();
        }
        binding.restPosition = binding.node->LocalPosition();
        binding.restRotation = binding.node->LocalRotation();
        binding.restScale = binding.node->LocalScale();
    }
}

void Animator::PoseNodes() {
    // The flag stays set while the animator is inactive, so a later call still poses.
    if (!poseIsStale || !definition || definition->posesFigure || !IsActiveAndEnabled()) return;
    poseIsStale = false;
    if (bindings.empty()) Bind();

    std::vector<Pose> poses;
    Sample(poses);
    for (std::size_t target = 0; target < bindings.size(); ++target) {
        const Binding& binding = bindings[target];
        const Pose& pose = poses[target];
        if (binding.posable) {
            dynamic_cast<Posable&>(*binding.posable).SetPose(pose);
        } else if (binding.node) {
            // Counted from rest each time, so poses do not pile up: rest scale 2 and pose scale
            // 0.6 give 1.2.
            binding.node->SetLocalPosition(binding.restPosition + pose.offset);
            binding.node->SetLocalRotation(binding.restRotation * FromEuler(pose.rotation));
            binding.node->SetLocalScale(binding.restScale * pose.scale);
        }
    }

    // A node is switched only by a clip that says so; otherwise that is the game's business. Switching runs hooks, so
    // it comes last.
    std::vector<std::pair<Ref<Node>, bool>> switches;
    // Clips that are fading out switch nothing. The list is complete before the first hook runs.
    for (int layer = 0; layer < Count(layers); ++layer) {
        for (const Track& track : ClipOf(layer, layers[layer].current.state).tracks) {
            if (track.channel == Track::Channel::Show)
                switches.emplace_back(bindings[track.target].node, poses[track.target].visible);
        }
    }
    for (const auto& [node, visible] : switches) {
        if (node) node->SetActive(visible);
    }
}
