#include <fcntl.h>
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
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // The graphics driver's leaks would change the exit code.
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

namespace {

struct Outcome {
    int exitCode = -1;
    std::string said;  // On standard error.
};

// Runs the program on a machine that lacks something. Once `ended` is true of what it has said and logged, it is asked
// to quit, as the player would close the window. Without `ended` it must end by itself.
Outcome RunProgram(const std::vector<std::pair<const char*, const char*>>& environment, const std::string& home,
                   const std::function<bool(const Outcome&, const std::string& log)>& ended) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t game = fork();
    if (game == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) unsetenv(name);
        for (const auto& [name, value] : environment) setenv(name, value, 1);
        // A sanitized build would add the graphics driver's leaks to what the game says.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl(GAME_PROGRAM, GAME_PROGRAM, "--home", home.c_str(), nullptr);
        _exit(127);
    }
    close(pipeEnds[1]);
    fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);

    Outcome outcome;
    int status = 0;
    bool askedToQuit = false;
    for (auto waited = 0ms; waited < 90s; waited += 20ms) {
        char bytes[256];
        for (ssize_t count; (count = read(pipeEnds[0], bytes, sizeof bytes)) > 0;) outcome.said.append(bytes, count);
        if (waitpid(game, &status, WNOHANG) == game) break;
        if (ended && !askedToQuit && ended(outcome, ReadFile(std::filesystem::path(home) / "game.log").value_or(""))) {
            askedToQuit = kill(game, SIGTERM) == 0;
        }
        std::this_thread::sleep_for(20ms);
    }
    if (waitpid(game, &status, WNOHANG) == 0) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
    }
    close(pipeEnds[0]);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(BadMachine, WhatTheGameCannotDoWithoutIsSaidInOneSentence) {
    const TemporaryFolder home;
    // Where the game can open a window, it shows the sentence there too until the player closes it.
    const std::function hasSpoken = [](const Outcome& outcome, const std::string&) {
        return Contains(outcome.said, "\n");
    };
    const struct {
        std::string_view why;
        std::vector<std::pair<const char*, const char*>> environment;
        std::string home;
        std::string_view sentence;
        bool showsIt = false;
    } cases[] = {
        {"no display", {}, home.Path(), "There is no display to open the game's window on.\n"},
        {"no OpenGL at all",
         {{"SDL_VIDEODRIVER", "offscreen"}, {"__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent.json"}},
         home.Path(),
         "The game needs OpenGL ES 3, which this machine does not offer"},
        {"OpenGL ES 2 only",
         {{"SDL_VIDEODRIVER", "offscreen"}, {"MESA_GLES_VERSION_OVERRIDE", "2.0"}},
         home.Path(),
         "The game needs OpenGL ES 3, which this machine does not offer"},
        {"a home that cannot be made",
         {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}},
         "/proc/marrowfield-clash",
         "The game cannot write to /proc/marrowfield-clash (No such file or directory).\n",
         true},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunProgram(c.environment, c.home, c.showsIt ? hasSpoken : decltype(hasSpoken)());
        EXPECT_EQ(outcome.exitCode, 1) << c.why;
        EXPECT_TRUE(outcome.said.starts_with(c.sentence)) << c.why << ": " << outcome.said;
        EXPECT_EQ(std::ranges::count(outcome.said, '\n'), 1) << c.why << ": " << outcome.said;
    }
}

TEST(BadMachine, NoSoundDeviceIsNoError) {
    const TemporaryFolder home;
    // A player with an army, whose formation the log reports once the game scene has started.
    ASSERT_TRUE(WriteFile(home / "preferences.json", R"({"SavedValues":"{\"ArmyInventory\":\"2:0:1\"}"})"));
    const Outcome outcome =
        RunProgram({{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "no-such-device"}}, home.Path().string(),
                   [](const Outcome&, const std::string& log) { return Contains(log, "Loaded formation"); });
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.said, "");
    const std::string log = ReadFile(home / "game.log").value_or("");
    EXPECT_TRUE(Contains(log, "Playing without sound")) << log.substr(0, 400);
    EXPECT_FALSE(Contains(log, "[error]")) << log;
}

}  // namespace
