/*
 * Runs the main menu's entry, its clocks and its navigation. The centre is WhenEnabled, which runs
 * on the first frame, ahead of later enablings of the panel and when the app regains focus with
 * the menu open, so whatever it calls has to bear being repeated. It saves, refreshes the widgets
 * and then either starts the chest guidance or shows the waiting prompts. Between entries, OnFrame
 * keeps the idle chest, the spin wheel and the offers up to date.
 */
#include "screens/menu/ui_main_menu_screen.h"

#include "army/catalogue/animals_container.h"
#include "army/levels/challenges_container.h"
#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/save/save_manager.h"
#include "core/time_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/bars/ui_nav.h"
#include "screens/collection/ui_new_animal_unlock.h"
#include "screens/diorama/menu_diorama.h"
#include "services/adverts/ad_manager.h"
#include "services/device/leaderboard_achievement_manager.h"
#include "services/device/local_notification_manager.h"
#include "services/device/notifier.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_manager.h"

namespace {

// Players' answers are stored under these names, so a renamed key reads as if the question had not
// been asked.
constexpr std::string_view askedForNotificationsKey = "Has_Been_Asked_For_Local_Notifs";
constexpr std::string_view whatsNewVersionKey = "WhatsNew_SeenVersion";
constexpr std::string_view whatsNewAppVersionKey = "WhatsNew_SeenAppVersion";
constexpr std::string_view declinedVersionKey = "LastSeenVersionPopup";

int LevelIndex() { return MasterManager::LevelManager().CurrentCampaignLevelIndex(); }

void RecordWhatsNewAsSeen() {
    const int version = RemoteSettingsManager::GetInt("WhatsNewVersion");
    // Saves only when one of the two versions has changed, which spares a write on most entries.
    // With nothing stored the first read gives -1, so even version 0 counts as new on a first run.
    if (ExtendedPlayerPrefs::GetInt(whatsNewVersionKey, -1) == version &&
        ExtendedPlayerPrefs::GetString(whatsNewAppVersionKey) == Global::whatsNewAppVersion) {
        return;
    }
    ExtendedPlayerPrefs::SetInt(whatsNewVersionKey, version);
    ExtendedPlayerPrefs::SetString(whatsNewAppVersionKey, Global::whatsNewAppVersion);
    ExtendedPlayerPrefs::Save();
}

void AnnounceFullIdleChest() {
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::IdleRewards,
                                      .buttonTexts = {LocIDs::Collect},
                                      .buttonCallbacks = {[] { PanelManager::EnablePanel(PanelID::IdleRewards); }}},
                                     false);
}

void AnnounceNewUnit() {
    const int id = MasterManager::RewardsManager().ShowAnimalUnlock();
    // An ID of -1 skips the catalogue altogether. Either way to a null unit leaves the panel
    // closed.
    const UnitData* unit = id == -1 ? nullptr : MasterManager::AnimalsContainer().GetAnimalUnit(id);
    if (!unit) return;
    PanelManager::EnablePanel(PanelID::NewAnimalUnlock);
    MasterManager::UIManager().newAnimalUnlock->Initialise(*unit);
}

void AskAboutNotifications() {
    // An exact match, so a player who first comes to the menu past this level is not asked. The
    // stored 1 stops the question from returning while the level stays the same.
    if (LevelIndex() != LocalNotificationManager::levelToAsk) return;
    if (ExtendedPlayerPrefs::GetInt(askedForNotificationsKey) == 1) return;
    LocalNotificationManager::ShowLocalNotificationsPopup();
    ExtendedPlayerPrefs::SetInt(askedForNotificationsKey, 1);
}

void AnnounceNewChallenge() {
    const Ref<ChallengeInfo> challenge = MasterManager::ChallengesContainer().GetNewlyUnlockedChallenge();
    if (!challenge) return;
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::NewChallenge,
                                      .titleLocID = challenge->newChallengeDescription,
                                      .bodyLocID = challenge->newChallengeDescription,
                                      .popupImage = challenge->challengePicture});
}

