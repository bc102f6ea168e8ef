#pragma once

#include "engine/base/named_enum.h"

// Basic and epic chests are won and wait on a timer; the other three are sold in the store and open at once.
NAMED_ENUM(ChestTypes, BasicChest, EpicChest, Puppy, Beast, Kingdom);
