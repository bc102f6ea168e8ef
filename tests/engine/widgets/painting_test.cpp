/*
 * Exercises the two helpers behind threaded drawing: a crew that runs numbered jobs on its own
 * threads and the caller's, and a lookup of the size that an SVG document declares. Results land
 * in one atomic or one slot per job, so those writes need no lock, while the shared set of thread
 * ids is guarded by a mutex.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/assets.h"
#include "engine/widgets/drawing/art_sizes.h"
#include "engine/widgets/drawing/painting_crew.h"

namespace {

TEST(PaintingCrew, RunsEveryJobOnceOverSeveralThreadsRoundAfterRound) {
    PaintingCrew crew(3);
    // Three helpers and the calling thread make 4.
    EXPECT_EQ(crew.Size(), 4U);
    for (const std::size_t count : {0, 1, 2, 40, 7}) {
        std::vector<std::atomic<int>> runs(count);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        crew.Run(count, [&](std::size_t job) {
            ++runs[job];
            // Long enough that the helpers get a share.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const std::scoped_lock lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        for (std::size_t job = 0; job < count; ++job) EXPECT_EQ(runs[job], 1) << job << " of " << count;
        // On one thread these jobs would sleep for 80 ms in total, so a helper has time to join
        // in. The smaller rounds may end sooner and promise nothing.
        if (count == 40) {
            EXPECT_GT(threads.size(), 1U);
        }
    }

    // Without helpers, the caller does it all.
    PaintingCrew alone(0);
    int runs = 0;
    alone.Run(5, [&](std::size_t) { ++runs; });
    EXPECT_EQ(runs, 5);
}

TEST(ArtSizes, EveryThreadIsGivenTheSizeOfTheDocumentAndEachBrokenOneIsRefusedEveryTime) {
    const std::string icon =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="24"><path d="M0 0H4V4Z"/></svg>)";
    const std::string unsized = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)";
    const std::string broken = "<svg width='10' height='10'><path d='M0 0'></svg";

    std::vector<Vec2> seen(8);
    {
        // The jthreads join as the vector leaves its scope, so the eight slots are written before
        // they are read below.
        std::vector<std::jthread> readers;
        for (Vec2& size : seen) readers.emplace_back([&] { size = ArtSizes::Of(icon, "icon.svg"); });
    }
    for (const Vec2& size : seen) EXPECT_EQ(size, Vec2(40, 24));

    // The second pass shows that a failed read is not remembered as a size.
    for (int time = 0; time < 2; ++time) {
        EXPECT_THROW(ArtSizes::Of(unsized, "unsized.svg"), DataError);
        try {
            ArtSizes::Of(broken, "broken.svg");
            ADD_FAILURE() << "a broken document was read";
        } catch (const DataError& error) {
            EXPECT_STREQ(error.what(), "broken.svg: not valid SVG");
        }
    }
}

}  // namespace
