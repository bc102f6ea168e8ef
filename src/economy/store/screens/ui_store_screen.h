#pragma once

#include "engine/scene/component.h"

// The store.
class UI_StoreScreen final : public Component {
public:
    void BuyFPP();
    void FocusOnFreeCoins() {}
    void UpdateNoAdsBanner();
};
