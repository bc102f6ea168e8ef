/*
 * Assembles the warp's view, with its backdrop, animated tunnel and star particles, and returns
 * the controller with its timings and sound set. The list of units stays empty, so NextUnit does
 * nothing until the caller fills it.
 */
#include "battle/field/vortex_layout.h"

#include "battle/field/vortex_controller.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/node.h"

VortexController& BuildVortex(Node& view, Camera& camera) {
    camera.background = Color::Hex(0x2B2140);
    camera.backgroundTop = Color::Hex(0x4A2A98);
    Node& tunnel = view.AddChild("Tunnel");
    const ModelPtr model = tunnel.Add<ModelRenderer>("field/vortex").GetModel();
    tunnel.Add<Animator>(AnimatorDefinition::Load(model->AnimatorName()));
    tunnel.Add<ParticleEmitter>("WarpStars");

    auto& vortex = view.Add<VortexController>();
    vortex.warpDuration = 1.8f;
    vortex.warpFadeOutDuration = 0.25f;
    vortex.warpLevelAudio = "SFX_Warp";
    vortex.unitsParent = view.AddChild("Travellers");
    vortex.flash = view.AddChild("Flash").Add<ParticleEmitter>("Pop");
    // The burst belongs to NextUnit, which plays it on each change of figure.
    vortex.flash->playOnEnable = false;
    return vortex;
}
