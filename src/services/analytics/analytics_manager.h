#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "army/currency.h"
#include "core/manager.h"
#include "economy/rewards/currency_placement.h"
#include "engine/base/date_time.h"
#include "platform/parameters.h"
#include "services/adverts/ad_types.h"
#include "services/analytics/transaction_items.h"

struct AnalyticsEvent;
struct AttributionEvent;
struct StoreProduct;

NAMED_ENUM(AnalyticsRewardType, Chests, Coins, Gems, Units);

// Starts the analytics services and carries every report to them. It keeps the player's lifetime counters, which travel
// with each event, and decides what may be sent at all. Nothing that goes wrong here reaches the player.
class AnalyticsManager final : public ManagerBase<AnalyticsManager> {
public:
    void Initialise() override;

    static bool CanSendAnalytics();
    // The event analytics service only hears from players in certain countries.
    static bool CanSendAnalyticsEvent();
    // Runs the request as soon as the event analytics service has a user id.
    static void FetchAnalyticsUserID(Action request);
    static void LaunchPurchaseTracking(const std::string& userID);

    // The event analytics service. An event with the default parameters is dropped until the game scene has started.

    static void SendAnalyticsEvent(std::string_view name, const Parameters& parameters = {},
                                   bool useDefaultVals = true);
    // A template, so that "{}" means no parameters and never "false".
    static void SendAnalyticsEvent(std::string_view name, std::same_as<bool> auto useDefaultVals) {
        SendAnalyticsEvent(name, Parameters(), useDefaultVals);
    }
    // A reward.
    static void SendAnalyticsEvent(std::string_view name, const TransactionItems& rewardItems,
                                   const Parameters& parameters = {}, bool useDefaultVals = true);
    // A trade.
    static void SendAnalyticsEvent(std::string_view name, std::string_view purchaseType,
                                   const TransactionItems& rewardItems, const TransactionItems& spentItems,
                                   const Parameters& parameters = {}, bool useDefaultVals = true);
    static AnalyticsEvent GetEventWithDefaultParameters(std::string_view name);
    static ProductRecord GenerateProduct(std::string_view eventName, const TransactionItems& items);

    // The other services

    static void SendDesignEvent(std::string_view id, std::optional<float> value = {});
    static void SendDesignEventWithSessionTime(std::string_view /*id*/) {}
    static void LogSocialAppEvent(std::string_view id, std::optional<float> value = {},
                                  const Parameters& parameters = {});
    static void SendAttributionEvent(std::string_view token);
    static void SendAttributionEvent(const AttributionEvent& event);
    static bool ThirdAnalyticsInitialised();
    static void SendThirdAnalyticsEvent(const std::string& eventString);
    static void CheckPendingThirdAnalyticsEvents();

    // Events that several places send

    static void SendAdWatchEvent(std::string_view name, AdType type, AdCompletionStatus status);
    static void OnRewardedAdWatch(std::string_view adType);
    static void SendIAPEvent(std::string_view id, int amount, float price, std::string_view currencyType,
                             bool completed, std::optional<std::string_view> name = {});
    static void SendInGamePurchaseEvent(std::string_view id, int amount, int price, Currency currencyType,
                                        bool completed, std::optional<std::string_view> name = {});
    // The name is not sent.
    static void SendItemReceivedEvent(AnalyticsRewardType id, int amount, std::string_view source,
                                      std::optional<std::string_view> name = {});
    static void SendLevelCompleteEvent(int levelIndex);
    static void SendLifetimeCurrencyEarnedPlacementsEvent(Currency currency);
    static std::string GetCurrencyPlacementString(CurrencyPlacement placement);
    static void SetLevelDataCSV(std::string_view filename);
    // The level data file that was reported last, "base_csv" after a failed download; empty before the first.
    static const std::string& LevelDataCSVFilename();
    static void LogScreenVisitEvent(std::string_view panel);
    // Reports each purchase once, however often it is delivered.
    static void ReportPurchaseRevenue(const std::optional<StoreProduct>& product);
    static void LogStoreItemPurchased(const StoreProduct& product);

    // Lifetime counters

    static void SetPurchaseMade();
    static void AddToBasicChestsOpened(int val = 1);
    static void AddToEpicChestsOpened(int val = 1);
    static void AddToAnimalsUnlocked(int val = 1);
    static void AddToTotalCardsBought(int val = 1);
    static void AddToRVsWatched(int val = 1);
    static void AddToLifetimeCoins(int val);
    static void AddToLifetimeGems(int val);
    static void AddToLifetimeCurrencyPlacementEarned(Currency currency, CurrencyPlacement placement, int amount);
    static void AddToLifetimeCurrencyPlacementSpent(Currency currency, CurrencyPlacement placement, int amount);

    // Since the game first ran on this device.
    TimeSpan GetPlayTime() const;
    float GetPlayTimeSeconds() const { return static_cast<float>(GetPlayTime().TotalSeconds()); }
    float GetPlayTimeMinutes() const { return static_cast<float>(GetPlayTime().TotalMinutes()); }
    float GetPlayTimeHours() const { return static_cast<float>(GetPlayTime().TotalHours()); }
    float GetPlayTimeDays() const { return static_cast<float>(GetPlayTime().TotalDays()); }

private:
    void OnFirstFrame() override { SetInstance(); }
    void OnAppPause(bool paused) override;

    Routine InitialiseRoutine();
    Routine SetupAdvertisingID();
    static Routine ThirdAnalyticsInit();
    void SetupLocale();
    void SetupPlayTime();
    void LoadMilestones();
    void StartEventAnalytics();

    static int LifetimeEarned(Currency currency, CurrencyPlacement placement);
    static Parameters LifetimeCounters();

    RoutineHandle starting;
    std::optional<std::string> advertisingID;
    std::string locale;
    DateTime firstPlayTime;
    // The level numbers whose completion is reported, each with the attribution service's token for it, if any.
    std::map<int, std::string> milestones;
};
