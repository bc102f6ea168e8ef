/*
 * Checks the table of level multipliers that the game downloads, from parsing its text to the
 * values a level ends up with. The parser is tested by itself, and the download against loopback
 * servers that answer well, badly, endlessly or not at all. The download is part of starting the
 * game, so the multiplier can be read as soon as the start returns. Whatever goes wrong, the game
 * must start and fall back on the level's own values or on the table it already has.
 */
#include <atomic>
#include <locale>
#include <mutex>

#include "army/levels/level.h"
#include "core/current_bundle_version.h"
#include "core/global.h"
#include "platform/settings.h"
#include "services/remote/aws_manager.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace {

using httplib::Request;
using httplib::Response;

// The spaces after the commas and the carriage returns belong to the test, as the reader has to
// cope with both.
constexpr const char* table = "Level ID,Health Multiplier,Damage Multiplier\r\n12, 1.5, 0.8\r\n";

void ServeTable(const Request&, Response& response) { response.set_content(table, "text/csv"); }

class LevelData : public ServicesTest {
protected:
    void StartWith(const LoopbackServer& server, float timeoutSeconds = 20, const std::string& certificates = "") {
        Start(Json::object(), {{"servers",
                                {{"levelData", server.Address()},
                                 {"timeoutSeconds", timeoutSeconds},
                                 {"trustedCertificates", certificates}}},
                               {"remote", {{"A_UsePurchaserLevelDataCSV", true}}}});
    }

    // Gives an empty name if no file is reported in time, which then fails the comparison in the
    // test.
    std::string AwaitReportedFile() {
        if (!RunUntil([this] { return !SentEvents("levelDataCsvSet").empty(); })) return "";
        return SentEvents("levelDataCsvSet").back()["fileName"];
    }

    // The level's own multiplier is 7 and the table's is 1.5, so the result tells which of the two
    // was used.
    static float HealthOfLevel12() { return Level{.levelIndex = 12, .healthMultiplier = 7}.HealthMultiplier(); }
};

TEST(LevelTable, ReadsWhatItCanOfEachRow) {
    // An entry holds damage first and then health, whatever the order of the columns. A bad or
    // absent number leaves its value empty but keeps the level, while a row without a readable
    // level is dropped. When level 5 comes twice, the later row replaces the earlier one entirely,
    // so the damage of 2 is gone. 1e99 is too large for a float and counts as not finite.
    const struct {
        const char *why, *text;
        std::optional<LevelTable> read;
    } cases[] = {
        {"any order and case", "\nnote,DAMAGE MULTIPLIER,level id\nx,2,+3\n", LevelTable{{3, {2.0f, {}}}}},
        {"words, short rows", "Level ID,Health Multiplier\none,2\n4,two\n5", LevelTable{{4, {}}, {5, {}}}},
        {"the last row wins whole", "Level ID,Health Multiplier,Damage Multiplier\n5,2,2\n5,3",
         LevelTable{{5, {{}, 3.0f}}}},
        {"not finite", "Level ID,Health Multiplier,Damage Multiplier\n1,nan,1e99", LevelTable{{1, {}}}},
        {"no level column", " Level ID,Level_ID\n1,1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseLevelTable(c.text), c.read) << c.why;
}

// A phone set to German writes one and a half as "1,5"; the server's files do not change with it.
TEST(LevelTable, ReadsPointsWhateverTheDevicesNumberFormat) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet, so nothing deletes it here. With these rules a
    // reader that followed the global locale could take "1.250" for 1250.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const auto read = ParseLevelTable("Level ID,Health Multiplier,Damage Multiplier\n2,1.5,1.250\n");
    // Put back before the check, so that the output of a failure and the tests after this one use
    // the usual format.
    std::locale::global(before);
    EXPECT_EQ(read, (LevelTable{{2, {1.25f, 1.5f}}}));
}

TEST_F(LevelData, OverridesMultipliersAndIsFetchedAgainAfterTheFirstPurchase) {
    // The handler runs on the server's thread, so the list is locked both there and where the test
    // reads it.
    std::mutex lock;
    std::vector<Request> requests;
    const LoopbackServer server([&](const Request& request, Response& response) {
        const std::scoped_lock guard(lock);
        requests.push_back(request);
        ServeTable(request, response);
    });
    StartWith(server);
    EXPECT_EQ(HealthOfLevel12(), 1.5f);
    EXPECT_EQ(Level{.levelIndex = 12}.DamageMultiplier(), 0.8f);
    EXPECT_FALSE(AwsManager::CheckForLevelOverride(11));

    // The first purchase sets off a second download, this time of the file for purchasers.
    Global::SetHasPurchasedAnything(true);
    const std::string name = fmt::format("levelData_{}", CurrentBundleVersion::Version);
    EXPECT_EQ(AwaitReportedFile(), name + "_purchaser.csv");

    const std::scoped_lock guard(lock);
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].path, "/marrowfieldClash/live/levelData/abTestingGroups/A/" + name + ".csv");
    // The request carries the current time as a parameter, so its address changes and a cache has
    // no stored answer for it. The headers ask for the same.
    EXPECT_NEAR(std::stod(requests[0].get_param_value("v")), static_cast<double>(clock.UtcNow().UnixSeconds()), 130);
    EXPECT_EQ(requests[0].get_header_value("Cache-Control"), "max-age=0, no-cache, no-store");
    EXPECT_EQ(requests[0].get_header_value("Pragma"), "no-cache");
}

