#pragma once

#include "engine/scene/component.h"

class Label;
class UILocLabelBase;

// The offer of more room in the stable, for gems.
class UI_PopupExpandStable final : public Component {
public:
    Ref<Label> stableExpandCostText;
    Ref<UILocLabelBase> stableExpandSlotsGivenText;

    void WhenEnabled() const;
    // Takes a player who would rather merge to the stable.
    static void ClosePopup();
};
