#pragma once

#include "engine/base/named_enum.h"

// The challenge track that a level belongs to; None is the campaign. The names are part of saved keys.
NAMED_ENUM(ChallengeLevel, None, ForestFrenzy, DesertDisaster, MountainMania);
