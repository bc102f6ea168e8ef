/*
 * Builds pairs of a name and a text of three parts, the last being the amount, so Coins(150)
 * stores "Currency:GRIND:150" under "Coins".
 */
#include "services/analytics/transaction_items.h"

#include "engine/base/strings.h"

TransactionItems& TransactionItems::Add(std::string name, std::string text) {
    // A name used twice keeps only its last text: Coins(50).Coins(20) leaves 20, not 70.
    texts[name] = std::move(text);
    return *this;
}

TransactionItems& TransactionItems::Coins(int amount) { return Add("Coins", fmt::format("Currency:GRIND:{}", amount)); }

TransactionItems& TransactionItems::Gems(int amount) { return Add("Gems", fmt::format("Currency:PREMIUM:{}", amount)); }

TransactionItems& TransactionItems::Chests(std::string name, int count) {
    return Add(std::move(name), fmt::format("Chest:Chests:{}", count));
}

TransactionItems& TransactionItems::Units(std::string_view name, int count) {
    return Add(ToLowerAscii(name), fmt::format("Animal:Animal:{}", count));
}

TransactionItems& TransactionItems::RewardedAdWatch() { return Add("RewardedAdWatch", "RV:REWARDED_VIDEO:1"); }
