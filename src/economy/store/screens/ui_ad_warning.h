#pragma once

#include "economy/store/purchase_types.h"
#include "engine/scene/component.h"

class PackGoods;
class UILocLabelBase;

// The pack that is recommended when adverts begin. The popup's buttons are the advert manager's, and buy the starter
// pack.
class UI_AdWarning final : public Component {
public:
    PurchaseTypes productToShow = PurchaseTypes::FPPStarterPack;
    Ref<PackGoods> goods;
    Ref<UILocLabelBase> priceText;

    void WhenEnabled() const;
};
