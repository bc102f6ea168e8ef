#pragma once

#include <vector>

#include "engine/scene/component.h"

class Label;
class UILocLabelBase;
struct CardPack;

// The popup that tells the odds of each rarity in a card pack.
class UI_RewardRates final : public Component {
public:
    std::vector<Ref<Label>> rateTmps;  // By AnimalRarity.
    Ref<UILocLabelBase> ratesLoc;
    Ref<UILocLabelBase> rarityLoc;
    Ref<Node> basicBase;
    Ref<Node> superBase;

    void SetInfo(const CardPack& cardPack);
};
