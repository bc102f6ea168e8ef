#include "economy/store/screens/checkout.h"

#include <cmath>

#include "core/global.h"
#include "core/master_manager.h"
#include "economy/store/screens/ui_store_screen.h"
#include "economy/store/store_info.h"
#include "economy/store/store_manager.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/ui_manager.h"

void Checkout::KeepPriceShown(UILocLabelBase& label, const std::string& costAsString) {
    const auto show = [&label, &costAsString] { label.SetSubstituteValues(costAsString); };
    Event<>& pricesArrived = MasterManager::StoreInfo().pricesArrived;
    pricesArrived.Unsubscribe(&label);
    pricesArrived.Subscribe(&label, show);
    show();
}

void Checkout::BuyProduct(const Component& seller, PurchaseTypes product, Action onSuccess) {
    const auto onResult = [seller = Ref(&seller), onSuccess = std::move(onSuccess)](Purchaser::PurchaseResult result,
                                                                                    PurchaseTypes) {
        if (result != Purchaser::PurchaseResult::Success || !seller) return;
        Global::SetHasPurchasedAnything(true);
        MasterManager::UIManager().storeScreen->UpdateNoAdsBanner();
        if (onSuccess) onSuccess();
    };
    StoreManager::Instance().Purchaser().PurchaseProduct(product, onResult);
}

void Checkout::Report(const Trade& trade) {
    TransactionItems spent;
    trade.currency == Currency::Gems ? spent.Gems(trade.price) : spent.Coins(trade.price);
    AnalyticsManager::SendAnalyticsEvent("itemPurchased", "TRADE", trade.goods, spent,
                                         {{"transactionID", "na"},
                                          {"itemID", trade.itemID},
                                          {"storePlacement", std::string(StoreInfo::GetActiveStore())}});
    AnalyticsManager::SendInGamePurchaseEvent(trade.itemID, 1, trade.price, trade.currency, true);
    AnalyticsManager::SendItemReceivedEvent(trade.received, trade.amount, trade.itemID);
}

float Checkout::SecondsBetween(DateTime now, DateTime end) {
    return static_cast<float>(std::trunc((end - now).TotalSeconds()));
}
