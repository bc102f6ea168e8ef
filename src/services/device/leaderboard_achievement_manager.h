#pragma once

#include "engine/scene/component.h"

// Puts the player's furthest level on the platform's leaderboard. The game never waits for it: whatever fails is logged
// and dropped.
class LeaderboardAchievementManager final : public Component {
public:
    static Ref<LeaderboardAchievementManager> Instance();
    // While it is off, the menu hides its button.
    static bool DisableLeaderboards();
    static void SetDisableLeaderboards(bool disabled);

    void ShowLeaderboards() const;
    void ReportLeaderboardScore(int score) const;
    void SignIn() const;

private:
    void OnCreate() override;
};
