/*
 * Exercises small development helpers in a test world: a spreadsheet download, prefixed logging
 * and a timed spawner. The download runs against local servers and is pumped by frames until its
 * callback fires, while the other helpers are judged by their log lines or by the nodes they make.
 */
#include "devtools/debug_logging.h"
#include "devtools/feeding_manager.h"
#include "devtools/google_spreadsheet_stream.h"
#include "devtools/markers.h"
#include "devtools/test_spawners.h"
#include "engine/input/input.h"
#include "platform/settings.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace {

using Stream = Tolvane::GoogleSpreadsheetStream;
using SmallTools = WorldTest;

TEST_F(SmallTools, ASheetFetchEndsExactlyOnce) {
    const auto answer = [](const httplib::Request& request, httplib::Response& response) {
        if (request.path != "/spreadsheets/d/doc/export") response.status = 404;
        // Echoes the query back, so receiving "tsv" and "7" proves that both the format and the
        // sheet id were sent.
        response.set_content(request.get_param_value("format") + "\t" + request.get_param_value("gid"), "text/plain");
    };
    const LoopbackServer plain(answer);
    const LoopbackServer untrusted(answer, "localhost", home / "root.pem");
    // Empty contents mark a case that must end in Failed: a 404 answer, a server the client does
    // not accept and an empty address.
    const struct {
        std::string server, document, contents;
    } cases[] = {{plain.Address(), "doc", "tsv\t7"},
                 {plain.Address(), "missing", ""},
                 {untrusted.Address(), "doc", ""},
                 {"", "doc", ""}};
    auto& owner = Root().AddChild("Owner").Add<DrawHelper>();
    for (const auto& c : cases) {
        Settings::Current().servers.spreadsheets = c.server;
        std::vector<Stream::FetchStatus> ends;
        const auto stream = Stream::FetchSpreadsheet(
            c.document, owner, [&](const Stream&, auto status) { ends.push_back(status); }, "7");
        ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }, 600));
        Frames(2);
        // Updating a finished request by hand, after two more frames, must not report its end a
        // second time.
        stream->UpdateFetchRequest();
        EXPECT_THAT(ends, testing::ElementsAre(c.contents.empty() ? Stream::FetchStatus::Failed
                                                                  : Stream::FetchStatus::Success));
        EXPECT_EQ(stream->DocumentContents(), c.contents);
    }
    // Three of the four cases fail, and each logs its failure once.
    EXPECT_EQ(Logged("Failed to communicate with"), 3);
    EXPECT_THROW(Stream::FetchSpreadsheet("doc", nullptr, {}), std::invalid_argument);
    EXPECT_EQ(Stream("doc", "", {}).FullURL(), "/spreadsheets/d/doc/export?format=tsv");
    // Outer quotes are dropped and inner ones kept; a tag holding the characters \r becomes a line
    // break, and another tag a comma.
    EXPECT_EQ(Stream::DecodeHTMLChars("\"a<b\\r>b<c> \"c\"d\""), "a\nb, \"c\"d");
}

TEST_F(SmallTools, LoggersPrefixErrorsUnlessSilent) {
    DebugLogging(DebugLogging::DebugTypes::OnScreen, "[Tool]").LogError("loud");
    DebugLogging(DebugLogging::DebugTypes::None, "").LogError("quiet");
    Root().AddChild("Feeder").Add<FeedingManager>();
    Frame();
    EXPECT_EQ(Logged("[Tool] loud"), 1);
    EXPECT_EQ(Logged("quiet"), 0);
    // A feeding manager with nothing set up must report its empty pool instead of failing.
    EXPECT_EQ(Logged("Food pool: none"), 1);
}

TEST_F(SmallTools, ASpawnerTakesItsTemplatesInTurnAndClearsUp) {
    Node& node = Root().AddChild("Spawner");
    auto& spawner = node.Add<ProjectileSpawner>();
    std::string made;
    spawner.spawnPoint = node;
    spawner.prefabs = {[&](Node&) { made += "a"; }, [&](Node&) { made += "b"; }};
    spawner.doIntervalSpawning = true;
    spawner.duration = 0.75f;
    RunFor(0.5);
    const Ref<Node> first = node.Children().at(0);
    // Half a second of flight covers about 0.5 units, so a projectile moves at one unit per
    // second.
    EXPECT_NEAR(first->Position().z, 0.5f, 0.05f);
    Input::Instance().ReportKey(Key::Space);
    RunFor(0.7);
    // The turn advances before a template is taken, so the second one, b, comes first. Timer and
    // key press share the same turn and together make three within 1.2 seconds.
    EXPECT_EQ(made, "bab");
    // The first projectile has been destroyed by now, which empties the Ref.
    EXPECT_FALSE(first);
}

}  // namespace
