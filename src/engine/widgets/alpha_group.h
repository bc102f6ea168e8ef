#pragma once

#include "engine/widgets/toolkit_component.h"

// Fades its node and everything below it together.
class AlphaGroup final : public ToolkitComponent {
public:
    float alpha = 1.0f;
    bool takesTouches = true;  // When false, touches pass through the whole group.
};
