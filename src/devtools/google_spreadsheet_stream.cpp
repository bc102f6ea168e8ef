/*
 * Downloads a spreadsheet as tab-separated text without blocking the game. FetchSpreadsheet
 * creates the stream and starts a routine on the owner, which calls UpdateFetchRequest once a
 * frame until the status leaves Running. The callback then gets the stream and its final status.
 */
#include "devtools/google_spreadsheet_stream.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "platform/settings.h"

namespace Tolvane {
namespace {

std::string ExportPath(std::string_view document, std::string_view sheet) {
    // Sheet "7" ends the path with "format=tsv&gid=7"; an empty sheet leaves the gid part out.
    return fmt::format("/spreadsheets/d/{}/export?format=tsv{}{}", document, sheet.empty() ? "" : "&gid=", sheet);
}

// Takes the pointer by value so that the suspended routine shares ownership. The stream then
// survives even if the caller drops the returned pointer.
Routine Poll(std::shared_ptr<GoogleSpreadsheetStream> stream) {
    while (stream->Status() == GoogleSpreadsheetStream::FetchStatus::Running) {
        stream->UpdateFetchRequest();
        co_await NextFrame();
    }
}

}  // namespace

std::shared_ptr<GoogleSpreadsheetStream> GoogleSpreadsheetStream::FetchSpreadsheet(std::string spreadsheetDocId,
                                                                                   Ref<Component> owner,
                                                                                   ResultCallback onFetchEnded,
                                                                                   std::string sheetId) {
    if (!owner) {
        throw std::invalid_argument(
            "FetchSpreadsheet Invoked. However, you CANNOT have the owningScript be NULL. This is a critical item");
    }
    auto stream = std::make_shared<GoogleSpreadsheetStream>(std::move(spreadsheetDocId), std::move(sheetId),
                                                            std::move(onFetchEnded));
    owner->StartRoutine(Poll(stream));
    return stream;
}

std::string GoogleSpreadsheetStream::DecodeHTMLChars(std::string_view value) {
    while (value.starts_with('"')) value.remove_prefix(1);
    while (value.ends_with('"')) value.remove_suffix(1);
    return ReplaceAll(ReplaceAll(ReplaceAll(value, "\\", ""), "<br>", "\n"), "<c>", ",");
}

// The request is built from the members, since the parameters have been moved from by then. This
// relies on documentId and sheet being declared before request.
GoogleSpreadsheetStream::GoogleSpreadsheetStream(std::string spreadsheetDocId, std::string sheetId,
                                                 ResultCallback onFetchResolved)
    : documentId(std::move(spreadsheetDocId)),
      sheet(std::move(sheetId)),
      onEnded(std::move(onFetchResolved)),
      request("servers.spreadsheets", Settings::Current().servers.spreadsheets, ExportPath(documentId, sheet)) {}

void GoogleSpreadsheetStream::UpdateFetchRequest() {
    // Once the status has changed this returns early, so the callback runs at most once.
    if (status != FetchStatus::Running || !request.IsDone()) return;
    if (request.Failed()) {
        Log::Error("Failed to communicate with \"{}\"... Error returned as {}", FullURL(), request.Error());
        status = FetchStatus::Failed;
    } else {
        contents = request.Text();
        status = FetchStatus::Success;
    }
    // Runs last, so the callback already sees the final status and, on success, the contents.
    if (onEnded) onEnded(*this, status);
}

}  // namespace Tolvane
