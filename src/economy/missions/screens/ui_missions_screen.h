#pragma once

#include "engine/scene/component.h"

// The day's missions and their rewards.
class UI_MissionsScreen final : public Component {};
