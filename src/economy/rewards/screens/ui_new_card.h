#pragma once

#include "engine/scene/component.h"

// Shows the card that the player has just bought.
class UI_NewCard final : public Component {};
