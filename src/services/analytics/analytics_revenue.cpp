/*
 * Reports a store purchase as a revenue event, once per receipt payload. The receipt is JSON whose
 * Payload member is itself JSON text, holding the purchase data and its signature; all of these
 * must be found before anything is sent. A stored flag named after the payload's hash marks what
 * has been reported.
 */
#include <nlohmann/json.hpp>

#include "core/save/extended_player_prefs.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "platform/analytics/reporting.h"
#include "platform/app_info.h"
#include "platform/digest.h"
#include "platform/store/store_product.h"
#include "services/analytics/analytics_manager.h"

// A receipt proves a purchase to whoever holds it, so neither it nor its signature goes into the log, nor into the
// saved game, which players send with their bug reports: a purchase is remembered by a fingerprint of its receipt.

namespace {

using Json = nlohmann::ordered_json;

std::optional<std::string> TextMember(const std::optional<std::string>& json, const char* key) {
    // With exceptions off, missing or malformed text parses to a discarded value, which contains
    // no keys, so bad input ends as nullopt and lookups can be chained.
    const Json object = Json::parse(json.value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!object.contains(key) || !object[key].is_string()) return std::nullopt;
    return object[key].get<std::string>();
}

std::string ReportedKey(const std::string& payload) { return "ReportedPurchase_" + Sha256Hex(payload); }

// Earlier versions kept the whole receipt as the key. It still counts, and goes.
bool WasReportedUnderItsReceipt(const std::string& payload) {
    if (!ExtendedPlayerPrefs::HasKey(payload)) return false;
    const bool reported = ExtendedPlayerPrefs::GetInt(payload) == 1;
    ExtendedPlayerPrefs::DeleteKey(payload);
    return reported;
}

std::string Describe(const StoreProduct& product) {
    const Json description = {{"id", product.id},
                              {"type", EnumName(product.type)},
                              {"price", product.priceText},
                              {"isoCurrencyCode", product.isoCurrencyCode},
                              {"transactionID", product.transactionId}};
    // The default handler throws on text that is not valid UTF-8; this one puts a replacement
    // character there.
    return description.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void AnalyticsManager::ReportPurchaseRevenue(const std::optional<StoreProduct>& product) {
    if (!product || product->receipt.empty()) {
        Log::Info("Analytic manager tried to valid null receipt or product");
        return;
    }
    std::string currency = product->isoCurrencyCode;
    if (currency.empty()) {
        Log::Info("Currency Code was invalid, defaulting to USD");
        currency = "USD";
    }
    Log::Info("Product JSON: {}", Describe(*product));

    const auto payload = TextMember(product->receipt, "Payload");
    const auto purchaseData = TextMember(payload, "json");
    const auto signature = TextMember(payload, "signature");
    // Returning before the flag is written leaves the purchase open to be reported at a later
    // delivery.
    if (!purchaseData || !signature) {
        Log::Error("Could not validate purchase, '{}' gave null JSON", product->id);
        return;
    }

    const std::string reportedKey = ReportedKey(*payload);
    // The old key is looked up first and deleted as it is read, so its answer must be carried over
    // to the new key below.
    const bool reported = WasReportedUnderItsReceipt(*payload) || ExtendedPlayerPrefs::GetInt(reportedKey) == 1;
    if (!reported) {
        // A price of 4,990,000 millionths becomes 499 hundredths; any remainder is cut off.
        const int hundredths = TruncToInt(static_cast<double>(product->priceInMillionths) / 10'000);
        DesignAnalytics::Send(DesignAnalytics::BusinessEvent{currency, hundredths, std::string(AppInfo::name),
                                                             product->id, "Store", *purchaseData, *signature});
    }
    // Also written when nothing was sent, so that a purchase known only by its old key is
    // remembered under the new one.
    ExtendedPlayerPrefs::SetInt(reportedKey, 1);
    ExtendedPlayerPrefs::Save();
}

void AnalyticsManager::LogStoreItemPurchased(const StoreProduct& product) {
    EngineAnalytics::CustomEvent("purchase", {{"product", product.id}, {"purchases_made", 1}, {"play_time", 0.0f}});
}
