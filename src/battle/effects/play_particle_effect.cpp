/*
 * Passes play and stop calls on to the listed emitters. By name, each emitter whose node matches
 * exactly is called, so several may answer to one name, and an unknown name does nothing.
 */
#include "battle/effects/play_particle_effect.h"

#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"

void PlayParticleEffect::PlayEffect(std::string_view pfxName) {
    for (const auto& target : targets) {
        if (target && target->GetNode().name == pfxName) target->Play();
    }
}

void PlayParticleEffect::StopEffect(std::string_view pfxName) {
    for (const auto& target : targets) {
        if (target && target->GetNode().name == pfxName) target->Stop();
    }
}

void PlayParticleEffect::PlayAll() {
    for (const auto& target : targets) target->Play();
}

void PlayParticleEffect::StopAll() {
    for (const auto& target : targets) target->Stop();
}
