#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/named_enum.h"

// Which kind of phone the game behaves as.
NAMED_ENUM(DevicePlatform, Android, IPhone);

// What settings.json in the game's home says; docs/settings.md lists the keys. The file is optional, and a key that is
// wrong is reported in the log and keeps its default.
struct Settings {
    // The settings of the running game, read when first asked for.
    static Settings& Current();
    static Settings Parse(std::string_view json);

    // Facts that replace what the system reports.
    struct Device {
        std::optional<std::string> country;
        std::optional<std::string> language;
        std::optional<int> screenWidth;
        std::optional<int> screenHeight;
        std::optional<float> dpi;
        DevicePlatform platform = DevicePlatform::Android;
        std::string model = "Linux desktop";
        std::string systemDescription = "Linux / API-30 (desktop)";
        std::string advertisingId = "00000000-0000-0000-0000-000000000000";  // Withheld.
    } device;

    using RemoteValue = std::variant<bool, double, std::string>;
    std::map<std::string, RemoteValue, std::less<>> remote;

    // What the event service answers when asked about a decision point.
    struct Engagement {
        std::int64_t transactionId = 0;
        std::int64_t engagementId = 0;
        std::optional<std::string> name;
        std::string type;
        std::string variantName;
    };
    std::map<std::string, Engagement, std::less<>> engagement;

    // An empty address is never contacted.
    struct Servers {
        std::string levelData;
        std::string advertData;
        std::string spreadsheets;
        std::string storeLookup;
        std::string storePage;
        std::string storeLinkPrefix = "market://details?id=";
        std::string support;
        std::string privacyPolicy;
        std::string community;
        std::string trustedCertificates;  // A PEM file to trust in place of the system's roots.
        float timeoutSeconds = 4.0f;
    } servers;

    // The desktop's services take any key, so the defaults are only labels.
    struct Keys {
        std::string purchaseTracking = "desktop-purchase-tracking-000000";
        std::string attribution = "desktop00000";
        std::string mediation = "desktop-mediation";
        std::string interstitialUnit = "desktop-interstitial";
        std::string rewardedUnit = "desktop-rewarded";
        std::string bannerUnit = "desktop-banner";
        std::string offerwall = "desktop-offerwall";
        std::string leaderboard = "campaign";
    } keys;

    struct Mail {
        std::string server;
        int port = 587;
        std::string address;
        std::string account;
        std::string password;
    } mail;

    // Failures for the desktop's services to act out.
    struct Simulate {
        bool rewardedNoFill = false;
        bool interstitialNoFill = false;
        bool advertDisplayFails = false;
        bool closedWithoutReward = false;
        bool purchaseFails = false;
        bool storeDoesNotStart = false;
        bool offerwallUnavailable = false;
        bool signInFails = false;
    } simulate;
};
