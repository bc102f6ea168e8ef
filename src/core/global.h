#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

struct GlobalIcons;
struct WeightHandler;

// The game's fixed numbers, its shared assets, and small helpers that everything uses.
namespace Global {

inline constexpr int maxRank = 10;
inline constexpr int barracksMax = 100;
inline constexpr float gridSpacing = 1.0f;
inline constexpr float gridHeight = 0.01f;
// No battle grid has more cells than the campaign's last one, so a formation that the game wrote has no more entries.
inline constexpr int largestGridCells = 7 * 8;
inline constexpr int hundredPercent = 100;
inline constexpr int dayInHours = 24;
inline constexpr int challengeSpeedUpAmount = 6;

// Level indexes of the campaign.
inline constexpr int PostFTUELevelId = 3;
inline constexpr int premiumPackOfferLevel = 19;
inline constexpr int challengesUnlockLevel = 20;
inline constexpr int fppOfferLevel = 24;
inline constexpr int SaleUnlockLevel = 32;
inline constexpr int onboardingControlMaxLevel = 99;
inline constexpr int MaxLevelId = 3000;

inline constexpr float defaultPoisonDuration = 6.0f;
inline constexpr float poisonTickInterval = 1.0f;
inline constexpr float poisonHealthPercentage = 0.02f;

inline constexpr int bossBaseDamage = 100;
inline constexpr int bossBaseHealth = 100;
inline constexpr int bossBaseAttackSpeed = 2;
inline constexpr int bossBaseMoveSpeed = 2;
inline constexpr int bossRank = 5;
inline constexpr int bossCoinReward = 1500;

inline constexpr int WhatsNewPopupVersion = 0;
inline constexpr std::string_view whatsNewAppVersion = "1.2.4";
inline constexpr std::string_view TimesSentBugReportPrefKey = "NumTimesSentBugReport";
inline constexpr std::string_view TimeOfLastBugReportPrefKey = "TimeOfLastBugReport";

// Below data/, without their suffixes.
inline constexpr std::string_view globalIconsPath = "ScriptableObjects/Global Icons";
inline constexpr std::string_view weightHandlerPath = "ScriptableObjects/Weight Handler";
inline constexpr std::string_view unitsContainerPath = "ScriptableObjects/AnimalsContainer";
inline constexpr std::string_view missionsPath = "CSVs/Missions";

// Values of Node::layer.
inline constexpr int DefaultLayer = 0;
inline constexpr int GridsLayer = 8;
inline constexpr int GroundLayer = 9;
inline constexpr int PlayerLayer = 10;
inline constexpr int EnemyLayer = 11;
inline constexpr int ObstaleLayer = 12;
inline constexpr int TargetLayer = 13;
inline constexpr int PreviewLayer = 15;

// Reads the shared assets now, so that a broken one stops start-up. They are otherwise read on first use.
void Initialise();
const GlobalIcons& globalIcons();
const WeightHandler& weightHandler();

// These also find components on hidden nodes.
template <class T>
Ref<T> FindObjectOfType() {
    return World::Current().Root().FindBelow<T>(Search::IncludeHidden);
}
template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
    return World::Current().Root().FindAllBelow<T>(Search::IncludeHidden);
}

// The player has bought something with real money.
bool HasPurchasedAnything();
void SetHasPurchasedAnything(bool purchased);

// Which of its five models a unit of this rank wears, from 1.
int GetMeshUpgradeLevel(int rank);

// Countdowns, rounded to the second and never below zero.
std::string TimeFormattedString(float seconds);                                    // "26:03:04"
std::string LargeTimeFormattedString(float seconds, bool clampTwoValues = false);  // "1d 02h 03m", "02h 03m 04s"
// clampAt is the largest unit shown: 4 days, 3 hours ("26h 03m 04s"), 2 minutes, 1 seconds.
std::string LargeTimeFormattedStringClamped(float seconds, int clampAt = 4);

std::string_view GetCounterSuffix(int number);  // "st" for 21.

}  // namespace Global
