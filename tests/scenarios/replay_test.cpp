#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "playtest/script.h"
#include "support/world_test.h"

namespace {

// A bug report is a script and a seed: played again, it must show the same thing, however often it was looked at.
std::string PlayThenPicture(std::uint64_t seed, bool lookOnTheWay) {
    const TemporaryFolder home;
    Script script({.home = home.Path(), .seed = seed});
    std::vector<std::string> lines{"until Splash", "monkey 30", "monkey 30", "wait 2"};
    if (lookOnTheWay) lines.insert(lines.begin() + 2, "shot " + (home / "midway.png").string());
    lines.push_back("shot " + (home / "end.png").string());
    for (const std::string& line : lines) script.Run(line);
    EXPECT_TRUE(script.Succeeded());
    script.Phone().Quit();
    return ReadFile(home / "end.png").value_or("");
}

TEST(Replay, TheSameScriptAndSeedGiveTheSamePicture) {
    const std::string first = PlayThenPicture(5, false);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(PlayThenPicture(5, true) == first) << "the picture changed with the pictures taken on the way";
    EXPECT_FALSE(PlayThenPicture(6, false) == first) << "the seed changed nothing";
}

}  // namespace
