#pragma once

#include "engine/base/named_enum.h"

// What a unit is being used for: fighting, standing in the menu's diorama, or posing in a preview.
NAMED_ENUM(UnitBehaviour, Default, Menu, Preview);
