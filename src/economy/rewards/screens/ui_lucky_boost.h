#pragma once

#include <vector>

#include "army/catalogue/animal_rarity.h"
#include "engine/scene/component.h"

class UI_AnimalTileCollection;
class UILocLabelBase;
struct UnitData;

// Offers three known cards, one of each rarity, of which the player may buy one for gems.
class UI_LuckyBoost final : public Component {
public:
    // By AnimalRarity.
    std::vector<Ref<UILocLabelBase>> priceTMPs;
    std::vector<Ref<UI_AnimalTileCollection>> animalTiles;

    Ref<UILocLabelBase> upgradeChanceTextEpic;
    Ref<UILocLabelBase> upgradeAnimalTextEpic;
    Ref<UILocLabelBase> upgradeChanceTextLegendary;
    Ref<UILocLabelBase> upgradeAnimalTextLegendary;
    Ref<Node> upgradeChanceObjectLegendary;

    void WhenEnabled() { UpdateCards(); }
    void UpdateCards();
    void LuckyBoost(AnimalRarity rarity);
    // The unit is null when the gems do not reach.
    bool TryObtainLuckyBoost(AnimalRarity rarity, int& price, const UnitData*& unit);

    // For the cards as they are dealt.
    static void PlayCommonCardSound();
    static void PlayEpicCardSound();
    static void PlayLegendaryCardSound();
    static void PlayNewCardSound();

private:
    void OnFirstFrame() override;
};
