#pragma once

#include "engine/base/named_enum.h"

// StableExpansion counts the stable places that the player has bought.
NAMED_ENUM(Currency, Coins, Gems, StableExpansion);

// A price or a payment.
struct CurrencyAndType {
    int amount = 0;
    Currency type = Currency::Coins;

    bool operator==(const CurrencyAndType&) const = default;
};
