/*
 * Builds the game's analytics events and passes them on if sending is allowed. The
 * SendAnalyticsEvent forms share BeginEvent, which checks permission and adds the default values;
 * the caller's parameters are then appended and the event recorded. Rewards and costs arrive as
 * short texts that GenerateProduct parses into product records. The narrower senders fix an
 * event's name and parameters, and some use the design, attribution or third analytics channels
 * instead.
 */
#include <cmath>

#include "army/army_manager.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/util/device_aspect.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/analytics/event_analytics.h"
#include "services/analytics/analytics_manager.h"

namespace {

// Kept in the World and empty until SetLevelDataCSV first runs.
struct LevelDataFile {
    std::string name;
};

// Keeps the order and does not look for duplicates, so a name present in both lists appears twice.
void Append(Parameters& parameters, const Parameters& more) {
    parameters.insert(parameters.end(), more.begin(), more.end());
}

// Nothing when the event may not be sent.
std::optional<AnalyticsEvent> BeginEvent(std::string_view name, bool useDefaultVals) {
    if (!AnalyticsManager::CanSendAnalyticsEvent()) return std::nullopt;
    if (!useDefaultVals) return AnalyticsEvent{std::string(name)};
    // The default values are read from the game's managers, so before those are up the event is
    // dropped, not queued. Events sent without defaults do not have this limit.
    if (!MasterManager::Initialized()) return std::nullopt;
    return AnalyticsManager::GetEventWithDefaultParameters(name);
}

std::int64_t Whole(double amount) {
    // Converting a double beyond the 64-bit range is undefined behaviour; this bound lies just
    // inside that range, whose top is about 9.22e18.
    constexpr double largest = 9e18;
    return static_cast<std::int64_t>(Clamp(amount, -largest, largest));
}

std::int64_t InMinorUnits(double amount, std::string_view currency) {
    constexpr std::array<std::string_view, 5> undivided = {"CLP", "ISK", "JPY", "KRW", "VND"};
    // The listed currencies have no smaller unit in use, so 500 JPY stays 500 while 19.99 USD
    // becomes 1999. Rounding matters because 19.99 * 100 falls slightly below 1999 in floating
    // point and truncation would give 1998.
    return Whole(std::round(Includes(undivided, currency) ? amount : amount * 100));
}

// Animals and chests become items and lose any fraction of the amount; currencies and rewarded
// videos join the virtual currencies.
void AddEntry(ProductRecord& record, AnalyticsProductType kind, const std::string& name, const std::string& type,
              double amount) {
    switch (kind) {
        case AnalyticsProductType::Animal:
        case AnalyticsProductType::Chest: record.items.push_back({name, type, TruncToInt(amount)}); break;
        // A record has a single real-money slot, so a later entry replaces an earlier one. Here
        // type is the currency code, which decides the minor units.
        case AnalyticsProductType::RealMoney: record.realCurrency = {name, type, InMinorUnits(amount, type)}; break;
        case AnalyticsProductType::Currency:
        case AnalyticsProductType::RV: record.virtualCurrencies.push_back({name, type, Whole(amount)}); break;
    }
}

}  // namespace

void AnalyticsManager::SendAnalyticsEvent(std::string_view name, const Parameters& parameters, bool useDefaultVals) {
    auto event = BeginEvent(name, useDefaultVals);
    if (!event) return;
    // Caller parameters come after the defaults.
    Append(event->parameters, parameters);
    EventAnalytics::Record(*event);
}

void AnalyticsManager::SendAnalyticsEvent(std::string_view name, const TransactionItems& rewardItems,
                                          const Parameters& parameters, bool useDefaultVals) {
    // A reward costs nothing, so the list of spent items is empty.
    SendAnalyticsEvent(name, "REWARD", rewardItems, TransactionItems(), parameters, useDefaultVals);
}

