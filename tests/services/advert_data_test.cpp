/*
 * Runs the advert integration's server-data coroutine against a loopback HTTP server, with a new
 * world for each prepared answer. The handler notes what was asked, the wrapping routine raises a
 * flag when the download has ended, and the preferences then show whether the answer was cached.
 */
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/adverts/ad_integration.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace {

using AdvertData = WorldTest;

Routine Fetch(bool* done) {
    co_await AdIntegration::Instance().GetServerData();
    *done = true;
}

// The game never downloads the revenue table, but the download works where a server is named.
TEST_F(AdvertData, TheDormantDownloadKeepsOnlyATableThatReads) {
    const std::string table = R"({"hex":[1.5],"cpm":[{"ad_type":"banner","country":"US","cpm":2}],"currency":[]})";
    // The 500 case sends the same readable table as the first, so the status alone decides against
    // it. The third has status 200 and an array that is cut off, so there only the parsing can
    // refuse it.
    const struct {
        std::string_view why;
        int status;
        std::string answer;
        bool kept;
    } cases[] = {
        {"a table", 200, table, true},
        {"a server error", 500, table, false},
        {"no table", 200, "[1, 2", false},
    };
    for (const auto& c : cases) {
        NewWorld();
        // Declared before the server, whose handler writes to it by reference, so it outlives the
        // server.
        std::string asked;
        const LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
            asked = request.path + " " + request.get_param_value("platform");
            response.status = c.status;
            response.set_content(c.answer, "application/json");
        });
        Settings::Current().servers.advertData = server.Address();
        bool done = false;
        Root().AddChild("Host").Add<Component>().StartRoutine(Fetch(&done));
        ASSERT_TRUE(RunUntil([&] { return done; }, 600)) << c.why;
        EXPECT_EQ(asked, "/compiled/com.marrowfield.clash android") << c.why;
        EXPECT_EQ(Preferences::Instance().Text("AdLibCachedData").has_value(), c.kept) << c.why;
    }
    EXPECT_EQ(Logged("Ad Integration conversion table web request error"), 1);
}

}  // namespace
