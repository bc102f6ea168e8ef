#pragma once

#include <string>

enum class LocIDs;

// Which marks of a sale the remote settings put on something in the store. They never change its price.
struct SaleState {
    // From the catalogued keys that start with the prefix. Those of the tag may start differently.
    static SaleState OfOffer(const std::string& prefix, const std::string& tagPrefix = {});
    // From lists that have an element for each tile of a shelf.
    static SaleState OfTile(const std::string& prefix, int index);
    // Straight from the service, for keys that the catalogue of settings need not know.
    static SaleState FromService(const std::string& prefix);

    SaleState StarOnly() const {
        return {.IsStarSaleOn = IsStarSaleOn, .OnStarSaleLocID = OnStarSaleLocID, .OnStarSaleValue = OnStarSaleValue};
    }

    bool IsBannerSaleOn = false;
    bool IsTagSaleOn = false;
    bool IsStarSaleOn = false;
    LocIDs OnSaleLocID{};
    int OnTagSalePercentage = 0;
    LocIDs OnStarSaleLocID{};
    int OnStarSaleValue = 0;
};
