#include "process_pool.h"

#include <fstream>

#include "support/world_test.h"

namespace {

// Each answer that is kept has the time when it was first seen, whatever else the run wrote among them and however its
// last line ended.
TEST(PlaytestRuns, EachKeptAnswerHasTheTimeWhenItCame) {
    const TemporaryFolder folder;
    const std::filesystem::path program = folder / "answers.sh";
    std::ofstream(program) << "#!/bin/sh\n"
                              "echo 'not an answer'\n"
                              "echo '{\"ok\":true}'\n"
                              "sleep 0.5\n"
                              "printf '{\"ok\":true,\"units\":[]}'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    PlaytestOutcome outcome;
    PlaytestRun run{.program = program, .home = folder / "home"};
    run.check = [&outcome](const PlaytestOutcome& ended) {
        outcome = ended;
        return std::optional<PlaytestRun>();
    };
    RunPlaytests({run}, 1);

    ASSERT_TRUE(outcome.Succeeded()) << outcome.Describe();
    ASSERT_EQ(outcome.answers.size(), 2U);
    ASSERT_EQ(outcome.answerSeconds.size(), 2U);
    EXPECT_TRUE(outcome.answers[1].contains("units"));
    EXPECT_LT(outcome.answerSeconds[0], 0.4);
    EXPECT_GE(outcome.answerSeconds[1], 0.4);
}

}  // namespace
