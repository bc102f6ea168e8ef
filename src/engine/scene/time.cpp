/*
 * Gives game code static access to the current World's frame times and device clock, and stores
 * nothing itself.
 */
#include "engine/scene/time.h"

#include "engine/scene/world.h"

float Time::Delta() {
    const FrameTime& time = World::Current().Time();
    // During a physics step this is the fixed step, so movement code works unchanged in both
    // places.
    return time.inPhysicsStep ? physicsStep : time.delta;
}

float Time::RealDelta() { return World::Current().Time().realDelta; }
float Time::Now() { return static_cast<float>(World::Current().Time().now); }
float Time::Real() { return static_cast<float>(World::Current().Time().real); }
int Time::Frame() { return World::Current().Time().frame; }
float Time::Scale() { return World::Current().Time().scale; }
// Negative scales become 0.
void Time::SetScale(float scale) { World::Current().Time().scale = std::max(scale, 0.0f); }
DateTime Time::LocalNow() { return World::Current().DeviceClock().LocalNow(); }
DateTime Time::UtcNow() { return World::Current().DeviceClock().UtcNow(); }
double Time::MonotonicSeconds() { return World::Current().DeviceClock().MonotonicSeconds(); }