void OfferDailyReward() {
    // Showing the popup collects nothing. The rewards are taken by its button.
    if (!MasterManager::RewardsManager().TimeToGetPremiumRewards()) return;
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::VIPRewards,
                                      .buttonTexts = {LocIDs::Claim},
                                      .buttonCallbacks = {[] { MasterManager::RewardsManager().CollectVIPRewards(); }}},
                                     false);
}

}  // namespace

void UI_MainMenuScreen::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::MainMenu, this, [this] { WhenEnabled(); });
    PanelManager::SubscribeOnDisable(PanelID::MainMenu, this, WhenDisabled);
    // The subscriptions serve later changes of the panel, so the first entry is made by hand.
    WhenEnabled();
    leaderboardButton->SetActive(!LeaderboardAchievementManager::DisableLeaderboards());
}

void UI_MainMenuScreen::OnAppFocus(bool focused) {
    // An entry presses the Home icon and starts the navigation history afresh, which must not
    // happen when the player comes back to some other screen.
    if (focused && PanelManager::IsPanelEnabled(PanelID::MainMenu)) WhenEnabled();
}

void UI_MainMenuScreen::WhenEnabled() {
    MasterManager::SaveManager().SaveToPlayerPrefs();
    MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Home, false);
    PanelManager::CreateNavHistoryFromPanel(PanelID::MainMenu);

    const bool teachesChests = ChestGuidanceIsDue();
    // Has to come before RefreshWidgets, which copies the remaining time into the chest. The other
    // way round, the chest would still be counting under the guidance, and a tap would offer to
    // skip the wait instead of opening it.
    if (teachesChests) MasterManager::RewardsManager().SkipChestTimer(ChestTypes::BasicChest);
    RefreshWidgets();
    CheckIAPPopups();
    // One or the other: the guidance shuts off most of the menu, so the prompts wait for a later
    // entry.
    teachesChests ? StartChestGuidance() : ShowPrompts();
}

void UI_MainMenuScreen::WhenDisabled() { MenuDiorama::DisableAudio(); }

void UI_MainMenuScreen::RefreshWidgets() {
    RewardsManager& rewards = MasterManager::RewardsManager();
    levelText->SetSubstituteValues(LevelIndex() + 1);
    RefreshOfferButtons();
    Notifier::UpdateNotifiers();
    UpdateChestUI();
    // Brought up to date first, as UpdateIdle then reads the progress and the capacity from it.
    rewards.UpdateIdleChest();
    UpdateIdle();
    SetSpinWheelActive(rewards.CanSpinWheel());
}

void UI_MainMenuScreen::ShowPrompts() {
    // Done ahead of the early return below, so that a full idle chest does not hold it back.
    RecordWhatsNewAsSeen();
    // The rest can wait until the player has emptied it.
    if (MasterManager::RewardsManager().IdleChestAtCapacity()) return AnnounceFullIdleChest();

    AnnounceSale();
    AnnounceNewUnit();
    AskAboutNotifications();
    if (!AdManager::HasSeenRateMe() && LevelIndex() == AdManager::rateMeLevel) AdManager::ShowRateMe();
    AnnounceNewChallenge();
    OfferDailyReward();
    MasterManager::RewardsManager().ShowOfferwallCreditsPopup();
}

void UI_MainMenuScreen::OnFrame() {
    TickIdleChest();
    TickSpinWheel();
    TickOffers();
}

void UI_MainMenuScreen::TickIdleChest() {
    const int minute = TimeManager::Now().Minute();
    // The exchange stores the new minute and hands back the old one, so the manager is called once
    // as 14:05 turns to 14:06 and not on the frames between. As previousMinute starts at 0, the
    // first frame calls it too, unless the minute is 0.
    if (std::exchange(previousMinute, minute) != minute) MasterManager::RewardsManager().UpdateIdleChest();
    // Once the chest is full this stays false and the gauge rests, until UpdateIdle is called from
    // elsewhere, as RefreshWidgets does on entry.
    if (idleTiming) UpdateIdle();
}

