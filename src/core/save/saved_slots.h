/*
 * Lists the keys of the saved game as two enums, one for whole numbers and one for text.
 * NAMED_ENUM keeps the name of each enumerator with its value, and that name is what ties a slot
 * to its stored data.
 */
#pragma once

#include "engine/base/named_enum.h"

// The slots of the saved game. Each is stored under its name, so renaming one loses what players have in it.

NAMED_ENUM(SavedInts, Coins, Gems, BasicChests, EpicChests, CurrentCampaignLevel, CurrentCampaignLevelContainer,
           TotalCardPurchases, AnimalUnlockFrontingID, CurrentCoinCoffiers, CurrentGemCoffiers, CurrentDamageNerf,
           MovingNerfClaimed, StoreAdsWatched, HapticsEnabled, SoundEnabled, UnviewedMissions, MusicEnabled,
           PrefsAcceptedLocalNotifications, FeaturedAnimalID, NewAnimalID, TotalCardRerolls, LuckyBoostProgress,
           LuckyBoostNormal, LuckyBoostEpic, LuckyBoostLegendary, Food, OfferwallRewardsQueue, StableExpansion,
           CardsBoughtSinceLastUnlock, OnboardingRewardIndexBasic, OnboardingRewardIndexEpic, SpinWheelSpinsToday,
           CurrentFppBundle, HasSeenFppBundlePopup, BossesDefeatedPostPurchase, HasReceivedFtueChestUnit,
           MissionRewardsClaimed, BarracksNotification);

// The slots whose names end in Time are here and not among the integers. One feature can thus lie
// in both enums, as BasicChests and BasicChestEndTime do.
NAMED_ENUM(SavedStrings, PlayerName, CurrentFormation, BasicChestEndTime, EpicChestEndTime, ArmyInventory,
           UnlockedAnimals, UnlockQueue, DailyMissions, DailyMissionsEndTime, PreviousIdleTimer, StoreAdStartTime,
           NewAnimalQueue, NextVIPRewardTime, LastStoreRefreshDate, SpinWheelRefreshTime, FppBundleEndTime,
           SeenFppBundles);
