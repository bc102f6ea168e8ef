#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/random_generator.h"
#include "playtest/arena.h"

// Who won a fight of one kind against another, each filling the same tiles.
struct PairingResult {
    Animals player{};
    Animals enemy{};
    bool playerWon = false;
};

// Fights battle after battle on the same pools, and notes every one that does not end or goes wrong on the way.
class BattleSoak {
public:
    explicit BattleSoak(Action runFrame) : runFrame(std::move(runFrame)) {}

    // One kind against another, each side covering the same tiles, at a rank where both have their specials.
    void FightPairing(Animals player, Animals enemy);
    // Two armies that the seed chooses, on a level of the campaign. Some are led by a boss.
    void FightMixed(int seed);

    const std::vector<std::string>& Faults() const { return faults; }
    const std::vector<float>& Durations() const { return durations; }  // Seconds, battle by battle.
    const std::vector<PairingResult>& Pairings() const { return pairings; }

private:
    void Fight(std::string_view name);

    Action runFrame;
    Arena arena;
    std::vector<std::string> faults;
    std::vector<float> durations;
    std::vector<PairingResult> pairings;
};
