#pragma once

#include <string>
#include <vector>

#include "army/catalogue/animal_rarity.h"
#include "army/currency.h"
#include "engine/widgets/sprite.h"

NAMED_ENUM(SpinWheelRewardType, Currency, Animal);

// One slot of the wheel: an amount of a currency, or a unit of some rarity.
struct SpinWheelReward {
    // It grows with the number of cards bought, as the store's free coins do.
    int CurrencyAmount() const;

    std::string itemID;
    float chance = 0.0f;  // A weight against the other slots'.
    Sprite icon;
    SpinWheelRewardType rewardType{};
    Currency currencyType{};
    std::vector<int> currencyAmounts;  // By the store's coin stage; the last goes for the rest.
    AnimalRarity animalRarity{};
    int animalRank = 1;
};
