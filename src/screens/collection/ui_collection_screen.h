#pragma once

#include "engine/scene/component.h"

// The album of every kind of unit, found or not.
class UI_CollectionScreen final : public Component {};
