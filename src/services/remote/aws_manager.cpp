/*
 * Downloads a table of level overrides and keeps it in the world, where CheckForLevelOverride
 * looks levels up. DownloadLevelData picks the file and the group, DownloadData builds the path,
 * GetRequest waits for the reply, and ProcessLevelData stores the table and completes the result
 * that DownloadLevelData is waiting for. The file and group depend on what ABTestingManager says
 * at that moment, so a change there takes effect with the next download. A failed download leaves
 * the current table in use.
 */
#include "services/remote/aws_manager.h"

#include "core/current_bundle_version.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/web/web_request.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/ab_testing_manager.h"

namespace {

constexpr std::string_view levelDataDirectory = "levelData";
constexpr std::string_view purchaserString = "purchaser";

struct DownloadedLevels {
    LevelTable levelOverrides;
};

// Keeps what follows the last slash and cuts off the query: "a/b/levels.csv?v=5" gives
// "levels.csv".
std::string FileNameIn(const std::string& url) { return Split(Split(url, '/').back(), '?').front(); }

}  // namespace

void AwsManager::Initialise() {
    SetInstance();
    // Repeated calls do not download again; RedownloadAllData is there for that.
    if (!HasInitialised() && !starting) starting = StartRoutine(InitialiseRoutine());
}

std::optional<LevelOverride> AwsManager::CheckForLevelOverride(int levelIndex) {
    const LevelTable& table = World::Get<DownloadedLevels>().levelOverrides;
    const auto found = table.find(levelIndex);
    // The override is returned as a copy, so it stays whole when a later download replaces the
    // table.
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::string AwsManager::LevelDataFilename() {
    std::string name = fmt::format("levelData_{}", CurrentBundleVersion::Version);
    // Both conditions must hold. For a version V the name is then levelData_V_purchaser.csv, and
    // otherwise levelData_V.csv.
    if (ABTestingManager::UsePurchaserLevelDataCSV() && Global::HasPurchasedAnything()) {
        name += fmt::format("_{}", purchaserString);
    }
    return name + ".csv";
}

// Nothing here checks for a download already under way. If two overlap, the reply that is
// processed last decides the table.
void AwsManager::RedownloadAllData(int delayForFrames) { StartRoutine(DownloadLevelData(delayForFrames)); }

AsyncResult<bool> AwsManager::DownloadData(DownloadCallback callback, std::string_view folderName,
                                           std::string_view fileName, ControlGroup abControlGroup) {
    // For the Live release, the folder levelData and group A, the part after the first folder is
    // live/levelData/abTestingGroups/A/ and then the file name.
    const std::string path = fmt::format("marrowfieldClash/{}/{}/abTestingGroups/{}/{}",
                                         ToLowerAscii(EnumName(ABTestingManager::CurrentReleaseType())), folderName,
                                         abControlGroup, fileName);
    Log::Info("Fetching level data from: {}", JoinUrl(Settings::Current().servers.levelData, path));

    AsyncResult<bool> result;
    StartRoutine(GetRequest(path, std::move(callback), result));
    return result;
}

Routine AwsManager::InitialiseRoutine() {
    co_await DownloadLevelData(0);
    // Reached after a failed download too, because a failure also completes the result. Being
    // initialised therefore does not mean that a table has arrived.
    SetInitialised();
}

Routine AwsManager::DownloadLevelData(int delayForFrames) {
    for (int frame = 0; frame < delayForFrames; ++frame) co_await NextFrame();
    // The file name and group are worked out after the delay, so a purchase or a change of group
    // during those frames still counts.
    const auto result = DownloadData(ProcessLevelData, levelDataDirectory, LevelDataFilename(),
                                     ABTestingManager::CurrentGemReductionControlGroup());
    co_await result;
}

// The time in the query and the two headers keep every cache on the way from answering with an old table.
Routine AwsManager::GetRequest(std::string path, DownloadCallback callback, AsyncResult<bool> result) {
    WebRequest request("servers.levelData", Settings::Current().servers.levelData, path + "?v=" + GetUTCTime(),
                       {"Cache-Control: max-age=0, no-cache, no-store", "Pragma: no-cache"});
    while (!request.IsDone()) co_await NextFrame();
    // The callback has to complete the result on every path, failures included. Otherwise
    // DownloadLevelData, and the initialisation that waits for it, would never go on.
    callback(request, result);
}

void AwsManager::ProcessLevelData(const WebRequest& request, AsyncResult<bool> asyncResult) {
    const auto fail = [&asyncResult] {
        // A failure withdraws the file name given to analytics but does not touch the table.
        AnalyticsManager::SetLevelDataCSV("");
        asyncResult.Complete(false);
    };
    if (!IsDataValid(request, "Level Data CSV")) return fail();

    LevelTable& table = World::Get<DownloadedLevels>().levelOverrides;
    // An empty reply counts as a success that means no overrides. It is tested before parsing, so
    // that it is not taken for a table without its Level ID column.
    if (request.Text().empty()) {
        table.clear();
    } else if (const auto downloaded = ParseLevelTable(request.Text())) {
        // The table is replaced whole, not merged, so a level missing from the new one loses its
        // override.
        table = *downloaded;
        AnalyticsManager::SetLevelDataCSV(FileNameIn(request.Url()));
        Log::Info("[AWS Manager] Successfully downloaded levelData.csv:\n{}", Trim(request.Text()));
    } else {
        Log::Info("Failed to download Level Data CSV with error: the answer has no Level ID column");
        return fail();
    }
    asyncResult.Complete(true);
}

bool AwsManager::IsDataValid(const WebRequest& request, std::string_view logNameForData) {
    if (!request.Failed()) return true;
    Log::Info("Failed to download {} with error {}: {}", logNameForData, request.Error(), request.Text());
    return false;
}

// Whole seconds, so two requests within the same second carry the same query.
std::string AwsManager::GetUTCTime() { return std::to_string(Time::UtcNow().UnixSeconds()); }
