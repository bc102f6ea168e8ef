/*
 * Numbers the panels, so that an id can serve as an index into tables with one slot per panel.
 */
#pragma once

#include "engine/base/named_enum.h"

// The screens and overlays of the game scene.
NAMED_ENUM(PanelID, HUD, MainMenu, Settings, Popups, BattlefieldSetUp, Currency, Collection, CollectionDetails, EOR_Win,
           EOR_Lose, Nav, Pregame, Store, Unlock, Upgrade, Challenges, NewCard, Splash, Pause, Flyouts, Missions,
           DailyQuestProgress, Loading = 23, OpeningPack, TotalPacks, NewAnimalUnlock, IdleRewards, Debug, EOR_WinBoss,
           StageSelect, YearCounter, Callouts, FutureChallenges, MergeFtue, LuckyBoost, SpinWheel, ToyPreview,
           TouchEffects);

// Right as long as TouchEffects has the highest value: 38, so 39 slots. The ids jump from 21 to 23
// at Loading, which leaves slot 22 empty.
inline constexpr int panelSlotCount = ToInt(PanelID::TouchEffects) + 1;
