#pragma once

#include "engine/scene/component.h"

struct Mission;

// The banner that announces a completed mission.
class UI_MissionNotifier final : public Component {
public:
    void QueueProgressDisplay(const Mission& /*mission*/) {}
    void DisableCurrent() {}
};
