#pragma once

#include "engine/scene/component.h"

// The popup that shows an amount of coins or gems that was won.
class UI_PopupGenericReward final : public Component {
public:
    void SetReward(int /*reward*/, int /*amount*/) {}
};
