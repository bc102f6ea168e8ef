// The long checks: every kind against every kind, then mixed armies and bosses on the same pools.
#include <CLI/CLI.hpp>
#include <algorithm>

#include "engine/base/lists.h"
#include "playtest/battle_soak.h"
#include "playtest/scratch_game.h"
#include "soak/campaign.h"

namespace {

// The number of faults.
int Soak(std::string_view title, std::uint64_t seed, const std::function<void(BattleSoak&)>& fight,
         std::vector<PairingResult>* pairings = nullptr) {
    ScratchGame game(seed);
    BattleSoak soak([&game] { game.Phone().Frame(); });
    fight(soak);
    if (pairings) *pairings = soak.Pairings();

    for (const std::string& fault : soak.Faults()) fmt::print("{}\n", fault);
    std::vector<float> seconds = soak.Durations();
    if (seconds.empty()) return 0;
    std::ranges::sort(seconds);
    fmt::print("{} {}: {} faults; half last under {:.0f} s, nine in ten under {:.0f} s, the longest {:.0f} s\n",
               seconds.size(), title, soak.Faults().size(), seconds[seconds.size() / 2],
               seconds[seconds.size() * 9 / 10], seconds.back());
    return Count(soak.Faults());
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int mixed = 300;
    bool skipPairings = false;
    std::vector<std::uint64_t> campaignSeeds{1, 2, 3};
    std::filesystem::path chart;
    std::filesystem::path battleFolder;
    CLI::App options("Fights thousands of battles and reports those that do not end, or go wrong.");
    options.add_option("--seed", seed, "The game's random seed");
    options.add_option("--mixed", mixed, "How many mixed battles");
    options.add_flag("--no-pairings", skipPairings, "Leave out the pairings of kinds");
    options.add_option("--campaign", campaignSeeds, "The seeds on which to play the whole campaign (0: none)")
        ->capture_default_str();
    options.add_option("--chart", chart, "A PNG of the first campaign's curves");
    options.add_option("--battles", battleFolder, "A folder for a table of each campaign's battles");
    CLI11_PARSE(options, argc, argv);

    try {
        std::vector<PairingResult> pairings;
        int faults = Soak(
            "pairings", seed,
            [&](BattleSoak& soak) {
                if (skipPairings) return;
                for (const Animals player : EnumValues<Animals>()) {
                    for (const Animals enemy : EnumValues<Animals>()) soak.FightPairing(player, enemy);
                }
            },
            &pairings);
        faults += Soak("mixed battles", seed, [&](BattleSoak& soak) {
            for (int battle = 1; battle <= mixed; ++battle) soak.FightMixed(battle);
        });
        std::erase(campaignSeeds, 0);
        faults += SoakCampaign(campaignSeeds, pairings, chart, battleFolder);
        return faults == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
