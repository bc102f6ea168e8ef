#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Sign-in and leaderboards. On the desktop there is one local player, whose best score is kept on the device.
// Answers come in a later frame.
namespace GamesService {

using Answer = std::function<void(bool succeeded)>;

void Authenticate(bool interactive, Answer answer);
bool IsSignedIn();
void ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer);
void ShowLeaderboard();

}  // namespace GamesService
