#pragma once

#include "engine/scene/component.h"

class UILocLabelBase;

// The popup that shows an amount of coins or gems that was won. Its picture comes with the request.
class UI_PopupGenericReward final : public Component {
public:
    Ref<UILocLabelBase> amountLoc;

    void SetReward(int reward, int amount);
};
