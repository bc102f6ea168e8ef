#pragma once

#include "engine/scene/component.h"

// The bar along the top that shows the coins and gems held.
class UI_CurrencyPanel final : public Component {
public:
    void UpdateCurrencyOnScreen() {}
};
