/*
 * Keeps a leaderboard for one player on this device, with the sign-in flag in the world and the
 * best score in a file of the home folder. Authenticate and ReportScore give their answers through
 * posted calls, while ShowLeaderboard reads the file anew. Reporting a score does not depend on
 * being signed in.
 */
#include "platform/phone/games_service.h"

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/home.h"
#include "platform/journal.h"
#include "platform/settings.h"
#include "platform/system_sheet.h"

namespace {

struct LocalPlayer {
    bool signedIn = false;
};

std::filesystem::path ScoreFile() { return Home::File("best-score"); }

// A missing file, or one without a number in it, counts as a best score of 0.
std::int64_t BestScore() { return ParseInt64(ReadFile(ScoreFile()).value_or("")).value_or(0); }

}  // namespace

void GamesService::Authenticate(bool interactive, Answer answer) {
    Journal::Record("leaderboard", "signIn", {{"interactive", interactive}});
    World::Current().Post([answer = std::move(answer)] {
        // Set inside the posted call, so IsSignedIn keeps its old result until just before the
        // handler hears the new one.
        World::Get<LocalPlayer>().signedIn = !Settings::Current().simulate.signInFails;
        answer(IsSignedIn());
    });
}

bool GamesService::IsSignedIn() { return World::Get<LocalPlayer>().signedIn; }

void GamesService::ReportScore(std::int64_t score, const std::string& leaderboardId, Answer answer) {
    Journal::Record("leaderboard", "reportScore", {{"leaderboard", leaderboardId}, {"score", score}});
    // A score that does not beat the best counts as kept without being written. With a best of
    // 500, 300 answers true and leaves the file alone, while 700 replaces it and the answer is
    // WriteFile's result. The write happens before the post, so a leaderboard shown straight away
    // has the new score.
    const bool kept = score <= BestScore() || WriteFile(ScoreFile(), std::to_string(score));
    World::Current().Post([answer = std::move(answer), kept] { answer(kept); });
}

void GamesService::ShowLeaderboard() {
    Journal::Record("leaderboard", "show");
    SystemSheet::Show({
        .name = "Leaderboard",
        .notice = "Scores stay on this device",
        .icon = "trophy",
        .title = "Leaderboard",
        .text = fmt::format("Your best score: {}", BestScore()),
        .choices = {{"Close", "Close"}},
    });
}
