#pragma once

#include "army/card_pack_types.h"
#include "army/chest_types.h"
#include "army/currency.h"
#include "economy/rewards/reward_types.h"

// One step of the missions' ticket track. The kind of reward says which of the last four fields count.
struct TicketRewardItem {
    int ticketUnlockThreshold = 0;
    RewardTypes reward{};
    CardPackTypes cardPackType{};
    Currency currencyType{};
    int currencyAmount = 0;
    ChestTypes chestType{};
};
