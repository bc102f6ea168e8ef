#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/parameters.h"

// The services that only listen. On the desktop each call is a line in the journal.

// Takes events that are one colon-separated text each, and revenue.
namespace DesignAnalytics {

struct BusinessEvent {
    std::string currency;
    int amount = 0;  // In hundredths.
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string purchaseData;
    std::string signature;
};

void Initialise();
void Send(std::string_view id, std::optional<float> value = {});
void Send(const BusinessEvent& event);

}  // namespace DesignAnalytics

// A social network's app events.
namespace SocialAppEvents {

bool IsInitialised();
void Initialise(std::function<void()> onComplete);
void ActivateApp();
void LogEvent(std::string_view name, std::optional<float> valueToSum, const Parameters& parameters);

}  // namespace SocialAppEvents

namespace EngineAnalytics {

void CustomEvent(std::string_view name, const Parameters& parameters = {});

}  // namespace EngineAnalytics

namespace PurchaseTracking {

void Launch(std::string_view accessKey, bool observerMode);
void SetUserId(std::string_view id);
void SetAttributionId(std::string_view id);
void SyncPurchases();

}  // namespace PurchaseTracking
