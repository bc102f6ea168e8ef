#pragma once

#include "engine/scene/component.h"

// Opens a chest and reveals its cards one by one.
class UI_RewardScreen final : public Component {};
