#pragma once

#include "engine/base/named_enum.h"

// How far a kind throws others, and is thrown by them.
NAMED_ENUM(UnitWeights, Light, Middle, Heavy);
