#pragma once

#include "engine/scene/component.h"

// The carousel of the campaign's stages.
class UI_StageSelect final : public Component {
public:
    void ResetInfo() {}
};
