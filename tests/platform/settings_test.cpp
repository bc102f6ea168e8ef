/*
 * Covers the settings, the journal of service calls, outgoing links and mail, mostly in how they
 * treat bad input. A fault is expected to stay small: a wrong setting costs its own key, a refused
 * link leaves no journal entry, and failed mail reports back. The tests read the log and the files
 * in the home folder to see what was done.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "platform/journal.h"
#include "platform/phone/links.h"
#include "platform/web/mail.h"
#include "support/world_test.h"

namespace {

using Platform = WorldTest;

TEST_F(Platform, AWrongSettingIsReportedByKeyAndCostsNoOther) {
    const Settings settings = Settings::Parse(R"({
        "device": {"country": 7, "language": "de", "dpi": -1, "colour": "red"},
        "servers": [],
        "remote": {"adsTimer": 5, "BannerAdsOn": [true]},
        "engagement": {"One": {"eventParams": {"responseVariantName": 2}}, "Two": "B", "Three": {}},
        "simulate": {"purchaseFails": "yes", "signInFails": true}})");

    for (const char* key : {"device.country", "device.dpi", "device.colour", "servers", "remote.BannerAdsOn",
                            "engagement.One.eventParams.responseVariantName", "simulate.purchaseFails"}) {
        // Each fault is logged once under its full dotted path, so the player can find it in the
        // file.
        EXPECT_EQ(Logged(fmt::format("settings.json: {}:", key)), 1) << key;
    }
    EXPECT_FALSE(settings.device.country || settings.device.dpi || settings.simulate.purchaseFails);
    EXPECT_EQ(settings.device.language, "de");
    // The number is kept and the list is dropped, leaving one entry.
    EXPECT_EQ(settings.remote.size(), 1U);
    // A plain string is accepted as a short form for the variant's name.
    EXPECT_EQ(settings.engagement.at("Two").variantName, "B");
    EXPECT_FALSE(settings.engagement.contains("Three"));
    EXPECT_TRUE(settings.simulate.signInFails);
}

TEST_F(Platform, SettingsThatAreNoJsonLeaveTheDefaults) {
    // The closing braces are missing, so even the readable timeout of 1 is not taken over.
    WriteFile(home / "settings.json", R"({"servers": {"timeoutSeconds": 1)");
    EXPECT_EQ(Settings::Current().servers.timeoutSeconds, Settings().servers.timeoutSeconds);
    EXPECT_EQ(Logged("settings.json: "), 1);
}

TEST_F(Platform, TheJournalKeepsTheOrderAndTypesOfParameters) {
    // 2.0f must keep its decimal point to remain a fraction, the invalid byte becomes the
    // replacement character, and the enum is written by name.
    Journal::Record("events", "sample",
                    {{"z", 1},
                     {"price", 0.99f},
                     {"whole", 2.0f},
                     {"on", true},
                     {"text", "a\n\xFF"},
                     {"a", DevicePlatform::IPhone}});
    EXPECT_EQ(ReadFile(home / "services.jsonl"),
              R"({"service":"events","event":"sample","parameters":)"
              "{\"z\":1,\"price\":0.99,\"whole\":2.0,\"on\":true,\"text\":\"a\\n\uFFFD\",\"a\":\"IPhone\"}}\n");
}

TEST_F(Platform, AFullJournalIsRotated) {
    Journal journal(home / "small.jsonl", 200);
    for (int i = 0; i < 50; ++i) journal.Write("design", std::to_string(i));

    // A file may run somewhat past its limit of 200, but not as far as 300.
    EXPECT_LT(std::filesystem::file_size(home / "small.jsonl"), 300U);
    EXPECT_LT(std::filesystem::file_size(home / "small.jsonl.1"), 300U);
    // After the last rotation the newest entry is in the current file, not in the old one.
    EXPECT_THAT(*ReadFile(home / "small.jsonl"), testing::HasSubstr("\"49\""));
}

TEST_F(Platform, OnlyWebAndStoreLinksAreOpened) {
    for (const char* link : {"file:///etc/passwd", "--help", "https://a.example/ b", ""}) Links::Open(link);
    // The journal is created by the first link that is let through, so its absence shows that none
    // of the four was.
    EXPECT_FALSE(ReadFile(home / "services.jsonl"));
    Links::Open("market://details?id=game");
    EXPECT_TRUE(ReadFile(home / "services.jsonl"));
}

TEST_F(Platform, MailThatCannotBeSentSaysSo) {
    // Without a mail server set up, sending fails at once; with one that cannot be reached, the
    // error comes later through the callback.
    EXPECT_THROW(Mail::Send("Subject", "Body"), std::runtime_error);

    Settings::Current().mail = {.server = "127.0.0.1", .port = 1, .address = "reports@example.test"};
    std::optional<std::string> outcome;
    Mail::Send("Subject", "Body", [&outcome](const std::string& error) { outcome = error; });
    ASSERT_TRUE(RunUntil([&outcome] { return outcome.has_value(); }));
    EXPECT_NE(*outcome, "");
}

}  // namespace
