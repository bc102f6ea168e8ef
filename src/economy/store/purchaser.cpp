/*
 * Carries a purchase for real money from the request to the goods and back to whoever asked.
 * BuyProductID checks the request, passes it to the purchase service and keeps the handler in
 * inFlight. The service answers through ProcessPurchase or OnPurchaseFailed, and FinishPurchase
 * then lifts the blocker and calls the handler. Purchases that do not match inFlight, such as
 * restored ones, are granted without analytics or a handler. A short list of delivered
 * transactions, kept in the player's save, stops one from being granted twice.
 */
#include "economy/store/purchaser.h"

#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/save/player_prefs_value_handler.h"
#include "economy/store/screens/ui_store_screen.h"
#include "economy/store/store_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/digest.h"
#include "platform/settings.h"
#include "services/adverts/ad_integration.h"
#include "services/analytics/analytics_manager.h"
#include "ui/layers/fullscreen_blocker.h"
#include "ui/ui_manager.h"

namespace {

constexpr std::string_view restoredKey = "S_PurchasesRestored";

// Called only for a purchase that the player has just asked for; a restored one would count the
// same money again.
void ReportNewPurchase(const StoreProduct& product, PurchaseTypes type) {
    AnalyticsManager::ReportPurchaseRevenue(product);
    AnalyticsManager::LogStoreItemPurchased(product);
    AnalyticsManager::SendDesignEvent(fmt::format("item_purchased:{}:{}:Level_{}", product.transactionId, product.id,
                                                  MasterManager::LevelManager().CurrentCampaignLevelIndex()));
    AdIntegration::Instance().IapPurchased(product.Price(), product.isoCurrencyCode);
    AnalyticsManager::SendIAPEvent(product.id, 1, product.Price(), product.isoCurrencyCode, true, EnumName(type));
    AnalyticsManager::SetPurchaseMade();
    Log::Info("[Purchaser] New purchase made.");
}

}  // namespace

void Purchaser::OnCreate() {
    // All four events are subscribed to before InitializePurchasing starts the service, so a
    // purchase that it delivers at once finds its listener.
    PurchaseService& service = PurchaseService::Instance();
    service.initialised.Subscribe(this, [this] {
        Log::Info("OnInitialized: PASS");
        initialised = true;
    });
    service.initialisationFailed.Subscribe(this, [](InitializationFailureReason reason) {
        Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason);
    });
    service.purchaseCompleted.Subscribe(this, [this](const auto& product) { ProcessPurchase(product); });
    service.purchaseFailed.Subscribe(this,
                                     [this](const auto& product, auto reason) { OnPurchaseFailed(product, reason); });
}

// The service delivers what is still owed as soon as it starts, and goods need the wallet and the army.
Routine Purchaser::StartOnceTheGameHas() {
    co_await Until(MasterManager::Initialized);
    InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
    if (initialised) return;
    std::vector<PurchaseService::Definition> products;
    // Every value of the enum is registered, so a new one needs its purchase info in the
    // StoreManager too.
    for (const PurchaseTypes type : EnumValues<PurchaseTypes>()) {
        const PurchaseInfo info = StoreManager::GetPurchaseInfo(type);
        products.push_back({info.code, info.productType});
    }
    PurchaseService::Instance().Initialise(products);
}

std::optional<StoreProduct> Purchaser::FindProduct(std::string_view id) const {
    const auto product = initialised ? PurchaseService::Instance().FindProduct(id) : std::nullopt;
    // A product that is known but not for sale is treated like a missing one, so callers have a
    // single case to handle.
    return product && product->availableToPurchase ? product : std::nullopt;
}

std::string Purchaser::GetPrice(PurchaseTypes type) const {
    const auto product = FindProduct(StoreManager::GetPurchaseInfo(type).code);
    return product ? product->priceText : "Unavailable";
}

float Purchaser::GetPriceAsFloat(PurchaseTypes type) const {
    const auto product = FindProduct(StoreManager::GetPurchaseInfo(type).code);
    // Zero here means that there is no price to show, not that the product is free.
    return product ? product->Price() : 0.0f;
}

