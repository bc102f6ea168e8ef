#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

// The checks that the game survives whatever a player, a power cut or a damaged file does to it. Each plays the
// playtest program in processes of its own, a few at a time, so that a crash is seen rather than suffered.
struct UnbreakableOptions {
    std::filesystem::path playtest;
    std::filesystem::path sanitizedPlaytest;  // Built with the address and undefined-behaviour sanitizers.
    std::filesystem::path remoteSettings;     // The list of the remote keys, to damage.
    std::uint64_t seed = 1;
    int jobs = 3;
    long monkeyActions = 1'000'000;
    long sanitizedActions = 100'000;
    long actionsPerRun = 5000;
    int kills = 1000;
    int mutations = 10'000;
    int battles = 200;
    int lateLevel = 60;          // Where the late save is played to, or the campaign's end.
    std::set<std::string> only;  // Empty for every check: monkey, sanitized, kills, mutations, battles.
};

// The number of faults. Each fault is printed as it is found, and each check ends with a line of figures.
int SoakUnbreakable(const UnbreakableOptions& options);