void AnalyticsManager::SendAnalyticsEvent(std::string_view name, std::string_view purchaseType,
                                          const TransactionItems& rewardItems, const TransactionItems& spentItems,
                                          const Parameters& parameters, bool useDefaultVals) {
    auto event = BeginEvent(name, useDefaultVals);
    if (!event) return;
    event->parameters.push_back({"transactionType", purchaseType});
    Append(event->parameters, parameters);
    // Both product records are attached even when their lists are empty, so the event keeps the
    // same shape.
    event->parameters.push_back({"productsReceived", GenerateProduct(name, rewardItems)});
    event->parameters.push_back({"productsSpent", GenerateProduct(name, spentItems)});
    EventAnalytics::Record(*event);
}

// Requires MasterManager to be initialised, which BeginEvent checks before calling. Balances and
// counters are read at this moment, so changes meant to show in the event must be made before it
// is sent.
AnalyticsEvent AnalyticsManager::GetEventWithDefaultParameters(std::string_view name) {
    auto& wallet = MasterManager::InventoryManager();
    Parameters parameters = {{"currentCampaignLevel", MasterManager::LevelManager().CurrentCampaignLevelIndex()},
                             {"animalsOwned", MasterManager::ArmyManager().ArmySize()},
                             {"totalCoins", wallet.GetAmountOfCurrency(Currency::Coins)},
                             {"totalGems", wallet.GetAmountOfCurrency(Currency::Gems)},
                             {"currentBasicChests", wallet.GetAmountOfChests(ChestTypes::BasicChest)},
                             {"currentEpicChests", wallet.GetAmountOfChests(ChestTypes::EpicChest)}};
    Append(parameters, LifetimeCounters());
    parameters.push_back({"deviceLocale", ExtendedPlayerPrefs::GetString("Locale", "")});
    return {std::string(name), std::move(parameters)};
}

// Each entry maps a product name to "kind:type:amount". "Currency:Gems:50" under the name "Pack"
// becomes a virtual currency {Pack, Gems, 50}; "RealMoney:USD:4.99" becomes 499 minor units. A
// malformed entry is logged and skipped while the rest still count.
ProductRecord AnalyticsManager::GenerateProduct(std::string_view eventName, const TransactionItems& items) {
    ProductRecord record;
    for (const auto& [name, text] : items.Texts()) {
        const auto reject = [&item = name, eventName](std::string_view reason) {
            Log::Error("invalid format of reward product {} in event {}.{}", item, eventName, reason);
        };
        const std::vector<std::string> fields = Split(text, ':');
        // A colon inside any field makes a fourth part, so such an entry is rejected too.
        if (fields.size() != 3) {
            reject("incorrect amount of parameters");
            continue;
        }
        const auto number = ParseInt(fields[0]);
        // The kind may be written as a number or as the enum's name; the name is tried only when
        // the field is not a number.
        const auto kind =
            number ? static_cast<AnalyticsProductType>(*number) : ParseEnum<AnalyticsProductType>(fields[0]);
        const auto amount = ParseDouble(fields[2]);
        if (!kind) {
            reject("doesnt start with DDNAProductType");
        } else if (!amount) {
            reject("doesnt end with amount");
        } else {
            AddEntry(record, *kind, name, fields[1], *amount);
        }
    }
    return record;
}

// For adverts shown through AdManager the name is the placement, while banners pass "default".
void AnalyticsManager::SendAdWatchEvent(std::string_view name, AdType type, AdCompletionStatus status) {
    SendAnalyticsEvent("adEvent", {{"adStatus", status}, {"adName", name}, {"adType", type}});
}

void AnalyticsManager::OnRewardedAdWatch(std::string_view adType) {
    // The part after the colon tells the source apart: callers pass the advert unit, or a fixed
    // label when an interstitial stood in.
    SendDesignEvent(fmt::format("rewarded_ad_watched:{}", adType));
}

void AnalyticsManager::SendIAPEvent(std::string_view id, int amount, float price, std::string_view currencyType,
                                    bool completed, std::optional<std::string_view> name) {
    SendAnalyticsEvent("iapEvent", {{"iapProductID", id},
                                    {"iapProductName", name.value_or(id)},
                                    {"iapProductAmount", amount},
                                    {"iapProductPrice", price},
                                    {"iapProductUnit", currencyType},
                                    {"iapStatus", completed ? "1" : ""}});
}

