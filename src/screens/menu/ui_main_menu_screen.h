#pragma once

#include "engine/scene/component.h"

// The hub that the player returns to between battles.
class UI_MainMenuScreen final : public Component {};
