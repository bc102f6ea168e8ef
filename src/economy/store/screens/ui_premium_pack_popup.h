#pragma once

#include "engine/scene/component.h"

class PackGoods;
class SaleBadges;
class UILocLabelBase;
struct PremiumPack;

// The popup that offers the starter pack or the premium pack.
class UI_PremiumPackPopup final : public Component {
public:
    int premiumPackIndex = 0;  // In the catalogue's premium packs.
    Ref<PackGoods> goods;
    Ref<UILocLabelBase> timer;  // The levels that the bonus still lasts.
    Ref<UILocLabelBase> costString;
    Ref<SaleBadges> badges;

    void WhenEnabled();
    void Buy() const;
    static void Close();

private:
    void OnFrame() override { UpdateTimer(); }

    void UpdateTimer() const;
    void OnPurchaseSuccessful() const;

    const PremiumPack* currentPack = nullptr;
};
