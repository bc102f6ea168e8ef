#pragma once

#include "engine/scene/component.h"

// Presents a kind of unit that has just been unlocked.
class UI_NewAnimalUnlock final : public Component {};