TEST_F(LevelData, ABadServerNeverStopsTheGameFromStarting) {
    std::atomic<bool> released = false;
    // There is always another chunk and the end is never signalled, so the client itself has to
    // stop reading.
    const auto endless = [](std::size_t, httplib::DataSink& sink) {
        const std::string rows = std::string(table) + std::string(60'000, '\n');
        return sink.write(rows.data(), rows.size());
    };
    const struct {
        const char* error;
        float timeoutSeconds;
        httplib::Server::Handler handler;
    } cases[] = {
        {"HTTP status 404", 20,
         [](auto& request, auto& response) {
             ServeTable(request, response);
             response.status = 404;
         }},
        {"no Level ID column", 20,
         [](auto&, auto& response) { response.set_content("<html>\xFF\n12,2", "text/html"); }},
        {"too long", 20, [&](auto&, auto& response) { response.set_chunked_content_provider("text/csv", endless); }},
        {"Timeout", 0.2f, [&](auto&, auto&) { released.wait(false); }},
    };
    for (const auto& c : cases) {
        released = false;
        const LoopbackServer server(c.handler);
        EXPECT_NO_THROW(StartWith(server, c.timeoutSeconds));
        // Releases a handler that is still waiting before the server is destroyed at the end of
        // the pass, as its thread would otherwise stay blocked.
        released = true;
        released.notify_all();
        EXPECT_EQ(Logged(c.error), 1) << c.error;
        EXPECT_EQ(HealthOfLevel12(), 7.0f) << c.error;
    }
}

TEST_F(LevelData, APortalsPageLeavesTheTableAsItWas) {
    const LoopbackServer server(ServeTable);
    const LoopbackServer portal([](auto&, auto& response) { response.set_content("Please log in", "text/html"); });
    StartWith(server);

    // The first download has succeeded by now. Only the later one meets the login page, whose text
    // has no level column, so the values of the first must stay.
    Settings::Current().servers.levelData = portal.Address();
    AwsManager::Instance()->RedownloadAllData(0);
    EXPECT_EQ(AwaitReportedFile(), "base_csv");
    EXPECT_EQ(HealthOfLevel12(), 1.5f);
}

TEST_F(LevelData, AnAddressThatIsNotHttpsFailsAsAnUnreachableServerWould) {
    // The address is turned down before any contact is made, and the start then goes on as after a
    // failed download, with the level's own 7.
    Start(Json::object(), {{"servers", {{"levelData", "http://levels.example"}}}});
    EXPECT_EQ(HealthOfLevel12(), 7.0f);
    EXPECT_EQ(Logged("The address in servers.levelData is not contacted"), 1);
    EXPECT_EQ(Logged("Failed to download Level Data CSV"), 1);
}

TEST_F(LevelData, ACertificateMustBeTrustedAndNameTheHost) {
    // Both conditions are needed for the table's 1.5. An untrusted certificate fails although it
    // names the right host, and a trusted one fails if it was issued for another.
    const struct {
        const char* host;
        bool trusted;
        float health;
    } cases[] = {
        {"localhost", true, 1.5f},
        {"localhost", false, 7.0f},
        {"elsewhere.test", true, 7.0f},
    };
    for (const auto& c : cases) {
        // The server writes its certificate to this file, so it has to exist before the game
        // starts with that path as its trusted certificates.
        const LoopbackServer server(ServeTable, c.host, home / "certificate.pem");
        StartWith(server, 20, c.trusted ? (home / "certificate.pem").string() : "");
        EXPECT_EQ(HealthOfLevel12(), c.health) << c.host << c.trusted;
    }
}

}  // namespace
