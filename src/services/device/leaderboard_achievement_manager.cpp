/*
 * Signs the player in to the platform's games service, opens its leaderboard and reports scores.
 * The shared state holds the registered instance and the switch that turns leaderboards off.
 * Showing and reporting check the sign-in at the moment they are called, and nothing is kept to be
 * retried.
 */
#include "services/device/leaderboard_achievement_manager.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/phone/games_service.h"
#include "platform/settings.h"

namespace {

struct LeaderboardState {
    Ref<LeaderboardAchievementManager> instance;
    bool disableLeaderboards = false;
};

LeaderboardState& State() { return World::Get<LeaderboardState>(); }

void LogSignIn(bool succeeded) { Log::Info("[LeaderboardManager] {}", succeeded ? "Signed in" : "Failed to sign in"); }

}  // namespace

Ref<LeaderboardAchievementManager> LeaderboardAchievementManager::Instance() { return State().instance; }

bool LeaderboardAchievementManager::DisableLeaderboards() { return State().disableLeaderboards; }

void LeaderboardAchievementManager::SetDisableLeaderboards(bool disabled) { State().disableLeaderboards = disabled; }

void LeaderboardAchievementManager::OnCreate() {
    // A component created later does not replace the one already registered.
    if (!State().instance) State().instance = this;
    // A quiet attempt, unlike the interactive one in SignIn.
    if (!DisableLeaderboards()) GamesService::Authenticate(/*interactive=*/false, LogSignIn);
}

// Does not look at DisableLeaderboards itself; ShowLeaderboards does so before it gets here.
void LeaderboardAchievementManager::SignIn() const {
    if (!GamesService::IsSignedIn()) GamesService::Authenticate(/*interactive=*/true, LogSignIn);
}

void LeaderboardAchievementManager::ShowLeaderboards() const {
    if (DisableLeaderboards()) return;
    if (GamesService::IsSignedIn()) return GamesService::ShowLeaderboard();
    Log::Info("[LeaderboardManager] Can't show leaderboards, local user not authenticated");
    // This only starts the sign-in; the leaderboard opens on a later call, once the player is
    // signed in.
    SignIn();
}

void LeaderboardAchievementManager::ReportLeaderboardScore(int score) const {
    if (DisableLeaderboards()) return;
    const std::string& leaderboardId = Settings::Current().keys.leaderboard;
    if (!GamesService::IsSignedIn()) {
        Log::Info("[LeaderboardManager] Can't send score, local user not authenticated");
    } else if (leaderboardId.empty()) {
        Log::Info("[LeaderboardManager] Android Leaderboard ID is Null or Empty");
    } else {
        GamesService::ReportScore(score, leaderboardId, [](bool succeeded) {
            Log::Info("[LeaderboardManager] {}", succeeded ? "Successfully sent score" : "Failed to sent score");
        });
    }
}
