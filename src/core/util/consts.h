#pragma once

#include "engine/base/math.h"
#include "engine/scene/routine.h"

namespace TLUtils::Consts {

inline constexpr Vec3 Vec3Zero{0, 0, 0};
inline constexpr Vec3 Vec3One{1, 1, 1};
inline constexpr Vec3 Vec3Up = Axis::up;
inline constexpr Vec3 Vec3Down{0, -1, 0};
inline constexpr Vec3 Vec3Forwards = Axis::forward;
inline constexpr Vec3 Vec3Backwards{0, 0, -1};
inline constexpr Vec3 Vec3Right = Axis::right;

inline constexpr Vec2 Vec2Zero{0, 0};
inline constexpr Vec2 Vec2Right{1, 0};
inline constexpr Vec2 Vec2Left{-1, 0};
inline constexpr Vec2 Vec2Up{0, 1};
inline constexpr Vec2 Vec2Down{0, -1};

inline constexpr Quat identity{1, 0, 0, 0};
inline constexpr Quat backwardsRot{0, 0, 1, 0};

// The full collections that a clean-up of memory asks of a collecting runtime. Ours frees each object with its last
// owner, so GCClear needs none of them.
inline constexpr int magicGCCallsAmount = 8;

inline Wait oneSecond() { return Seconds(1.0f); }
inline Wait fiveSeconds() { return Seconds(5.0f); }

}  // namespace TLUtils::Consts
