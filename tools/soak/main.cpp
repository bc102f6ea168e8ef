// The long checks: every kind against every kind, mixed armies and bosses on the same pools, then the game under
// monkeys, power cuts, damaged files and a long session.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>

#include "engine/base/lists.h"
#include "playtest/battle_soak.h"
#include "playtest/scratch_game.h"
#include "soak/campaign.h"
#include "unbreakable.h"

namespace {

// The number of faults.
int Soak(std::string_view title, std::uint64_t seed, const std::function<void(BattleSoak&)>& fight,
         std::vector<PairingResult>* pairings = nullptr) {
    // Declared before the soak, whose frame callback refers to it, so that it also outlives the
    // soak.
    ScratchGame game(seed);
    BattleSoak soak([&game] { game.Phone().Frame(); });
    fight(soak);
    // Handed over here because the soak ends with this function, while SoakCampaign needs the
    // pairings later.
    if (pairings) *pairings = soak.Pairings();

    for (const std::string& fault : soak.Faults()) fmt::print("{}\n", fault);
    std::vector<float> seconds = soak.Durations();
    // Without a fight there is no median and no longest battle to read; a check that was left out
    // ends here without a line of its own.
    if (seconds.empty()) return 0;
    std::ranges::sort(seconds);
    // Indexes into the sorted times: with 10 battles, the median is element 5 and the nine-in-ten
    // mark element 9.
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
    // Replaced by the seeds after --campaign, if it is given.
    std::vector<std::uint64_t> campaignSeeds{1, 2, 3};
    std::filesystem::path chart;
    std::filesystem::path battleTable;
    CLI::App options("Fights thousands of battles and reports those that do not end, or go wrong.");
    options.add_option("--seed", seed, "The game's random seed");
    options.add_option("--mixed", mixed, "How many mixed battles");
    options.add_flag("--no-pairings", skipPairings, "Leave out the pairings of kinds");
    UnbreakableOptions unbreakable;
    // The playtest program is looked for beside this one, wherever it was started from. A soak in
    // /x/build finds /x/build/playtest and, under the sanitizers, /x/build-sanitize/playtest.
    const std::filesystem::path programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    unbreakable.playtest = programs / "playtest";
    unbreakable.sanitizedPlaytest = programs.parent_path() / "build-sanitize" / "playtest";
    unbreakable.remoteSettings = SOAK_SOURCE_DIR "/data/services/remote_settings.json";
    bool sample = false;
    options.add_flag("--sample", sample, "A short sample of each check, for the tests");
    options.add_option("--only", unbreakable.only,
                       "Only these checks: pairings, mixed, campaign, monkey, sanitized, kills, mutations, battles");
    options.add_option("--jobs", unbreakable.jobs, "How many games play at once")->capture_default_str();
    options.add_option("--monkey", unbreakable.monkeyActions, "Monkey actions")->capture_default_str();
    options.add_option("--sanitized", unbreakable.sanitizedActions, "Monkey actions under the sanitizers")
        ->capture_default_str();
    options.add_option("--sanitized-playtest", unbreakable.sanitizedPlaytest,
                       "The playtest program built with the sanitizers");
    options.add_option("--kills", unbreakable.kills, "Power cuts")->capture_default_str();
    options.add_option("--mutations", unbreakable.mutations, "Starts with damaged files")->capture_default_str();
    options.add_option("--battles", unbreakable.battles, "Battles in one long session")->capture_default_str();
    options.add_option("--campaign", campaignSeeds, "The seeds on which to play the whole campaign (0: none)")
        ->capture_default_str();
    options.add_option("--chart", chart, "A PNG of the first campaign's curves");
    options.add_option("--battle-table", battleTable, "A folder for a table of each campaign's battles");
    // Returns from main on --help or a bad option. The defaults must be set before this, and
    // whatever depends on the chosen values comes after it.
    CLI11_PARSE(options, argc, argv);
    unbreakable.seed = seed;
    // Applied after parsing, so the sample's figures win over those on the command line; only a
    // smaller --mixed is kept.
    if (sample) {
        mixed = std::min(mixed, 3);
        skipPairings = true;
        unbreakable.monkeyActions = 1000;
        // With 1000 actions in all, this makes two monkey runs.
        unbreakable.actionsPerRun = 500;
        unbreakable.sanitizedActions = 0;
        unbreakable.kills = 4;
        unbreakable.mutations = 20;
        unbreakable.battles = 3;
        unbreakable.lateLevel = 12;
        campaignSeeds.clear();
    }
    // A long run is often followed in a file: each line of figures is there as soon as it is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The sanitizers end a run that goes wrong, and know which leaks are the libraries' own.
    setenv("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1", 0);
    setenv("LSAN_OPTIONS", "suppressions=" SOAK_SOURCE_DIR "/tests/sanitizer_leaks.supp:print_suppressions=0", 0);
    // An empty list of names means every check.
    const auto wanted = [&unbreakable](const char* check) {
        return unbreakable.only.empty() || unbreakable.only.contains(check);
    };

    try {
        std::vector<PairingResult> pairings;
        // Comes first because the campaign's figures on kinds are drawn from these fights.
        int faults = Soak(
            "pairings", seed,
            [&](BattleSoak& soak) {
                if (skipPairings || !wanted("pairings")) return;
                for (const Animals player : EnumValues<Animals>()) {
                    // Each pair is fought in both orders, and each kind also meets itself.
                    for (const Animals enemy : EnumValues<Animals>()) soak.FightPairing(player, enemy);
                }
            },
            &pairings);
        faults += Soak("mixed battles", seed, [&](BattleSoak& soak) {
            if (!wanted("mixed")) return;
            for (int battle = 1; battle <= mixed; ++battle) soak.FightMixed(battle);
        });
        // Called whatever --only says: it picks its own checks from the same names.
        faults += SoakUnbreakable(unbreakable);
        // With --campaign 0 no seed is left, and SoakCampaign then reports only on the kinds and
        // on merging.
        std::erase(campaignSeeds, 0);
        if (wanted("campaign")) faults += SoakCampaign(campaignSeeds, pairings, chart, battleTable);
        // The count itself is not returned: an exit status keeps only eight bits, so 256 faults
        // would look like success.
        return faults == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
