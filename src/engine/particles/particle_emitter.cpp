/*
 * Works out the living particles afresh for each drawing, from a seed and an age. Play draws the
 * seed and sets the clock, OnLateFrame records the node's position and moves the age on, and
 * AddSprites finds which births can still be alive. AddParticle then repeats the same random picks
 * for a particle in each frame, so its picks must keep their order and number while it lives.
 */
#include "engine/particles/particle_emitter.h"

#include <limits>

#include "engine/base/lists.h"
#include "engine/scene/world.h"

namespace {

constexpr float groundLift = 0.04f;  // Keeps a flat particle clear of the ground.
constexpr float leastEyeDistance = 1.0f;

// Decoration has a stream of its own, so that it never changes the game.
struct EffectSeeds {
    RandomGenerator random;
};

// Mixes the bits so that neighbouring seeds give unlike streams. The unsigned products wrap round,
// which is well defined.
std::uint64_t Scrambled(std::uint64_t value) {
    value = (value ^ value >> 30) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ value >> 27) * 0x94D049BB133111EBULL;
    return value ^ value >> 31;
}

// Evenly over the band of the sphere that the spread covers, with each particle a golden angle on from the last.
Vec3 PickDirection(const ParticleLayer& layer, std::uint64_t particleSeed, RandomGenerator& random) {
    constexpr float goldenAngle = 137.5f;
    // Equal steps in height cover equal areas of a sphere, so the cosine is picked evenly, not the
    // angle. A spread of 0 to 90 gives heights from 1 to 0, the upper half.
    const float height =
        Lerp(std::cos(layer.spread.x * degreesToRadians), std::cos(layer.spread.y * degreesToRadians), random.Value());
    // 144 steps of 137.5 degrees are exactly 55 turns, so the remainder keeps the angle small
    // without a jump in the pattern.
    const float yaw = static_cast<float>(particleSeed % 144) * goldenAngle;
    const Vec3 offUp = FromYaw(yaw) * Vec3(0.0f, height, std::sqrt(std::max(0.0f, 1.0f - height * height)));
    return Quat(Axis::up, Normalized(layer.direction)) * offUp;
}

// The sprite's right and up.
std::pair<Vec3, Vec3> AxesOf(ParticleLayer::Facing facing, const SpriteBatch& batch, float roll, Vec3 velocity) {
    const Vec3 seen = glm::conjugate(batch.EyeRotation()) * velocity;
    // Turns the sprite's up along the motion as the eye sees it: flying to the right gives -90
    // degrees.
    if (facing == ParticleLayer::Facing::Motion) roll = std::atan2(-seen.x, seen.y) * radiansToDegrees;
    const Quat plane = facing == ParticleLayer::Facing::Ground ? AngleAxis(90.0f, Axis::right) : batch.EyeRotation();
    const Quat turn = plane * AngleAxis(roll, Axis::forward);
    return {turn * Axis::right, turn * Axis::up};
}

}  // namespace

void ParticleEmitter::Play() {
    seed = World::Get<EffectSeeds>().random.NextBits();
    age = 0.0f;
    // Infinity stands for not stopped, which makes the end time infinite too if a layer is
    // endless.
    stoppedAt = std::numeric_limits<float>::infinity();
    endTime = effect->EndTime(stoppedAt);
    path.Clear();
}

void ParticleEmitter::Stop() {
    if (!IsPlaying()) return;
    // The minimum keeps the first stop, so stopping again cannot prolong the effect.
    stoppedAt = std::min(stoppedAt, age);
    endTime = effect->EndTime(stoppedAt);
}

void ParticleEmitter::Clear() { endTime = 0.0f; }

void ParticleEmitter::OnEnable() {
    SpriteSource::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    SpriteSource::OnDisable();
    Clear();
}

void ParticleEmitter::OnLateFrame() {
    if (!IsPlaying()) return;
    // Recorded before the age moves on. EndTime(0) counts births at 0 and so comes to the longest
    // life, as far back as a birth place can be asked for.
    path.Record(age, GetNode().Position(), effect->EndTime(0.0f));
    age += realTime ? Time::RealDelta() : Time::Delta();
    if (hideWhenDone && !IsPlaying()) GetNode().SetActive(false);
}

