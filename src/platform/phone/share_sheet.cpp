/*
 * Journals the request, then shows a sheet with the words, the file's path and, if it loads, the
 * picture.
 */
#include "platform/phone/share_sheet.h"

#include "engine/render/texture.h"
#include "platform/journal.h"
#include "platform/system_sheet.h"

void ShareSheet::Share(const std::string& body, const std::filesystem::path& file, const std::string& mimeType) {
    Journal::Record("share", "open", {{"body", body}, {"file", file.string()}, {"mimeType", mimeType}});
    // What a phone's sheet would show: the picture, and the words that go with it.
    Sprite preview;
    // A file that yields no picture leaves the preview empty, and the sheet still opens.
    if (Picture picture = Picture::LoadPng(file); picture.size.x > 0) {
        // Copied first, because the next line moves the picture away within the same call.
        const Vec2i size = picture.size;
        preview = std::make_shared<Texture>(size, [picture = std::move(picture)] { return picture; });
    }
    SystemSheet::Show({
        .name = "ShareSheet",
        .notice = "Nothing is sent anywhere",
        .icon = "share",
        .picture = preview,
        .title = "Picture saved",
        .text = fmt::format("{}\n{}", body, file.string()),
        .choices = {{"Close", "Close"}},
    });
}