void Purchaser::PurchaseProduct(PurchaseTypes type, PurchaseResultDelegate handler) {
    BuyProductID(StoreManager::GetPurchaseInfo(type).code, std::move(handler));
}

void Purchaser::BuyProductID(const std::string& productId, PurchaseResultDelegate handler) {
    // An unknown code goes under RestorePurchase, so that the handler still gets a type with its
    // refusal.
    const PurchaseTypes type =
        StoreManager::ConvertCodeToPurchaseType(productId).value_or(PurchaseTypes::RestorePurchase);
    // Holds the handler by reference, so it must not be used once the handler has been moved into
    // inFlight.
    const auto refuse = [&handler, type](PurchaseResult result) {
        if (handler) handler(result, type);
    };
    // Asked before the service is looked at, so an owned item is reported as owned even when the
    // store cannot be reached.
    if (StoreManager::HasPurchasedItem(type)) return refuse(PurchaseResult::AlreadyOwned);
    if (!initialised) {
        Log::Info("BuyProductID FAIL. Not initialised.");
        return refuse(PurchaseResult::NotInitialised);
    }
    const auto product = FindProduct(productId);
    if (!product) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return refuse(PurchaseResult::BadProductID);
    }

    Log::Info("Purchasing product asychronously: '{}'", productId);
    try {
        PurchaseService::Instance().InitiatePurchase(*product);
    } catch (const std::exception& error) {
        Log::Info("Initiate purchase failed with error: {}", error.what());
        return refuse(PurchaseResult::Failure);
    }
    inFlight = {productId, type, std::move(handler)};
    // Stays up until FinishPurchase, which every answer to this purchase has to reach.
    FullscreenBlocker::Enable();
}

namespace {

constexpr std::string_view deliveredKey = "DeliveredTransactions";
constexpr int keptDeliveries = 20;

}  // namespace

void Purchaser::ProcessPurchase(const std::optional<StoreProduct>& product) {
    if (!product) {
        Log::Info("Tried to process null product");
        return FinishPurchase(PurchaseResult::Failure);
    }
    Log::Info("ProcessPurchase: {}:{}", product->id, product->transactionId);
    Log::Info("ProcessPurchase: {}:{}", product->isoCurrencyCode, product->Price());

    // The last transactions delivered are kept in the same write as their goods. A power cut before the store has
    // heard of one leaves it asking again at the next start: then it is only confirmed.
    const std::string delivered = Sha256Hex(product->transactionId).substr(0, 16);
    std::vector<std::string> lastDelivered = Split(PlayerPrefsValueHandler::GetString(deliveredKey, ""), ' ');
    // Empty entries would take up places among those that are kept.
    std::erase(lastDelivered, std::string());
    if (std::ranges::find(lastDelivered, delivered) != lastDelivered.end()) {
        Log::Info("[Purchaser] {} was delivered before the game stopped; confirming it.", product->id);
        PurchaseService::Instance().Confirm(*product);
        // The goods came with the earlier delivery, so a waiting handler hears of success and
        // nothing is granted again.
        if (IsInFlight(*product)) FinishPurchase(PurchaseResult::Success);
        return;
    }

    const auto type = StoreManager::ConvertCodeToPurchaseType(product->id);
    if (!type) Log::Error("[Purchaser] {} is no product of this game; nothing is granted.", product->id);
    // The list as it stood, to be put back if the award does not go through.
    const std::string before = PlayerPrefsValueHandler::GetString(deliveredKey, "");
    if (type) {
        // The newest stands first, so the cut drops the oldest: with 20 kept, the 21st delivery
        // pushes out the first.
        lastDelivered.insert(lastDelivered.begin(), delivered);
        if (std::ssize(lastDelivered) > keptDeliveries) lastDelivered.resize(keptDeliveries);
        PlayerPrefsValueHandler::SetString(deliveredKey, Join(lastDelivered, " "));
    }
    const auto award = type ? StoreManager::Instance().AwardProduct(*type) : StoreManager::Award::Failed;
    if (award != StoreManager::Award::Granted) PlayerPrefsValueHandler::SetString(deliveredKey, before);  // Still owed.
    if (award == StoreManager::Award::Failed) {
        // The transaction is left unconfirmed, as confirming it would tell the store that the
        // goods had arrived.
        if (IsInFlight(*product)) FinishPurchase(PurchaseResult::Failure);
        return;
    }
    // Confirmed only after the award. The other way round, a stop between the two would lose goods
    // that were paid for.
    PurchaseService::Instance().Confirm(*product);
    MasterManager::UIManager().storeScreen->UpdateNoAdsBanner();

    if (!IsInFlight(*product)) {
        Log::Info("[Purchaser] Restored purchase, skipping analytics.");
        Log::Info("Not sending analytics for restored purchase {}", product->id);
        return;
    }
    // The type is known here, since an unknown one counts as a failed award and has returned
    // above.
    ReportNewPurchase(*product, *type);
    FinishPurchase(award == StoreManager::Award::Granted ? PurchaseResult::Success : PurchaseResult::AlreadyOwned);
}