void ParticleEmitter::AddSprites(SpriteBatch& batch) const {
    if (!IsPlaying()) return;
    std::uint64_t layerSeed = seed;
    for (const ParticleLayer& layer : effect->layers) {
        layerSeed = Scrambled(layerSeed + 1);
        // Negative before the delay is over, and for good if the emitter stopped before then.
        const float emitted = std::min(age, stoppedAt) - layer.delay;
        if (emitted < 0.0f) continue;
        for (int i = 0; i < layer.burst; ++i) AddParticle(batch, layer, layerSeed + i, layer.delay);
        if (layer.rate <= 0.0f) continue;

        // At rate 10, life up to 1, no delay and age 2.55, this gives 16 and the newest is 25.
        // Particles with shorter lives drop out in AddParticle.
        const int oldest = std::max(0, CeilToInt((age - layer.delay - layer.life.y) * layer.rate));
        const int newest =
            FloorToInt((layer.duration > 0.0f ? std::min(emitted, layer.duration) : emitted) * layer.rate);
        for (int i = oldest; i <= newest; ++i) {
            // Stream seeds start after those of the burst, so the two never share one.
            AddParticle(batch, layer, layerSeed + layer.burst + i, layer.delay + static_cast<float>(i) / layer.rate);
        }
    }
}

void ParticleEmitter::AddParticle(SpriteBatch& batch, const ParticleLayer& layer, std::uint64_t particleSeed,
                                  float birth) const {
    RandomGenerator random(Scrambled(particleSeed));
    const auto pick = [&](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };
    const float time = age - birth, progress = time / pick(layer.life);
    if (progress >= 1.0f) return;

    // Flight under drag and gravity, in closed form.
    const float slowing = std::exp(-layer.drag * time);
    // The integral of the slowing, and the fall is the integral of this. Drag 2 after 1 second
    // gives 0.43 and 0.28, against 1 and 0.5 without drag, which needs its own case to avoid
    // dividing by zero.
    const float travel = layer.drag > 0.0f ? (1.0f - slowing) / layer.drag : time;
    const float fall = layer.drag > 0.0f ? (time - travel) / layer.drag : 0.5f * time * time;
    // The orbit goes by the emitter's age, so the whole layer turns together.
    const Vec3 direction = FromYaw(layer.orbit * age) * PickDirection(layer, particleSeed, random);
    const float speed = pick(layer.speed);
    const Vec3 inBox = layer.box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
    const Vec3 local = layer.offset + inBox + direction * (pick(layer.radius) + speed * travel);

    const glm::mat3 frame = glm::mat3(GetNode().WorldMatrix()) * effect->scale;
    const float scale = Length(frame[0]);
    // Only the place is taken from the time of birth; the turn and scale in the frame are the
    // node's present ones.
    const Vec3 origin = layer.follows ? GetNode().Position() : path.At(birth, GetNode().Position());
    const Vec3 down = -Axis::up * layer.gravity * scale;
    const float lift = layer.facing == ParticleLayer::Facing::Ground ? groundLift : 0.0f;
    const Vec3 position = origin + frame * local + down * fall + Axis::up * lift;

    const float spun = pick(layer.spin) * (random.Range(0, 2) == 0 ? time : -time);
    const float roll = spun + (layer.facing == ParticleLayer::Facing::Upright ? 0.0f : random.Range(0.0f, 360.0f));
    const auto [right, up] = AxesOf(layer.facing, batch, roll, frame * direction * speed * slowing + down * travel);
    const float half = 0.5f * scale * pick(layer.size) * layer.grow.Evaluate(progress);

    Color color = layer.colors[random.Range(0, Count(layer.colors))];
    color = Lerp(color, layer.endColor.value_or(color), progress) * tint;
    color.a *= layer.fade.Evaluate(progress);

    // With nearer 1 at distance 5 the pull is 0.2: the quad moves 1 closer and shrinks to 0.8, so
    // it looks the same size. The least distance keeps the pull below 1, short of the eye itself.
    const float pull = layer.nearer / std::max(Distance(position, batch.Eye()), leastEyeDistance + layer.nearer);
    const float shownHalf = half * (1.0f - pull);
    batch.AddQuad(layer.sprite, Lerp(position, batch.Eye(), pull), right * shownHalf, up * shownHalf * layer.stretch,
                  color, layer.additive);
}
