/*
 * Parses the options, plays the game in one world and, if that ends with a reason for failure,
 * shows the reason in a second world in the same window. Play's world is gone by the time
 * ShowFailure makes its own, so the two do not overlap.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/failure_screen.h"
#include "app/scenes/game_scenes.h"
#include "engine/host/main_loop.h"
#include "engine/host/window.h"
#include "engine/scene/world.h"
#include "platform/app_info.h"
#include "platform/home.h"

namespace {

// Plays until the player leaves. The answer is why the game could not start, if it could not.
std::optional<std::string> Play(Window& window, const std::filesystem::path& home, std::uint64_t seed) {
    const SystemClock clock;
    // Declared after the clock, so it is destroyed before the clock it was given.
    World world(clock, seed);
    try {
        Home::Open(home);
        StartGame();
    } catch (const std::exception& error) {
        // The text is copied into the result, as the exception dies with this block.
        return error.what();
    }
    // Outside the try block: an exception thrown from here passes ShowFailure by and ends in
    // main's handler.
    RunMainLoop(window);
    world.Shutdown();
    return world.Failure();
}

void ShowFailure(Window& window, const std::string& reason, const std::filesystem::path& home) {
    const SystemClock clock;
    World world(clock, 0);
    BuildFailureScreen(world.Root(), reason, home / "game.log");
    RunMainLoop(window);
}

}  // namespace

int main(int argc, char** argv) {
    std::string home = Home::DefaultFolder();
    std::uint64_t seed = std::random_device()();

    CLI::App options("Marrowfield Clash: buy units, merge them upward and send them through six eras of battle.");
    options.add_option("--home", home, "The folder for the save, the settings and the log")->capture_default_str();
    options.add_option("--seed", seed, "Seeds the game's random numbers");
    options.set_version_flag("--version", std::string(AppInfo::Version()));
    // Returns from main on a bad option, and also for --help and --version, before a window
    // exists.
    CLI11_PARSE(options, argc, argv);

    try {
        Window window(AppInfo::name);
        const auto failure = Play(window, home, seed);
        if (!failure) return EXIT_SUCCESS;
        // Printed first, so the reason is on record even if the failure screen itself throws.
        std::fprintf(stderr, "%s\n", failure->c_str());
        ShowFailure(window, *failure, home);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return EXIT_FAILURE;
}