void Purchaser::OnPurchaseFailed(const std::optional<StoreProduct>& product, PurchaseFailureReason reason) {
    if (product) {
        Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product->id, reason);
    } else {
        Log::Info("Failed with null product");
    }
    // A failure without a product cannot be matched, so it ends whatever is in flight. One that
    // names another product leaves the waiting purchase alone.
    if (!product || IsInFlight(*product)) FinishPurchase(PurchaseResult::Failure);
}

void Purchaser::FinishPurchase(PurchaseResult result) {
    FullscreenBlocker::DisableAfterFrame();
    // Emptied before the handler is called, so a handler that starts another purchase does not
    // have it wiped afterwards. With nothing in flight only the blocker is lifted.
    const auto finished = std::exchange(inFlight, std::nullopt);
    if (finished && finished->handler) finished->handler(result, finished->type);
}

void Purchaser::RestorePurchases(PurchaseResultDelegate handler) {
    // Owns the handler, and the callback below takes a copy of it, because the service answers
    // after this method has returned.
    const auto answer = [handler = std::move(handler)](PurchaseResult result) {
        if (handler) handler(result, PurchaseTypes::RestorePurchase);
    };
    Log::Info("Purchases previously restored: {}", BoolText(HavePurchasesBeenRestored()));
    if (HavePurchasesBeenRestored()) return answer(PurchaseResult::AlreadyOwned);
    if (!initialised) {
        Log::Info("RestorePurchases FAIL. Not initialized.");
        return answer(PurchaseResult::NotInitialised);
    }
    if (const DevicePlatform platform = Settings::Current().device.platform; platform != DevicePlatform::IPhone) {
        Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}", platform);
        return answer(PurchaseResult::Failure);
    }

    Log::Info("RestorePurchases started ...");
    PurchaseService::Instance().RestoreTransactions([answer](bool succeeded) {
        Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                  BoolText(succeeded));
        Log::Info("{}", succeeded ? "Flagging purchases as restored" : "Failed to restore purchases. Unsure why.");
        // Set only on success, so a failed attempt can be made again. Once it is set, later calls
        // answer AlreadyOwned without asking the service.
        if (succeeded) SetHavePurchasesBeenRestored(true);
        answer(succeeded ? PurchaseResult::Success : PurchaseResult::Failure);
    });
}

bool Purchaser::HavePurchasesBeenRestored() { return ExtendedPlayerPrefs::GetInt(restoredKey) == 1; }

void Purchaser::SetHavePurchasesBeenRestored(bool restored) {
    ExtendedPlayerPrefs::SetInt(restoredKey, restored ? 1 : 0);
    // Saved at once, so the flag does not hang on a later save.
    ExtendedPlayerPrefs::Save();
}
