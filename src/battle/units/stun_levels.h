/*
 * Turns a stun level into seconds, using it as an index into Variables::stunTimes.
 */
#pragma once

#include "core/variables.h"
#include "engine/base/named_enum.h"

NAMED_ENUM(StunLevels, Light, Moderate, Heavy);

inline float StunSeconds(StunLevels level) { return Variables::GetFloat(Variables::stunTimes, ToInt(level)); }
