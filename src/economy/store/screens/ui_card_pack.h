#pragma once

#include "engine/scene/component.h"

class Image;
class Label;
class SaleBadges;
class UILocLabelBase;
struct CardPack;

// The tile of a pack of cards, which is bought from the wallet and opened at once.
class UI_CardPack final : public Component {
public:
    Ref<UILocLabelBase> packName;
    Ref<Label> cardsAmount;
    Ref<Label> currencyCost;
    Ref<Image> currencyIcon;
    Ref<SaleBadges> badges;

    void Initialise(const CardPack& pack);
    void Buy() const;
    // Opens the popup with the pack's odds.
    void ShowDescription() const { ShowDescription(*currentPack); }
    static void ShowDescription(const CardPack& pack);

private:
    int Price() const;
    void PurchaseSuccessfullCallback() const;

    const CardPack* currentPack = nullptr;
};
