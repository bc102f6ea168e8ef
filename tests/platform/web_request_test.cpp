/*
 * Checks which addresses a web request may contact, using real servers on this machine. One
 * answers plain http, the other https with a certificate that the settings are told to trust. Both
 * count or redirect what reaches them, so the tests can tell a request that was refused beforehand
 * from one that was sent and failed.
 */
#include <fmt/format.h>

#include <atomic>

#include "platform/settings.h"
#include "platform/web/web_request.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace {

using WebRequests = WorldTest;

constexpr std::string_view refusal = "The address in servers.levelData is not contacted";

// Takes what follows the last colon, as the one after the scheme comes earlier.
std::string PortOf(const LoopbackServer& server) { return server.Address().substr(server.Address().rfind(':') + 1); }

// Waits for the request without running frames, and folds every failure into the word "failed",
// which the cases compare with.
std::string Fetch(const std::string& address) {
    WebRequest request("servers.levelData", address, "table.csv");
    while (!request.IsDone()) {
    }
    return request.Failed() ? "failed" : request.Text();
}

// A mistyped address must not bring the game an answer that no certificate vouches for.
TEST_F(WebRequests, PlainHttpIsOnlyForThisMachine) {
    // Atomic, because the server answers on a thread other than the test's.
    std::atomic<int> asked = 0;
    const auto answer = [&](const httplib::Request&, httplib::Response& response) {
        ++asked;
        response.set_content("ok", "text/csv");
    };
    const LoopbackServer plain(answer);
    const LoopbackServer secure(answer, "localhost", home / "certificate.pem");
    Settings::Current().servers.trustedCertificates = (home / "certificate.pem").string();
    const std::string port = PortOf(plain);

    const struct {
        std::string address;
        bool refused;
        std::string answer = "failed";
    } cases[] = {
        {"http://localhost:" + port, false, "ok"},
        {"HTTP://LocalHost:" + port + "/", false, "ok"},
        {"http://127.0.0.1:" + port, false, "ok"},
        {"http://127.0.0.2:" + port, false},  // Nobody listens there, but it is this machine.
        {"http://[::1]:" + port, false},
        {"https://localhost:" + PortOf(secure), false, "ok"},
        {"HTTPS://localhost:" + PortOf(secure), false, "ok"},
        {"localhost:" + port, true},  // Left to guess, the connection would take it for http.
        {"//localhost:" + port, true},
        {"ftp://localhost:" + port, true},
        {"http://levels.example", true},
        {"http://127.0.0.1.levels.example:" + port, true},
        {"http://localhost@levels.example:" + port, true},
        {"http://localhost.levels.example:" + port, true},
        {"http://[::2]:" + port, true},
        {"http://10.0.0.1:" + port, true},
        {"http:/levels.example", true},
        {" http://localhost:" + port, true},
    };
    for (const auto& c : cases) {
        // Both counts run on through the cases, so each case is judged by the difference it makes.
        const int askedBefore = asked;
        const int refusalsBefore = Logged(refusal);
        EXPECT_EQ(Fetch(c.address), c.answer) << c.address;
        EXPECT_EQ(Logged(refusal) - refusalsBefore, c.refused ? 1 : 0) << c.address;
        // A refused address must not even reach the server, whatever the request reports
        // afterwards.
        EXPECT_EQ(asked - askedBefore, c.answer == "ok" ? 1 : 0) << c.address;
    }
}

TEST_F(WebRequests, ARedirectNeverLeavesHttps) {
    std::atomic<int> asked = 0;
    const LoopbackServer plain([&](const httplib::Request&, httplib::Response& response) {
        ++asked;
        response.set_content("ok", "text/csv");
    });
    const LoopbackServer secure(
        [&](const httplib::Request&, httplib::Response& response) {
            // Sends the caller on to the plain server, which would gladly answer "ok".
            response.set_redirect(plain.Address() + "/table.csv");
        },
        "localhost", home / "certificate.pem");
    Settings::Current().servers.trustedCertificates = (home / "certificate.pem").string();

    // The scheme is tried in capitals too, so that the rule cannot hang on its spelling.
    for (const std::string scheme : {"https", "HTTPS"}) {
        EXPECT_EQ(Fetch(scheme + "://localhost:" + PortOf(secure)), "failed") << scheme;
    }
    // A failed fetch alone would not prove this: the plain server must never have been asked.
    EXPECT_EQ(asked, 0);
}

}  // namespace
