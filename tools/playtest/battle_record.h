#pragma once

#include "army/levels/challenge_level.h"

// One battle of an automatic player, for the measurements of the campaign's balance.
struct BattleRecord {
    ChallengeLevel track = ChallengeLevel::None;
    int level = 0;
    bool boss = false;

    // As it began
    int bodies = 0;  // Of both armies.
    int cardsBought = 0;
    int bestRank = 0;
    float armyWorth = 0.0f;
    float enemyDamageShare = 1.0f;  // What the nerf has left.
    float playerHealth = 0.0f;      // Of all its bodies.
    float playerDamagePerSecond = 0.0f;

    bool won = false;
    float seconds = 0.0f;
    float winnerHealthLeft = 0.0f;  // A share of what that army began with.
};
