/*
 * Draws particles purely from the clock: Play, Clear and SetEmitting only store start times and a
 * burst count, and Draw works out from these which particles are alive and how old each is. A
 * particle's number seeds its random generator, so it gets the same place, course and colour on
 * every frame. The order of the random calls in DrawParticle is therefore part of the look, and
 * must not vary during a particle's life.
 */
#include "engine/widgets/sparkles.h"

#include "engine/base/lists.h"
#include "engine/base/random_generator.h"
#include "engine/scene/time.h"
#include "engine/widgets/painter.h"

void Sparkles::Play() {
    // Only one burst time is kept, so a new burst replaces one that is still in flight.
    burstTime = Time::Real();
    ++bursts;
}

void Sparkles::Clear() {
    burstTime.reset();
    // Emission goes on after clearing, but counts its particles from 0 again.
    if (emittingSince) emittingSince = Time::Real();
}

void Sparkles::SetEmitting(bool emitting) {
    if (!emitting) {
        emittingSince.reset();
    } else if (!emittingSince) {
        Start();
    }
}

void Sparkles::Start() {
    emittingSince = Time::Real();
    if (playsWhenShown) Play();
}

void Sparkles::Draw(Painter& painter, const Rect& rect) const {
    if (burstTime) {
        const float age = Time::Real() - *burstTime;
        // Burst particles take negative numbers, apart from the emitted ones, which count up from
        // 0. With a burst of 10, the first Play uses -10 to -19 and the second -20 to -29, so each
        // burst looks different.
        for (int i = 0; i < recipe.burst; ++i) DrawParticle(painter, rect, -bursts * recipe.burst - i, age);
    }
    if (emittingSince && recipe.perSecond > 0.0f) {
        const float elapsed = Time::Real() - *emittingSince;
        // Visits only numbers that can still be alive. At 10 a second with a lifetime of 1, 2.55
        // seconds in, they run from 16 (15.5 rounded up) to 25 (25.5 rounded down).
        const int oldest = std::max(0, CeilToInt((elapsed - recipe.lifetime) * recipe.perSecond));
        for (int i = oldest; i <= FloorToInt(elapsed * recipe.perSecond); ++i) {
            DrawParticle(painter, rect, i, elapsed - static_cast<float>(i) / recipe.perSecond);
        }
    }
}

void Sparkles::DrawParticle(Painter& painter, const Rect& rect, int number, float age) const {
    // The width is part of the seed, so a change of width reshuffles the particles.
    RandomGenerator random(static_cast<std::uint64_t>(number) * 7919 + static_cast<std::uint64_t>(rect.Size().x));
    // No particle outlives the recipe's lifetime, which Draw relies on when it skips the older
    // ones.
    const float life = age / (recipe.lifetime * random.Range(0.7f, 1.0f));
    if (life <= 0.0f || life >= 1.0f) return;

    const Vec2 start = rect.min + rect.Size() * Vec2{random.Value(), random.Value()};
    const float heading = (recipe.direction + recipe.spread * random.Range(-0.5f, 0.5f)) * degreesToRadians;
    // The integral of a speed that decays exponentially: with a drag of 2, the flight time levels
    // off at half a second. Without drag the formula would divide by zero, so the plain age is
    // used.
    const float flightTime = recipe.drag > 0.0f ? (1.0f - std::exp(-recipe.drag * age)) / recipe.drag : age;
    const float distance = random.Range(recipe.speed.x, recipe.speed.y) * flightTime;
    const Vec2 centre =
        start + Vec2(std::cos(heading), std::sin(heading)) * distance - Vec2(0.0f, recipe.gravity * age * age / 2.0f);

    // Grows over the first 15% of its life and shrinks over the last 40%.
    const float swell = SmoothStep(life / 0.15f) * SmoothStep((1.0f - life) / 0.4f);
    const float scale = random.Range(recipe.size.x, recipe.size.y) / recipe.size.y * swell;
    const float angle = recipe.spin * random.Range(-1.0f, 1.0f) * age * degreesToRadians;
    const float squash = recipe.tumbles ? std::cos(age * random.Range(6.0f, 12.0f)) : 1.0f;
    const Vec2 across = Vec2(std::cos(angle), std::sin(angle)) * scale;
    const Color color = recipe.colors.at(random.Range(0, Count(recipe.colors)));

    // The stamp has the greatest size and is scaled down from there: sizes of 30 to 60 give a
    // scale of 0.5 to 1, before the swell.
    const Vec2 half(recipe.size.y / 2.0f);
    painter.DrawStamp(recipe.sprite, {-half, half}, {across, Vec2(-across.y, across.x) * squash, centre}, color,
                      recipe.additive);
}
