#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "platform/preferences.h"
#include "platform/store/store_product.h"

class SystemSheet;

NAMED_ENUM(InitializationFailureReason, PurchasingUnavailable);
NAMED_ENUM(PurchaseFailureReason, UserCancelled, PaymentDeclined, DuplicateTransaction, ExistingPurchasePending);

// The app store's till. On the desktop it is a sheet that charges nothing, with the prices of
// services/store_listing.json and an account that is kept in the home's store-account.json.
//
// Every purchase is answered, in a later frame. A purchase that was paid for is delivered again at each start until it
// has been confirmed.
class PurchaseService {
public:
    struct Definition {
        std::string id;
        ProductType type;
    };

    static PurchaseService& Instance();

    void Initialise(const std::vector<Definition>& definitions);
    std::optional<StoreProduct> FindProduct(std::string_view id) const;

    void InitiatePurchase(const StoreProduct& product);
    void Confirm(const StoreProduct& purchased);
    // Delivers every non-consumable that the account owns, then answers.
    void RestoreTransactions(std::function<void(bool succeeded)> onDone);

    Event<> initialised;
    Event<InitializationFailureReason> initialisationFailed;
    Event<const std::optional<StoreProduct>&> purchaseCompleted;
    Event<const std::optional<StoreProduct>&, PurchaseFailureReason> purchaseFailed;

private:
    void Charge(const StoreProduct& product);
    void Deliver(StoreProduct product, const std::string& transactionId);
    void Refuse(const StoreProduct& product, PurchaseFailureReason reason);

    std::vector<std::string> Unconfirmed(const StoreProduct& product) const;

    std::vector<StoreProduct> products;
    Preferences account{"store-account.json"};
    Ref<SystemSheet> sheet;
};
