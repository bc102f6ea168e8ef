/*
 * Holds two shared tables and the purchase flag, and turns ranks, seconds and counts into what the
 * interface shows. Each table is read when World::Get first builds its holder, so Initialise only
 * has to touch both. The three time formatters go through one Countdown, which rounds and splits
 * the seconds, and differ only in the units they print.
 */
#include "core/global.h"

#include <algorithm>
#include <array>

#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/save/save_manager.h"
#include "core/weight_handler.h"
#include "services/remote/aws_manager.h"
#include "ui/global_icons.h"

namespace {

constexpr std::string_view hasPurchasedKey = "Has_Purchased_Something";
constexpr int redownloadDelayFrames = 10;
constexpr std::array meshUpgradeStages{2, 3, 4, 5};

struct LoadedIcons {
    GlobalIcons icons = GlobalIcons::Load(Global::globalIconsPath);
};

struct LoadedWeights {
    WeightHandler table = WeightHandler::Load(Global::weightHandlerPath);
};

// A countdown, split as a clock shows it.
struct Countdown {
    // Rounds before splitting, so 59.6 becomes 60 and shows as one minute, not as 60 seconds. The
    // fields below are initialised in the order they are declared, each from earlier ones, so that
    // order must stay.
    explicit Countdown(float time) : totalSeconds(std::max(0, TruncToInt(std::round(time)))) {}

    int totalSeconds;
    int totalMinutes = totalSeconds / 60;
    int totalHours = totalMinutes / 60;
    int days = totalHours / Global::dayInHours;
    int hours = totalHours % Global::dayInHours;
    int minutes = totalMinutes % 60;
    int seconds = totalSeconds % 60;
};

}  // namespace

void Global::Initialise() {
    globalIcons();
    weightHandler();
}

const GlobalIcons& Global::globalIcons() { return World::Get<LoadedIcons>().icons; }

const WeightHandler& Global::weightHandler() { return World::Get<LoadedWeights>().table; }

bool Global::HasPurchasedAnything() { return ExtendedPlayerPrefs::GetInt(hasPurchasedKey) == 1; }

void Global::SetHasPurchasedAnything(bool purchased) {
    // Read before the flag is written below; after that, a first purchase would look like a
    // repeat.
    const bool isFirstPurchase = purchased && !HasPurchasedAnything();
    ExtendedPlayerPrefs::SetInt(hasPurchasedKey, purchased ? 1 : 0);
    MasterManager::SaveManager().SetInt(SavedInts::BossesDefeatedPostPurchase, 0);
    // Purchasers may have a table of difficulty of their own.
    if (isFirstPurchase && AwsManager::HasInstance()) AwsManager::Instance()->RedownloadAllData(redownloadDelayFrames);
}

// One model to start with plus one for each stage reached: rank 1 gives 1, rank 3 gives 3, and
// every rank from 5 up gives 5.
int Global::GetMeshUpgradeLevel(int rank) {
    return 1 + static_cast<int>(std::ranges::count_if(meshUpgradeStages, [rank](int stage) { return stage <= rank; }));
}

std::string Global::TimeFormattedString(float seconds) {
    const Countdown time(seconds);
    return fmt::format("{:02}:{:02}:{:02}", time.totalHours, time.minutes, time.seconds);
}

// 93784 seconds gives "1d 02h 03m", or only the days and hours with clampTwoValues; 184 seconds
// gives "00h 03m 04s", or "03m 04s" with it.
std::string Global::LargeTimeFormattedString(float seconds, bool clampTwoValues) {
    const Countdown time(seconds);
    std::string text;
    if (time.days > 0) text += fmt::format("{}d ", time.days);
    if (time.hours > 0 || !clampTwoValues) text += fmt::format("{:02}h ", time.hours);
    if (time.days > 0 && clampTwoValues) return text;
    text += fmt::format("{:02}m", time.minutes);
    if (time.days > 0 || (time.hours > 0 && clampTwoValues)) return text;
    return text + fmt::format(" {:02}s", time.seconds);
}

std::string Global::LargeTimeFormattedStringClamped(float seconds, int clampAt) {
    const Countdown time(seconds);
    if (clampAt <= 0) return "";
    std::string text;
    if (clampAt > 3 && time.days > 0) {
        text = fmt::format("{}d {:02}h {:02}m", time.days, time.hours, time.minutes);
    } else if (clampAt > 2) {
        text = fmt::format("{:02}h {:02}m", time.totalHours, time.minutes);
    } else if (clampAt == 2) {
        // Total minutes, not wrapped at the hour: 93784 seconds gives "1563m 04s".
        text = fmt::format("{:02}m", time.totalMinutes);
    }
    return text + fmt::format(" {:02}s", time.seconds);
}

std::string_view Global::GetCounterSuffix(int number) {
    // Has to come before the last digit is looked at: 112 takes "th" although it ends in 2, while
    // 122 takes "nd".
    if (const int lastTwo = number % 100; lastTwo >= 11 && lastTwo <= 13) return "th";
    switch (number % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}
