#include "battle/field/vortex_layout.h"

#include "battle/field/vortex_controller.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

VortexController& BuildVortex(Node& view, Camera& camera) {
    camera.background = Color::Hex(0x2B2140);
    camera.backgroundTop = Color::Hex(0xB45CFF);

    auto& vortex = view.Add<VortexController>();
    vortex.warpDuration = 1.8f;
    vortex.warpFadeOutDuration = 0.25f;
    vortex.warpLevelAudio = "SFX_Warp";
    vortex.unitsParent = view.AddChild("Travellers");
    vortex.flash = view.AddChild("Flash").Add<ParticleEmitter>("Pop");
    vortex.flash->playOnEnable = false;
    return vortex;
}
