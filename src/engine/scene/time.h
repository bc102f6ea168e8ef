#pragma once

#include "engine/base/date_time.h"

// Time as the running world sees it.
namespace Time {

inline constexpr float physicsStep = 0.02f;

float Delta();      // Game seconds since the last frame; inside a physics step, the step.
float RealDelta();  // The same for things that go on while the game is paused.
float Now();        // Game seconds since the start.
float Real();       // Real seconds from the start to the beginning of this frame.
int Frame();

float Scale();
void SetScale(float scale);  // 0 stops game time.

// The device's clocks, which the player can set to anything.
DateTime LocalNow();
DateTime UtcNow();
double MonotonicSeconds();

}  // namespace Time
