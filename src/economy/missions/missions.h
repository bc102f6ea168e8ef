#pragma once

#include "engine/base/named_enum.h"

// The kinds of daily mission, which are also the events that count towards them.
NAMED_ENUM(Missions, OpenChests, KillAnimals, LevelUpAnimals, KillSpecificAnimals, CoinsFromIdle, BattleVictories,
           TriggerPerks, GetNewAnimals, CoinsFromAds);

NAMED_ENUM(MissionDifficulty, Easy, Medium, Hard);