void UI_MainMenuScreen::UpdateIdle() {
    const RewardsManager& rewards = MasterManager::RewardsManager();
    idleTiming = !rewards.IdleChestAtCapacity();
    idleFilling->SetActive(idleTiming);
    idleFull->SetActive(!idleTiming);
    idleSlider->SetValue(rewards.IdleProgress());
}

void UI_MainMenuScreen::ToggleIdleAnimator() const { idleAnimator->Play("CoinIn"); }

void UI_MainMenuScreen::TickSpinWheel() const {
    RewardsManager& rewards = MasterManager::RewardsManager();
    if (!rewards.CanSpinWheel()) {
        const int seconds = rewards.GetTimeRemainingSpinWheel();
        // The wait is over. The count is set back before CanSpinWheel is asked again below, so the
        // answer can change within this same frame.
        if (seconds <= 0) rewards.SetSpinsWheelSpins(0);
        spinTimeText->SetText(Global::TimeFormattedString(static_cast<float>(seconds)));
    }
    // The wheel opens over the menu, so its last spin can be used without the menu being entered again.
    SetSpinWheelActive(rewards.CanSpinWheel());
}

void UI_MainMenuScreen::SetSpinWheelActive(bool active) const {
    SpinWheelActive->SetActive(active);
    SpinWheelInactive->SetActive(!active);
}

void UI_MainMenuScreen::GoToBattleground() { PanelManager::SwitchToScreen(PanelID::MainMenu, PanelID::StageSelect); }

void UI_MainMenuScreen::GoToStore() {
    PanelManager::SwitchToScreen(PanelID::MainMenu, PanelID::Store);
    MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Store, false);
}

void UI_MainMenuScreen::OpenLeaderboards() { LeaderboardAchievementManager::Instance()->ShowLeaderboards(); }

// Works from the top down. An open dialog handles the press itself, the guidance or a panel on its
// way out swallows it, an active popup is closed, and only a bare menu asks about quitting.
void UI_MainMenuScreen::AndroidBackButton() const {
    // These stay out of the history, which the menu beneath them starts afresh whenever the game regains focus.
    for (const PanelID dialog : {PanelID::Settings, PanelID::IdleRewards}) {
        if (PanelManager::IsPanelEnabled(dialog)) return PanelManager::GetPanel(dialog)->onAndroidBackButton();
    }
    // Without this, a press while one of these panels is still closing would bring up the question
    // about quitting over it.
    const bool isBusy = ftuePanel->IsActive() || PanelManager::IsPanelDisabling(PanelID::IdleRewards) ||
                        PanelManager::IsPanelEnabled(PanelID::NewAnimalUnlock) ||
                        PanelManager::IsPanelDisabling(PanelID::NewAnimalUnlock);
    if (isBusy) return;
    if (PopupManager::PopupActive()) return PopupManager::CloseActivePopup();

    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo,
                                      .titleLocID = LocIDs::Quit,
                                      .bodyLocID = LocIDs::Exit_The_Game,
                                      .buttonTexts = {LocIDs::Confirm_Yes, LocIDs::Confirm_No},
                                      .buttonCallbacks = {[] { MasterManager::Quit(); }, nullptr}});
    PanelManager::CreateNavHistoryFromPanel(PanelID::MainMenu);
}

void UI_MainMenuScreen::OpenNewVersionPopup() {
    // Only a refusal is stored, and Yes leaves the key alone. The version is read when the button
    // is pressed, not when the popup is built.
    const auto decline = [] {
        ExtendedPlayerPrefs::SetString(declinedVersionKey, RemoteSettingsManager::GetString("LatestGameVersion"));
    };
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::NewVersion,
                                      .buttonTexts = {LocIDs::Confirm_Yes, LocIDs::No_Thanks},
                                      .buttonCallbacks = {AdManager::OpenStorePage, decline}});
}

Routine UI_MainMenuScreen::OpenAdWarningAfterDelay() {
    // Suspends this routine alone, so frames go on being drawn during the second's wait.
    co_await Seconds(1.0f);
    AdManager::ShowAdWarning();
}
