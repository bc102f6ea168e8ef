/*
 * Numbers the dialogs; the values serve as indices into PopupManager's registry.
 */
#pragma once

#include "engine/base/named_enum.h"

// The dialogs of the game scene.
NAMED_ENUM(PopupIDs, Default, Rate, VIPRewards, ChestOpen, IdleRewards, LockedAnimal, LocalNotifications, YesNo,
           NotEnoughCurrency, SellConfirmation, NewChallenge, LockedChallenge = 12, AdWarning, LockedTree, WhatsNew,
           CurrentBonuses, AcornSources, SalePopup, OfferwallRewards, MiniStore, StableExpansion, IdleFull, MergeFail,
           MergeAll, ErrorCompensation, NewVersion, GenericReward, Credits, FppBundle, BeginnerPack, PremiumPack,
           RewardRates);

// The highest value plus one, not a count of ids: LockedChallenge jumps to 12, leaving slot 11
// empty, and RewardRates is 32, which makes 33 slots.
inline constexpr int popupSlotCount = ToInt(PopupIDs::RewardRates) + 1;
