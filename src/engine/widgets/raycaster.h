#pragma once

#include "engine/widgets/toolkit_component.h"

// Lets touches reach the widgets below its node while it is enabled.
class Raycaster final : public ToolkitComponent {};
