#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/curve.h"
#include "engine/render/sprite_batch.h"

class Data;

// One stream of like particles in an effect. Each Vec2 is a range that every particle draws its own value from.
struct ParticleLayer {
    NAMED_MEMBER_ENUM(Facing, Camera, Upright, Ground, Motion);

    ParticleSprite sprite = ParticleSprite::Puff;
    Facing facing = Facing::Camera;
    bool additive = false;
    bool follows = false;  // The particles move with the emitter instead of staying where they were born.

    int burst = 0;
    float rate = 0.0f;      // A second, after the burst.
    float duration = 0.0f;  // Of the rate; 0 goes on until the emitter stops.
    float delay = 0.0f;
    Vec2 life{0.6f};

    Vec3 offset;
    Vec3 box;     // Births are spread over a box of this size.
    Vec2 radius;  // And are this far out along their direction.
    Vec3 direction = Axis::up;
    Vec2 spread{0.0f, 180.0f};  // Degrees off the direction.
    Vec2 speed;
    float gravity = 0.0f;
    float drag = 0.0f;
    float orbit = 0.0f;  // Degrees a second round the emitter's up axis.
    Vec2 spin;

    Vec2 size{0.3f};
    float stretch = 1.0f;  // Height over width.
    float nearer = 0.0f;   // Drawn so much nearer the eye, at the same place and size on the screen.
    Curve grow;            // The size and the opacity over a life from 0 to 1.
    Curve fade;
    std::vector<Color> colors{Colors::white};
    std::optional<Color> endColor;
};

class ParticleEffect;
using ParticleEffectPtr = std::shared_ptr<const ParticleEffect>;

// The recipe of a puff, a blast or an aura, from the files in data/effects/ (docs/models.md has the format).
class ParticleEffect {
public:
    // These throw DataError.
    static ParticleEffectPtr Load(std::string_view name);
    static ParticleEffectPtr Read(const Data& recipe);
    static std::vector<std::string> Names();

    // When the last particle has gone, if the emitter stops at the given age. Infinite for one that never ends.
    float EndTime(float stoppedAt) const;

    std::vector<ParticleLayer> layers;
    float scale = 1.0f;
};
