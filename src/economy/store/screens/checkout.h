#pragma once

#include <string>

#include "army/currency.h"
#include "economy/store/purchase_types.h"
#include "services/analytics/analytics_manager.h"

class UILocLabelBase;

// What all of the store's tiles and offers do alike when they sell something.
namespace Checkout {

// Shows a price of the catalogue, and shows it again when the purchase service's prices arrive.
void KeepPriceShown(UILocLabelBase& label, const std::string& costAsString);

// Starts a purchase for money. `onSuccess` runs once the goods have been given, unless the seller is gone by then.
void BuyProduct(const Component& seller, PurchaseTypes product, Action onSuccess = {});

// A purchase for coins or gems.
struct Trade {
    std::string itemID;
    int price = 0;
    Currency currency = Currency::Gems;
    TransactionItems goods;
    AnalyticsRewardType received = AnalyticsRewardType::Units;
    int amount = 1;
};
void Report(const Trade& trade);

// Whole seconds, and negative once the end has passed.
float SecondsBetween(DateTime now, DateTime end);

}  // namespace Checkout
