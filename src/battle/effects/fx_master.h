#pragma once

#include <map>
#include <optional>

#include "battle/effects/fx_pool.h"
#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

// How an effect is to be shown, beyond where.
struct FXOptions {
    Ref<Node> followTarget;
    std::optional<Quat> rotation;
    MaterialPtr overrideMaterial;
    bool attachToTransform = false;  // As a child of the target, instead of copying its pose every frame.
};

// The scene's pools of short-lived effects, one for each kind. Without a master nothing is shown, and nothing fails.
class FXMaster final : public Component {
public:
    // Empty for a kind without a pool.
    static Ref<Node> EmitFX(FXTypes fxType, Vec3 position, const FXOptions& options = {});
    // Both give an effect back to a pool that expands, and neither hides it. Freeing also takes it off its anchor.
    static void FreeFXInstance(FXTypes fxType, Ref<Node> fxObject);
    static void ToggleFXInstance(FXTypes fxType, Ref<Node> fxObject);
    static PoolBehaviourType GetPoolBehaviourType(FXTypes fxType);

private:
    static FXPool* PoolOf(FXTypes fxType);

    void OnFirstFrame() override;

    std::map<FXTypes, FXPool> pools;
};
