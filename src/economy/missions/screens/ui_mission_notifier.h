#pragma once

#include "engine/scene/component.h"

// The banner that announces a completed mission.
class UI_MissionNotifier final : public Component {
public:
    void DisableCurrent() {}
};
