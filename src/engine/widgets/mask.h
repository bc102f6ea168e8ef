#pragma once

#include "engine/widgets/toolkit_component.h"

// Cuts what is below its node off at the node's rectangle, for drawing and for touches.
class Mask final : public ToolkitComponent {};
