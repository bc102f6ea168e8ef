#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "platform/web/web_request.h"

class Component;

namespace Tolvane {

// Fetches one sheet of an online spreadsheet as tab-separated text, from the server of the settings.
class GoogleSpreadsheetStream {
public:
    enum class FetchStatus { Running, Failed, Success };
    using ResultCallback = std::function<void(const GoogleSpreadsheetStream&, FetchStatus)>;

    // The owner polls the stream until it ends. An empty sheet id means the document's first sheet.
    static std::shared_ptr<GoogleSpreadsheetStream> FetchSpreadsheet(std::string spreadsheetDocId, Ref<Component> owner,
                                                                     ResultCallback onFetchEnded,
                                                                     std::string sheetId = {});
    // A cell as its author meant it: unquoted, with "<br>" for a new line and "<c>" for a comma.
    static std::string DecodeHTMLChars(std::string_view value);

    GoogleSpreadsheetStream(std::string spreadsheetDocId, std::string sheetId, ResultCallback onFetchResolved);

    void UpdateFetchRequest();

    FetchStatus Status() const { return status; }
    const std::string& DocumentID() const { return documentId; }
    const std::string& SheetID() const { return sheet; }
    const std::string& DocumentContents() const { return contents; }
    const std::string& FullURL() const { return request.Url(); }

private:
    std::string documentId;
    std::string sheet;
    ResultCallback onEnded;
    WebRequest request;
    FetchStatus status = FetchStatus::Running;
    std::string contents;
};

}  // namespace Tolvane
