#pragma once

#include "economy/store/screens/sale_state.h"
#include "engine/scene/component.h"

class Label;
class UILocLabelBase;

// The banner, the tag and the star that mark a tile or an offer as being on sale.
class SaleBadges final : public Component {
public:
    Ref<Node> remoteSaleObject;
    Ref<UILocLabelBase> remoteSaleText;
    Ref<Node> remoteSaleButtonTag;
    Ref<Label> remoteSaleButtonText;
    Ref<Node> remoteSaleStarObject;
    Ref<UILocLabelBase> remoteSaleStarText;

    void Show(const SaleState& sale) const;
};
