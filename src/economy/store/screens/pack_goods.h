#pragma once

#include <vector>

#include "engine/scene/component.h"

class UILocLabelBase;
struct PremiumPack;

// Lays out what a starter or premium pack holds, on its tile and in the popups that offer it.
class PackGoods final : public Component {
public:
    enum class Wording { Tile, Offer, AdWarning };

    struct Item {
        Ref<Node> parent;
        Ref<UILocLabelBase> amount;
    };

    Wording wording = Wording::Tile;
    Item coins;
    Item gems;
    Item cardPacks;
    Item superCardPacks;
    std::vector<Item> singleCards;  // By AnimalRarity.
    // What the premium pack gives on top during its bonus levels.
    Item bonusCoins;
    Item bonusGems;
    Ref<Node> bonusContent;

    void Show(const PremiumPack& pack) const;
    void UpdateBonus(const PremiumPack& pack) const;

private:
    void ShowCurrencies(int coinCount, int gemCount) const;
    void ShowSingleCards(int rarity, int count) const;
};
