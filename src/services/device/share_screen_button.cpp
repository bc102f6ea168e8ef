/*
 * Builds the message, has ShareScreenSet take a picture, saves it as a PNG and hands both to the
 * share sheet. PermissionCallback does not build the message again, so it relies on
 * ShareScreenshot having run first. If the picture cannot be taken or written, the attempt is
 * logged and ends before the sheet opens.
 */
#include "services/device/share_screen_button.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/analytics/reporting.h"
#include "platform/app_info.h"
#include "platform/home.h"
#include "platform/phone/share_sheet.h"
#include "platform/settings.h"
#include "services/device/share_screen_set.h"

void ShareScreenButton::ShareScreenshot() {
    text = ReplaceAll(screenshotText, "{0}", "0");
    const std::string& storePage = Settings::Current().servers.storePage;
    if (!storePage.empty()) text += fmt::format(" {}?id={}", storePage, AppInfo::identifier);
    WriteAndShare();
}

void ShareScreenButton::PermissionCallback(std::string_view permissionWasGranted) const {
    Log::Info("Callback.permissionWasGranted = {}", permissionWasGranted);
    if (permissionWasGranted == "true") {
        WriteAndShare();
    } else {
        EngineAnalytics::CustomEvent("ShareButton_Pressed_Permission_Fail");
    }
}

void ShareScreenButton::WriteAndShare() const {
    const std::filesystem::path file = Home::File("screenshot.png");
    std::error_code ignored;
    // The old picture goes before the new one is taken. With the error code, a failed removal does
    // not throw and the attempt goes on.
    std::filesystem::remove(file, ignored);
    if (!ShareScreenSet::Inst()) {
        Log::Error("[ShareScreenButton] There is no camera to take the picture with");
        return;
    }
    if (!ShareScreenSet::Inst()->TakeScreenShot().SavePng(file)) {
        Log::Error("[ShareScreenButton] Could not write {}", file.string());
        return;
    }
    ShareSheet::Share(text, file, "image/png");
    EngineAnalytics::CustomEvent("ShareButton_Pressed_Success");
}
