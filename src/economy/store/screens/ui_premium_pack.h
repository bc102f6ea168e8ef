#pragma once

#include "engine/scene/component.h"

class PackGoods;
class SaleBadges;
class UILocLabelBase;
struct PremiumPack;

// The store's tile of the starter pack or the premium pack.
class UI_PremiumPack final : public Component {
public:
    Ref<UILocLabelBase> packName;
    Ref<PackGoods> goods;
    Ref<UILocLabelBase> costString;
    Ref<SaleBadges> badges;

    void Initialise(const PremiumPack& pack);
    // False once a pack that is sold once has been delivered, in whatever way.
    bool IsOnOffer() const;
    void UpdateBonus() const;
    void Buy() const;
    // The odds of the best card pack in it.
    void ShowCardPackDescription() const;

private:
    void OnEnable() override { UpdateBonus(); }
    void OnPurchaseSuccessful() const;

    const PremiumPack* currentPack = nullptr;
};
