#pragma once

#include "platform/phone/vibration.h"

// Small buzzes that answer the player's finger, on phones that can make them and for players who want them.
namespace Haptics {

void Play(HapticTypes kind);
void Vibrate();
void ToggleHaptics(bool toggle);

void Init();
bool IsDeviceValid();
inline void ReleaseHaptics() {}  // Nothing is held.

}  // namespace Haptics
