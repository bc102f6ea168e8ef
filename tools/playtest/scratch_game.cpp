/*
 * Starts a game in a fresh temporary folder and waits until it is initialized.
 */
#include "playtest/scratch_game.h"

#include <cstdlib>

#include "core/master_manager.h"

ScratchGame::ScratchGame(std::uint64_t seed) {
    std::string folder = std::filesystem::temp_directory_path() / "marrowfield-clash-XXXXXX";
    if (!mkdtemp(folder.data())) throw PlaytestError("cannot make a temporary folder");
    home = folder;

    constexpr double longestStartUp = 60.0;
    phone.emplace(TestPhone::Options{.home = home, .seed = seed});
    if (!phone->WaitUntil(MasterManager::Initialized, longestStartUp)) throw PlaytestError("the game did not start");
}

ScratchGame::~ScratchGame() {
    // The phone goes first, since its game uses the folder. The error code keeps a failed removal
    // from throwing out of the destructor.
    phone.reset();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}
