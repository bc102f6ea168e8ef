#pragma once

#include "engine/scene/component.h"

// Counts the years that fly by in a warp to the next era.
class UI_YearCounter final : public Component {};
