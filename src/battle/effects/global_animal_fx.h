#pragma once

#include "engine/scene/component.h"

// Marks the node that holds the effects which all units share.
class GlobalAnimalFX final : public Component {};
