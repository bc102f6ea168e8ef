/*
 * Looks up the emitter and the model separately, so an effect may have either, both or neither.
 */
#include "battle/effects/pfx_link.h"

#include "engine/particles/particle_emitter.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/node.h"

void PFXLink::SetMaterial(const MaterialPtr& material) {
    if (const auto particles = GetNode().Get<ParticleEmitter>()) particles->tint = material->tint;
    if (const auto model = GetNode().Get<ModelRenderer>()) model->SetSharedMaterial(material);
}
