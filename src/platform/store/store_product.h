#pragma once

#include <cstdint>
#include <string>

#include "engine/base/named_enum.h"

// A non-consumable product is bought once for each account.
NAMED_ENUM(ProductType, Consumable, NonConsumable);

// A product as the purchase service knows it. The last two fields are filled once it has been bought.
struct StoreProduct {
    float Price() const { return static_cast<float>(static_cast<double>(priceInMillionths) / 1e6); }

    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;

    std::string title;
    std::string icon;
    std::string priceText;
    std::int64_t priceInMillionths = 0;
    std::string isoCurrencyCode;

    std::string transactionId;
    std::string receipt;
};