void AnalyticsManager::SendInGamePurchaseEvent(std::string_view id, int amount, int price, Currency currencyType,
                                               bool completed, std::optional<std::string_view> name) {
    SendAnalyticsEvent("inGamePurchaseEvent", {{"inGameProductID", id},
                                               {"inGameProductName", name.value_or(id)},
                                               {"inGameProductAmount", amount},
                                               {"inGameProductPrice", price},
                                               {"inGameProductUnit", currencyType},
                                               {"inGameStatus", completed ? "1" : ""}});
}

void AnalyticsManager::SendItemReceivedEvent(AnalyticsRewardType id, int amount, std::string_view source,
                                             std::optional<std::string_view> /*name*/) {
    SendAnalyticsEvent("itemReceivedEvent", {{"itemID", id}, {"itemAmount", amount}, {"itemSource", source}});
}

void AnalyticsManager::SendLevelCompleteEvent(int levelIndex) {
    // HasInstance is tested first because the milestones live in the instance.
    if (!HasInstance() || Instance()->milestones.empty()) {
        Log::Info("Not sending level complete Tenjin event, levels array is empty.");
        return;
    }
    const auto milestone = Instance()->milestones.find(levelIndex);
    // Levels that are not milestones send nothing at all.
    if (milestone == Instance()->milestones.end()) return;

    SendThirdAnalyticsEvent(fmt::format("LevelComplete_{}", levelIndex));
    // A milestone with an empty attribution event is reported to the third analytics service only.
    if (!milestone->second.empty()) SendAttributionEvent(milestone->second);
    // A second event leaves out tablets: finishing milestone 10 on a phone sends LevelComplete_10
    // and LevelCompleteNoTablet_10, on a tablet only the first.
    if (DeviceAspect::GetDeviceType() != DeviceAspect::DeviceAspectType::Tablet) {
        SendThirdAnalyticsEvent(fmt::format("LevelCompleteNoTablet_{}", levelIndex));
    }
}

void AnalyticsManager::SendLifetimeCurrencyEarnedPlacementsEvent(Currency currency) {
    // Checked up front to spare reading a saved total for every placement.
    if (!CanSendAnalytics()) return;
    // Pass Coins or Gems: whatever is not Gems is reported as Coins.
    const bool gems = currency == Currency::Gems;
    Parameters earned;
    for (const CurrencyPlacement placement : EnumValues<CurrencyPlacement>()) {
        const int amount = LifetimeEarned(gems ? Currency::Gems : Currency::Coins, placement);
        // Placements that earned nothing are left out, but the event itself is still sent when the
        // list ends up empty.
        if (amount > 0) earned.push_back({GetCurrencyPlacementString(placement), amount});
    }
    SendAnalyticsEvent(gems ? "lifetimeGemsEarned" : "lifetimeCoinsEarned", earned);
}

std::string AnalyticsManager::GetCurrencyPlacementString(CurrencyPlacement placement) {
    const std::string name = EnumName(placement);
    // Only the first letter changes, so a placement named dailyReward gives
    // currencyPlacementDailyReward.
    return "currencyPlacement" + ToUpperAscii(name.substr(0, 1)) + name.substr(1);
}

void AnalyticsManager::SetLevelDataCSV(std::string_view filename) {
    // A reference into the World, so the assignment below also updates what LevelDataCSVFilename
    // returns, even if the event cannot be sent.
    std::string& reported = World::Get<LevelDataFile>().name;
    // An empty filename means the built-in level data and is recorded as "base_csv".
    reported = filename.empty() ? "base_csv" : filename;
    SendAnalyticsEvent("levelDataCsvSet", {{"fileName", reported}});
}

// Returns the stored string itself, so a caller that needs the old name after another
// SetLevelDataCSV must copy it.
const std::string& AnalyticsManager::LevelDataCSVFilename() { return World::Get<LevelDataFile>().name; }

void AnalyticsManager::LogScreenVisitEvent(std::string_view panel) {
    SendDesignEvent(fmt::format("screen_visit:{}", panel));
}
