#pragma once

#include <string>
#include <string_view>

#include "engine/base/named_enum.h"
#include "engine/base/ordered_map.h"

NAMED_ENUM(AnalyticsProductType, Currency, Animal, Chest, RealMoney, RV);

// What changed hands in a transaction, as analytics wants it: names with texts such as "Currency:GRIND:150".
//
//     TransactionItems().Coins(150).Chests("basicChest", 1)
class TransactionItems {
public:
    explicit TransactionItems() = default;

    TransactionItems& Add(std::string name, std::string text);
    TransactionItems& Coins(int amount);
    TransactionItems& Gems(int amount);
    TransactionItems& Chests(std::string name, int count);
    TransactionItems& Units(std::string_view name, int count = 1);  // The name is put in lower case.
    TransactionItems& RewardedAdWatch();

    const OrderedMap<std::string, std::string>& Texts() const { return texts; }

private:
    OrderedMap<std::string, std::string> texts;
};
