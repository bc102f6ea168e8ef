#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "platform/home.h"
#include "playtest/scratch_game.h"

namespace {

// A full save of a new player's game, as on every loss of focus and every visit to the main menu: the slots copied into
// the saved object and the file replaced on the disk, synced, with its backup. It runs on the main loop, within a
// frame.
void FullSave(benchmark::State& state) {
    const ScratchGame game;
    SaveManager& save = MasterManager::SaveManager();
    for ([[maybe_unused]] auto iteration : state) save.SaveToPlayerPrefs();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(Home::File("preferences.json")));
}
BENCHMARK(FullSave)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
