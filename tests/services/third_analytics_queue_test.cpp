/*
 * Checks that events sent before the queue opens are held back, then reach the journal in the
 * order of sending, and that the queue's end loses none of them.
 */
#include "services/analytics/third_analytics_queue.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "platform/journal.h"
#include "support/world_test.h"

namespace {

// This is the test to run under the thread sanitizer.
TEST(ThirdAnalyticsQueue, WaitingEventsKeepTheirOrderAndNoneIsLostAtQuit) {
    constexpr int events = 200;
    const TemporaryFolder folder;
    {
        const auto journal = std::make_shared<Journal>(folder / "journal");
        ThirdAnalyticsQueue queue(journal);
        queue.StartFirstCheck();
        for (int i = 0; i < events; ++i) queue.Send(fmt::format("early{}", i));
        while (!queue.FirstCheckAnswered()) std::this_thread::yield();
        // The first check is answered but Open has not been called, so there must be no file yet.
        EXPECT_FALSE(ReadFile(folder / "journal"));

        queue.Open();
        for (int i = 0; i < events; ++i) {
            queue.Send(fmt::format("late{}", i));
            // This competes with the queue for the same journal. Its name has neither prefix, so
            // it is not counted below.
            journal->Write("design", "meanwhile");
        }
    }

    // The block's end has destroyed the queue, so all its events must be in the file by now.
    int early = 0, late = 0;
    for (const std::string& line : Split(Trim(*ReadFile(folder / "journal")), '\n')) {
        const std::string name = nlohmann::json::parse(line).at("event");
        if (name.starts_with("early")) {
            // A gap, a duplicate or a swap fails at the first line that is out of place.
            ASSERT_EQ(name, fmt::format("early{}", early++));
        }
        late += name.starts_with("late");
    }
    EXPECT_EQ(early, events);
    EXPECT_EQ(late, events);
}

}  // namespace
