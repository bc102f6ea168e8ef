#pragma once

#include <map>
#include <optional>
#include <string>

#include "economy/store/purchaser.h"

struct PremiumPack;

struct PurchaseInfo {
    std::string code;  // What the purchase service calls the product.
    ProductType productType = ProductType::Consumable;
    bool multiPurchase = false;
    int quantity = 0;
};

// Knows the products that are sold for real money, and is the one place where their goods are granted.
class StoreManager final : public Component {
public:
    enum class Award { Granted, AlreadyDelivered, Failed };

    // Made on first use, and kept across scenes.
    static StoreManager& Instance();
    ::Purchaser& Purchaser() const { return *purchaser; }

    static PurchaseInfo GetPurchaseInfo(PurchaseTypes type);
    static std::optional<PurchaseTypes> ConvertCodeToPurchaseType(std::string_view code);
    static int GetQuantity(PurchaseTypes type);
    std::string GetPrice(PurchaseTypes type) const { return purchaser->GetPrice(type); }
    float GetPriceAsFloat(PurchaseTypes type) const { return purchaser->GetPriceAsFloat(type); }

    // Whether a one-off product has been delivered on this device.
    static bool HasPurchasedItem(PurchaseTypes type);
    // Grants the goods and saves, or changes nothing.
    Award AwardProduct(PurchaseTypes type);
    // Gives the cards of a starter or premium pack, and answers how many there were of each kind.
    static std::map<int, int> OpenCardPacks(const PremiumPack& pack);

    // onFinished runs once, whatever the result, and perhaps before this returns.
    void RestorePurchases(Action onFinished);
    static void Save();

private:
    static std::string DeliveredKey(PurchaseTypes type) { return GetPurchaseInfo(type).code + "_bought"; }

    Ref<::Purchaser> purchaser;
};
