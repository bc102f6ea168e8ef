/*
 * Runs the settings dialog: its toggles, language, links and purchase restoring. The switches
 * themselves live in MasterManager, so each toggle changes the value there and then calls
 * UpdateInfo to read all of them back into the check marks. Opening the panel silences the menu
 * diorama, and closing it lets the diorama decide again.
 */
#include "screens/settings/ui_settings.h"

#include "core/current_bundle_version.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/store_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "platform/phone/links.h"
#include "platform/settings.h"
#include "screens/diorama/menu_diorama.h"
#include "services/remote/ab_testing_manager.h"
#include "ui/localisation/loc_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr double secondsBetweenReports = 600.0;
constexpr std::string_view supportPath = "/hc/en-gb";
constexpr std::string_view menuMusic = "MUSIC_MainMenu";

// Wraps from the last language to the first: with 10 languages, number 9 gives (9 + 1) % 10 = 0.
// This relies on the languages being numbered from 0 without gaps.
LocLanguages Following(LocLanguages language) {
    return static_cast<LocLanguages>((ToInt(language) + 1) % EnumCount<LocLanguages>());
}

}  // namespace

void UI_Settings::Check::Show(bool isOn) const {
    on->SetActive(isOn);
    off->SetActive(!isOn);
}

void UI_Settings::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::Settings, this, [this] { WhenEnabled(); });
    PanelManager::SubscribeOnDisable(PanelID::Settings, this, WhenDisabled);
    // The subscriptions only answer later openings, so the first one is handled directly.
    WhenEnabled();
}

void UI_Settings::WhenEnabled() const {
    MenuDiorama::DisableAudio();
    UpdateInfo();
}

void UI_Settings::WhenDisabled() { MenuDiorama::CheckAudio(); }

// Writes to the three checks and the version label without testing them, so the layout has to bind
// them all before this runs.
void UI_Settings::UpdateInfo() const {
    soundCheck.Show(MasterManager::CanPlayAudio());
    musicCheck.Show(MasterManager::CanPlayMusic());
    hapticsCheck.Show(MasterManager::CanPlayHaptics());
    versionText->SetText(fmt::format("v{} ({})({})", CurrentBundleVersion::Version, CurrentBundleVersion::BuildDate,
                                     ABTestingManager::CurrentInterstitialControlGroup()));
}

void UI_Settings::ToggleSFX() const {
    MasterManager::ToggleSound();
    UpdateInfo();
}

void UI_Settings::ToggleMusic() const {
    MasterManager::ToggleMusic();
    UpdateInfo();
    // It runs on unheard, so that there is something to hear when it is switched back on.
    if (!MasterManager::CanPlayMusic() && !Audio::IsPlaying(menuMusic)) Audio::Play(menuMusic);
}

void UI_Settings::ToggleHaptics() const {
    MasterManager::ToggleHaptics();
    UpdateInfo();
}

void UI_Settings::ChangeLanguage() {
    LocManager& texts = *LocManager::Instance();
    // Were Arabic number 4, a player on 3 would go straight to 5. The second step wraps as well,
    // should Arabic be the last.
    LocLanguages next = Following(texts.CurrentLanguage());
    // Choosing it would give English, and the languages between the two could never be reached.
    if (next == LocLanguages::Arabic) next = Following(next);
    texts.SetLanguage(next);
    texts.SaveLanguageSelection();
    Log::Info("Changed language to: {}", next);
}

void UI_Settings::OpenCredits() {
    PopupManager::ShowOrEnqueuePopup(
        {.popupID = PopupIDs::Credits, .titleLocID = LocIDs::Credits, .bodyLocID = LocIDs::Credits});
}

void UI_Settings::OpenSupport() { Links::Open(fmt::format("{}{}", Settings::Current().servers.support, supportPath)); }

void UI_Settings::RestorePurchases() {
    // The store may answer after the dialog is gone, so the callback holds a Ref and tests it
    // before use.
    StoreManager::Instance().RestorePurchases([screen = Ref(this)] {
        if (screen) screen->UpdateInfo();
    });
}

Routine UI_Settings::PostRestorePurchases() {
    MasterManager::RewardsManager().TryEnableOpeningPackPanel();
    // Both waits are needed. Waiting only for the packs to be gone would succeed at once if their
    // panel had not opened yet, and the unlock panel would come too early.
    co_await Until(PacksActive);
    co_await Until(PacksInactive);
    PanelManager::EnablePanel(PanelID::Unlock);
}

bool UI_Settings::PacksActive() { return PanelManager::IsPanelEnabled(PanelID::TotalPacks); }

bool UI_Settings::IsSendCooldownOver() {
    // The saved time is read until one is found and then kept in the member. A missing or
    // unreadable entry counts as no earlier report, so sending is allowed.
    if (!timeOfLastMissingAnimalsMessage) {
        const auto ticks = ParseInt64(ExtendedPlayerPrefs::GetString(Global::TimeOfLastBugReportPrefKey));
        if (!ticks) return true;
        timeOfLastMissingAnimalsMessage = DateTime::FromTicks(*ticks);
    }
    // After a report at 12:00:00 the answer is no up to and including 12:10:00, since the
    // comparison is strict.
    return Time::UtcNow() > timeOfLastMissingAnimalsMessage->AddSeconds(secondsBetweenReports);
}
