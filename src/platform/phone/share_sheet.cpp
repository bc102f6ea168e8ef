#include "platform/phone/share_sheet.h"

#include "platform/journal.h"
#include "platform/system_sheet.h"

void ShareSheet::Share(const std::string& body, const std::filesystem::path& file, const std::string& mimeType) {
    Journal::Record("share", "open", {{"body", body}, {"file", file.string()}, {"mimeType", mimeType}});
    SystemSheet::Show({
        .name = "ShareSheet",
        .notice = "Nothing is sent anywhere",
        .icon = "share",
        .title = "Picture saved",
        .text = file.string(),
        .choices = {{"Close", "Close"}},
    });
}
