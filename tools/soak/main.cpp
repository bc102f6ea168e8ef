// The long checks: every kind against every kind, then mixed armies and bosses on the same pools.
#include <CLI/CLI.hpp>
#include <algorithm>

#include "engine/base/lists.h"
#include "playtest/battle_soak.h"
#include "playtest/scratch_game.h"

namespace {

// The number of faults.
int Soak(std::string_view title, std::uint64_t seed, const std::function<void(BattleSoak&)>& fight) {
    ScratchGame game(seed);
    BattleSoak soak([&game] { game.Phone().Frame(); });
    fight(soak);

    for (const std::string& fault : soak.Faults()) fmt::print("{}\n", fault);
    std::vector<float> seconds = soak.Durations();
    if (seconds.empty()) return 0;
    std::ranges::sort(seconds);
    fmt::print("{} {}: {} faults; half last under {:.0f} s, nine in ten under {:.0f} s, the longest {:.0f} s\n", seconds.size(), title,
               soak.Faults().size(), seconds[seconds.size() / 2], seconds[seconds.size() * 9 / 10], seconds.back());
    return Count(soak.Faults());
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int mixed = 300;
    bool skipPairings = false;
    CLI::App options("Fights thousands of battles and reports those that do not end, or go wrong.");
    options.add_option("--seed", seed, "The game's random seed");
    options.add_option("--mixed", mixed, "How many mixed battles");
    options.add_flag("--no-pairings", skipPairings, "Leave out the pairings of kinds");
    CLI11_PARSE(options, argc, argv);

    try {
        int faults = Soak("pairings", seed, [&](BattleSoak& soak) {
            if (skipPairings) return;
            for (const Animals player : EnumValues<Animals>()) {
                for (const Animals enemy : EnumValues<Animals>()) soak.FightPairing(player, enemy);
            }
        });
        faults += Soak("mixed battles", seed, [&](BattleSoak& soak) {
            for (int battle = 1; battle <= mixed; ++battle) soak.FightMixed(battle);
        });
        return faults == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
