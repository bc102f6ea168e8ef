/*
 * Shows one of several prepared themes, chosen by the remote settings, with remote words and a
 * countdown to the end of the sale. The theme index doubles as the sign that the popup has been
 * shown: it is -1 until WhenEnabled and again after OnDisable.
 */
#include "economy/store/screens/ui_sale_popup.h"

#include "core/global.h"
#include "economy/store/screens/checkout.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/localisation/ui_loc_label_base.h"

namespace {

constexpr std::string_view sparkleSound = "UI_CardSparkle";

// Without a choice the theme keeps its own words.
void ShowChosenText(UILocLabelBase& label, std::string_view key) {
    if (const int id = RemoteSettingsManager::GetInt(key); id != 0) label.SetCSVLineNo(id);
}

}  // namespace

void UI_SalePopup::WhenEnabled() {
    // With three themes a setting of 7 gives 2, and one of -1 gives 0.
    theme = Clamp(RemoteSettingsManager::GetInt("SalePopupAssetSet"), 0, Count(infoContainers) - 1);
    for (int i = 0; i < Count(infoContainers); ++i) infoContainers[i].rootContainer->SetActive(i == theme);

    const InfoContainer& shown = infoContainers.at(theme);
    ShowChosenText(*shown.titleText, "SalePopupTitleLocID");
    ShowChosenText(*shown.bodyText1, "SalePopupBody1LocID");
    ShowChosenText(*shown.bodyText2, "SalePopupBody2LocID");
    UpdateTimer();
    Audio::Play(sparkleSound);
}

void UI_SalePopup::UpdateTimer() const {
    // Frames that run before WhenEnabled find theme at -1 and stop here.
    if (!HasIndex(infoContainers, theme)) return;
    const float seconds =
        Checkout::SecondsBetween(Time::UtcNow(), RemoteSettingsManager::GetDateTime("SalePopupDateTimeEnd"));
    infoContainers[theme].timerText->SetNewLocID(timerLocID, {Global::LargeTimeFormattedString(seconds)});
}

void UI_SalePopup::OnDisable() {
    // The exchange makes a second disable, or one without a showing, leave the sound alone.
    if (std::exchange(theme, -1) >= 0) Audio::Stop(sparkleSound);
}
