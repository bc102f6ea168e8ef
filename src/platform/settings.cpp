/*
 * Reads settings.json into a Settings object by way of tables that pair each key with a reader for
 * its value. Parse builds a table for the top level, whose sections hold tables of their own, and
 * ReadFields matches the members of the JSON object against them. A reader writes straight into
 * the Settings being filled, and a key that is absent leaves its default alone. Errors travel as
 * DataError and are caught around each member, at whichever depth it sits.
 */
#include "platform/settings.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/home.h"

namespace {

constexpr std::string_view fileName = "settings.json";

// One wrong key must not cost the others, so each is read on its own.
void Reporting(const std::function<void()>& read) {
    // Only DataError stops here; other exceptions pass through. What was read before the error
    // stays in place.
    try {
        read();
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
}

void ForEachMember(const Data& object, const std::function<void(const std::string&, const Data&)>& read) {
    // The catch is inside the loop, so a bad "dpi" ends neither the rest of "device" nor the
    // sections after it.
    for (const auto& member : object.Members()) Reporting([&] { read(member.first, member.second); });
}

// A key and what to do with its value.
struct Field {
    using Reader = std::function<void(const Data&)>;

    static Field Custom(std::string_view key, Reader read) { return {key, std::move(read)}; }

    template <class T>
    static Field Plain(std::string_view key, T& target) {
        // Holds a reference to the target, so a Field must not outlive the Settings that it fills.
        // As runs before the assignment, and a failure leaves the old value.
        return {key, [&target](const Data& value) { target = value.As<T>(); }};
    }

    // For optional targets: the value is read as the inner type, and an absent key leaves the
    // optional empty.
    template <class T>
    static Field Plain(std::string_view key, std::optional<T>& target) {
        return {key, [&target](const Data& value) { target = value.As<T>(); }};
    }

    // Target is a type of its own so that one check serves both an int and an optional int. T
    // comes from the bounds, which therefore must have the type to be read.
    template <class T, class Target>
    static Field Within(std::string_view key, Target& target, T low, T high) {
        return {key, [&target, low, high](const Data& value) {
                    const T number = value.As<T>();
                    // Both ends are allowed. For a port of 1 to 65535, 65535 is taken, while 65536
                    // fails before the assignment and the default of 587 stays.
                    if (number < low || number > high) value.Fail(fmt::format("expected {} to {}", low, high));
                    target = number;
                }};
    }

    // Only a view: the text has to outlive the Field, as the literals used below do.
    std::string_view key;
    Reader read;
};

void ReadFields(const Data& object, const std::vector<Field>& fields) {
    ForEachMember(object, [&fields](const std::string& key, const Data& value) {
        const auto field = std::ranges::find(fields, key, &Field::key);
        // An unknown key is an error and not ignored, so that a misspelt one shows up in the log.
        if (field == fields.end()) value.Fail("unknown key");
        field->read(value);
    });
}

Field Section(std::string_view key, std::vector<Field> fields) {
    // The list is moved into the reader, because the section is read after this function has
    // returned.
    return Field::Custom(key, [fields = std::move(fields)](const Data& object) { ReadFields(object, fields); });
}

// Every number is kept as a double, so 5 is stored as 5.0. Null, lists and objects are refused.
Settings::RemoteValue ReadRemoteValue(const Data& value) {
    if (value.IsBool()) return value.As<bool>();
    if (value.IsNumber()) return value.As<double>();
    if (!value.IsText()) value.Fail("expected true, false, a number or a text");
    return value.As<std::string>();
}

// Either the service's whole answer, or just the name of a test's variant.
Settings::Engagement ReadEngagement(const std::string& decisionPoint, const Data& value) {
    // For example, "shopOpen": "B" gives the name "shopOpen", the type "ABTEST" and the variant
    // "B", with both ids left at 0.
    if (value.IsText()) return {.name = decisionPoint, .type = "ABTEST", .variantName = value.As<std::string>()};

    // In this longer form the name is not taken from the decision point: without
    // "responseEngagementName" it stays empty.
    Settings::Engagement answer;
    ReadFields(value, {Field::Plain("transactionID", answer.transactionId),
                       Section("eventParams", {Field::Plain("responseEngagementID", answer.engagementId),
                                               Field::Plain("responseEngagementName", answer.name),
                                               Field::Plain("responseEngagementType", answer.type),
                                               Field::Plain("responseVariantName", answer.variantName)})});
    return answer;
}

Field DeviceSection(Settings::Device& device) {
    // The limit for either side of the screen. A width of 0 is refused, which leaves the override
    // unset.
    constexpr int mostPixels = 16384;
    return Section("device",
                   {Field::Plain("country", device.country), Field::Plain("language", device.language),
                    Field::Within("screenWidth", device.screenWidth, 1, mostPixels),
                    Field::Within("screenHeight", device.screenHeight, 1, mostPixels),
                    Field::Within("dpi", device.dpi, 0.0f, 2000.0f), Field::Plain("platform", device.platform),
                    Field::Plain("model", device.model), Field::Plain("systemDescription", device.systemDescription),
                    Field::Plain("advertisingId", device.advertisingId)});
}

Field ServersSection(Settings::Servers& servers) {
    // Addresses are taken as they are written, with no check of their form. Only the timeout has a
    // range: 0 is refused and the default of 4 seconds stays.
    return Section(
        "servers",
        {Field::Plain("levelData", servers.levelData), Field::Plain("advertData", servers.advertData),
         Field::Plain("spreadsheets", servers.spreadsheets), Field::Plain("storeLookup", servers.storeLookup),
         Field::Plain("storePage", servers.storePage), Field::Plain("storeLinkPrefix", servers.storeLinkPrefix),
         Field::Plain("support", servers.support), Field::Plain("privacyPolicy", servers.privacyPolicy),
         Field::Plain("community", servers.community), Field::Plain("trustedCertificates", servers.trustedCertificates),
         Field::Within("timeoutSeconds", servers.timeoutSeconds, 0.05f, 120.0f)});
}

Field KeysSection(Settings::Keys& keys) {
    // Each key is replaced separately, so a file may name one and keep the default labels for the
    // others.
    return Section(
        "keys", {Field::Plain("purchaseTracking", keys.purchaseTracking), Field::Plain("attribution", keys.attribution),
                 Field::Plain("mediation", keys.mediation), Field::Plain("interstitialUnit", keys.interstitialUnit),
                 Field::Plain("rewardedUnit", keys.rewardedUnit), Field::Plain("bannerUnit", keys.bannerUnit),
                 Field::Plain("offerwall", keys.offerwall), Field::Plain("leaderboard", keys.leaderboard)});
}

Field MailSection(Settings::Mail& mail) {
    return Section("mail", {Field::Plain("server", mail.server), Field::Within("port", mail.port, 1, 65535),
                            Field::Plain("address", mail.address), Field::Plain("account", mail.account),
                            Field::Plain("password", mail.password)});
}

Field SimulateSection(Settings::Simulate& simulate) {
    // Every flag starts as false, so a file without this section simulates no failure.
    return Section("simulate", {Field::Plain("rewardedNoFill", simulate.rewardedNoFill),
                                Field::Plain("interstitialNoFill", simulate.interstitialNoFill),
                                Field::Plain("advertDisplayFails", simulate.advertDisplayFails),
                                Field::Plain("closedWithoutReward", simulate.closedWithoutReward),
                                Field::Plain("purchaseFails", simulate.purchaseFails),
                                Field::Plain("storeDoesNotStart", simulate.storeDoesNotStart),
                                Field::Plain("offerwallUnavailable", simulate.offerwallUnavailable),
                                Field::Plain("signInFails", simulate.signInFails)});
}

struct LoadedSettings {
    // A file that cannot be read counts as an empty object, which gives all the defaults.
    Settings settings = Settings::Parse(ReadFile(Home::File(fileName)).value_or("{}"));
};

}  // namespace

Settings& Settings::Current() { return World::Get<LoadedSettings>().settings; }

Settings Settings::Parse(std::string_view json) {
    Settings settings;
    // These two sections have keys that are not known beforehand, so they walk the members
    // themselves instead of using a table of fields.
    const auto readRemote = [&settings](const Data& object) {
        ForEachMember(object, [&settings](const std::string& key, const Data& value) {
            settings.remote.insert_or_assign(key, ReadRemoteValue(value));
        });
    };
    const auto readEngagements = [&settings](const Data& object) {
        ForEachMember(object, [&settings](const std::string& key, const Data& value) {
            // No entry is stored for it, so a lookup finds nothing, just as for a decision point
            // that the file does not mention.
            if (value.IsObject() && value.Members().empty()) return;  // The answer when no test applies.
            settings.engagement.insert_or_assign(key, ReadEngagement(key, value));
        });
    };
    // Catches what the inner handlers cannot: a DataError from parsing the text as a whole, after
    // which the defaults are returned.
    Reporting([&] {
        ReadFields(Data::Parse(json, fileName),
                   {DeviceSection(settings.device), Field::Custom("remote", readRemote),
                    Field::Custom("engagement", readEngagements), ServersSection(settings.servers),
                    KeysSection(settings.keys), MailSection(settings.mail), SimulateSection(settings.simulate)});
    });
    return settings;
}
