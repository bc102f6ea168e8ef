#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "support/game_test.h"

using namespace std::chrono_literals;
using Program = GameTest;

// The real program in a process of its own, which is why this takes as long as the splash does.
TEST_F(Program, SavesWhenTheSystemTellsItToEnd) {
    WriteSave({{"Coins", 250}, {"ArmyInventory", "2:0:1"}});
    world.reset();  // Lets go of the home.
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(GAME_PROGRAM, GAME_PROGRAM, "--home", home.Path().c_str(), nullptr);
        _exit(127);
    }

    const auto started = [this] { return Contains(ReadFile(home / "game.log").value_or(""), "Loaded formation"); };
    for (auto waited = 0ms; waited < 90s && !started(); waited += 50ms) std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(ReadSave().contains("SoundEnabled")) << "only a full save writes this";
    kill(game, started() ? SIGTERM : SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadSave()["SoundEnabled"], 1);
    EXPECT_EQ(ReadSave()["Coins"], 250);
}
