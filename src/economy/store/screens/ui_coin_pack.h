#pragma once

#include "engine/scene/component.h"

class Image;
class Label;
class SaleBadges;
struct CoinPack;

// The tile of a pile of coins, which is bought with gems.
class UI_CoinPack final : public Component {
public:
    Ref<Label> coinAmount;
    Ref<Label> gemCost;
    Ref<Image> coinImage;
    Ref<SaleBadges> badges;

    void Initialise(const CoinPack& pack, int index);
    void CopyFrom(const UI_CoinPack& tile) { Initialise(*tile.currentPack, tile.coinPackIndex); }
    void Buy() const;

private:
    int Coins() const;
    int Price() const;

    const CoinPack* currentPack = nullptr;
    int coinPackIndex = -1;
};
