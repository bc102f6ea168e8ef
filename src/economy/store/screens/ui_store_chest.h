#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class Label;
class SaleBadges;
class UILocLabelBase;
struct StoreChest;

// The tile of a chest of ranked units, which is bought with money and opened at once.
class UI_StoreChest final : public Component {
public:
    Ref<UILocLabelBase> chestName;
    Ref<UILocLabelBase> levelString;
    Ref<Image> chestImage;
    // Both by AnimalRarity.
    std::vector<Ref<Node>> rarityParents;
    std::vector<Ref<Label>> rarityAmounts;
    Ref<UILocLabelBase> costText;
    Ref<SaleBadges> badges;

    void Initialise(const StoreChest& chest);
    void Buy() const;

private:
    const StoreChest* currentChest = nullptr;
};
