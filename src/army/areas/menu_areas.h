#pragma once

#include "engine/base/named_enum.h"

// The three views of the game scene, each with its own camera.
NAMED_ENUM(MenuAreas, Menu, GameArea, Cutscene_Vortex);
