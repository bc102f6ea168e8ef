#pragma once

#include "engine/scene/component.h"

// The five tabs along the bottom of the menus.
class UI_Nav final : public Component {};
