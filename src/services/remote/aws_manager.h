#pragma once

#include <functional>
#include <string>

#include "core/manager.h"
#include "core/util/async_result.h"
#include "services/remote/control_group.h"
#include "services/remote/level_table.h"

class WebRequest;

// Downloads the difficulty of single levels for the player's test group, at start-up and again after their first
// purchase. Without an answer the levels keep their authored multipliers.
class AwsManager final : public ManagerBase<AwsManager> {
public:
    using DownloadCallback = std::function<void(const WebRequest&, AsyncResult<bool>)>;

    void Initialise() override;

    static std::optional<LevelOverride> CheckForLevelOverride(int levelIndex);
    static std::string LevelDataFilename();

    void RedownloadAllData(int delayForFrames);
    // The callback gets the finished request, and completes the result.
    AsyncResult<bool> DownloadData(DownloadCallback callback, std::string_view folderName, std::string_view fileName,
                                   ControlGroup abControlGroup);

private:
    Routine InitialiseRoutine();
    Routine DownloadLevelData(int delayForFrames);
    static Routine GetRequest(std::string path, DownloadCallback callback, AsyncResult<bool> result);

    static void ProcessLevelData(const WebRequest& request, AsyncResult<bool> asyncResult);
    static bool IsDataValid(const WebRequest& request, std::string_view logNameForData);
    static std::string GetUTCTime();

    RoutineHandle starting;
};
