#pragma once

#include "engine/base/math.h"

// The touch screen, for code that cares about one finger only. A second finger makes the first not count.
namespace TLUtils::Input {

int GetTouchCount();
bool IsTouching();
bool JustTouchedDown();
bool JustTouchedUp();  // In every frame without a finger.
// Without exactly one finger the answer is false, and the position is where the last one was.
bool GetTouchPosition(Vec3& position);

}  // namespace TLUtils::Input
