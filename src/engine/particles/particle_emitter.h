#pragma once

#include "engine/particles/particle_effect.h"
#include "engine/render/position_history.h"
#include "engine/render/sprite_source.h"

// Plays a particle effect at its node, which also turns and scales it. No particle is stored: each one follows from
// the emitter's seed and age when it is drawn, so an effect that nobody sees costs next to nothing.
class ParticleEmitter final : public SpriteSource {
public:
    explicit ParticleEmitter(ParticleEffectPtr effect) : effect(std::move(effect)) {}
    explicit ParticleEmitter(std::string_view effectName) : effect(ParticleEffect::Load(effectName)) {}

    void Play();   // From the start.
    void Stop();   // No more are born; those in the air live on.
    void Clear();  // All gone at once.
    bool IsPlaying() const { return age < endTime; }

    void AddSprites(SpriteBatch& batch) const override;

    bool playOnEnable = true;
    bool hideWhenDone = false;  // Hides the node once the last particle has gone.
    bool realTime = false;
    Color tint;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void AddParticle(SpriteBatch& batch, const ParticleLayer& layer, std::uint64_t particleSeed, float birth) const;

    ParticleEffectPtr effect;
    PositionHistory path;
    std::uint32_t seed = 0;
    float age = 0.0f;
    float stoppedAt = 0.0f;
    float endTime = 0.0f;
};
