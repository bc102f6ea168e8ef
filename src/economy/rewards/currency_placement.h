#pragma once

#include "engine/base/named_enum.h"

// Where currency came from or went to. Analytics and saved counters use these names as they are written.
NAMED_ENUM(CurrencyPlacement, none, challengeLevel, spinWheel, bossBattle, campaignLevel, dailyMission, idleChest,
           iapPurchase, vipRewards, luckyFind, chestEpic, chestBasic, dailyDeal, newRelease, cardPack, stableExpansion,
           coinPack, sellUnit, storeAdWatch, cardPurchase);
