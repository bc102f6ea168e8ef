#pragma once

#include <optional>
#include <string>

#include "economy/store/purchase_types.h"
#include "engine/scene/component.h"
#include "platform/store/purchase_service.h"

// The game's side of the purchase service. It starts purchases, hands each one that completes to the store manager,
// and confirms it only once the goods have been given, so that the service otherwise delivers it again.
class Purchaser final : public Component {
public:
    NAMED_MEMBER_ENUM(PurchaseResult, Success, Failure, BadProductID, NotInitialised, AlreadyOwned);
    // Hears once, and only of its own purchase. It never grants the goods.
    using PurchaseResultDelegate = std::function<void(PurchaseResult, PurchaseTypes)>;

    void InitializePurchasing();
    bool Initialised() const { return initialised; }
    bool IsInitialized() const { return initialised; }

    void PurchaseProduct(PurchaseTypes type, PurchaseResultDelegate handler);
    void PurchaseProduct(const std::string& id, PurchaseResultDelegate handler) {
        BuyProductID(id, std::move(handler));
    }
    void BuyProductID(const std::string& productId, PurchaseResultDelegate handler);
    // Only an iPhone's store needs asking; the others deliver by themselves.
    void RestorePurchases(PurchaseResultDelegate handler);
    static bool HavePurchasesBeenRestored();
    static void SetHavePurchasesBeenRestored(bool restored);

    std::string GetPrice(PurchaseTypes type) const;  // "Unavailable" until the service has started.
    float GetPriceAsFloat(PurchaseTypes type) const;

private:
    struct PurchaseInFlight {
        std::string productId;
        PurchaseTypes type;
        PurchaseResultDelegate handler;
    };

    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(StartOnceTheGameHas()); }
    Routine StartOnceTheGameHas();

    std::optional<StoreProduct> FindProduct(std::string_view id) const;
    void ProcessPurchase(const std::optional<StoreProduct>& product);
    void OnPurchaseFailed(const std::optional<StoreProduct>& product, PurchaseFailureReason reason);
    bool IsInFlight(const StoreProduct& product) const { return inFlight && inFlight->productId == product.id; }
    void FinishPurchase(PurchaseResult result);

    bool initialised = false;
    std::optional<PurchaseInFlight> inFlight;
};
