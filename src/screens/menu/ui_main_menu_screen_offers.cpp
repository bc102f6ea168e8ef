/*
 * Decides which store offers the main menu shows, and when it opens a popup for one.
 * CheckIAPPopups refreshes the store's bundle, opens popups that are due and sets up the bundle
 * and premium buttons; TickOffers then keeps buttons and countdowns in step with purchases and the
 * clock. What the player has already been offered is kept in saved preferences, so that an offer
 * doesn't open itself again on a later visit. The Open methods queue their popups through the
 * popup manager.
 */
#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/save/save_manager.h"
#include "core/time_manager.h"
#include "economy/store/purchaser.h"
#include "economy/store/store_info.h"
#include "economy/store/store_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/menu/ui_main_menu_screen.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr std::string_view seenSaleKey = "Sale_SeenVersion";
constexpr std::string_view seenPremiumOfferKey = "HasSeenPremiumOffering";
constexpr std::string_view seenStarterOfferKey = "HasSeenFppOffering";
constexpr std::string_view starterPackBoughtKey = "Store_FPP_Bought";
constexpr int starterPack = 0;
constexpr int premiumPack = 1;
constexpr float premiumOfferDelay = 1.0f;
constexpr int clampAtHours = 3;

int LevelIndex() { return MasterManager::LevelManager().CurrentCampaignLevelIndex(); }
// Falls by one with each level won and can go to zero or below: with an end level of 10, level
// index 8 gives 2 and index 11 gives -1.
int PremiumBonusLevelsLeft() { return MasterManager::StoreInfo().GetPremiumPackBonusEndLevel() - LevelIndex(); }

// Drops the fraction towards zero, so 59.9 seconds gives 59, and half a second past the time gives
// 0.
float WholeSecondsUntil(DateTime time) {
    return static_cast<float>(std::trunc((time - TimeManager::UtcNow()).TotalSeconds()));
}

DateTime SaleEnd() { return RemoteSettingsManager::GetDateTime("SalePopupDateTimeEnd"); }
// The remote switch alone isn't enough: a sale whose end has passed counts as off even while the
// switch stays on.
bool SaleIsOn() { return RemoteSettingsManager::GetBool("SalePopupIsShown") && SaleEnd() > TimeManager::UtcNow(); }

// Checking for the higher of the two positions covers the lower one as well, so position must be
// starterPack or premiumPack. A pack without a preference key counts as not bought.
bool IsBought(int position) {
    const auto& packs = MasterManager::StoreInfo().GetPremiumPacks();
    if (!HasIndex(packs, premiumPack) || packs[position].playerPrefsID.empty()) return false;
    return ExtendedPlayerPrefs::GetInt(packs[position].playerPrefsID) > 0;
}

// True the first time that it is asked about a key.
bool IsFirstOffer(std::string_view key) {
    if (ExtendedPlayerPrefs::GetInt(key) != 0) return false;
    // Saved at once, so the answer stays false even if the game is closed straight afterwards.
    ExtendedPlayerPrefs::SetInt(key, 1);
    ExtendedPlayerPrefs::Save();
    return true;
}

void OpenOffer(PopupIDs id) { PopupManager::ShowOrEnqueuePopup({.popupID = id}, false); }

}  // namespace

void UI_MainMenuScreen::RefreshOfferButtons() const {
    // Reads its own purchase key rather than IsBought, so the button doesn't depend on the store's
    // pack list being filled.
    begginnerPack->SetActive(ExtendedPlayerPrefs::GetInt(starterPackBoughtKey) == 0);
    saleButton->SetActive(SaleIsOn());
}

void UI_MainMenuScreen::CheckIAPPopups() {
    StoreInfo& store = MasterManager::StoreInfo();
    // Must come before the checks below, which ask for the current bundle.
    store.RefreshFppBundle();
    const bool bundleIsNews = MasterManager::SaveManager().GetInt(SavedInts::HasSeenFppBundlePopup) <= 0;
    // A negative index means that no bundle is running. The popup also waits for the purchaser,
    // since a purchase can't be made before it is initialised.
    if (bundleIsNews && store.CurrentFppBundle() >= 0 && StoreManager::Instance().Purchaser().Initialised()) {
        OpenFppBundlePopup();
    }
    RefreshFppBundleButton();

    const bool premiumIsOnOffer = !IsBought(premiumPack) && LevelIndex() >= store.GetPremiumPackBonusStartLevel();
    const int levelsLeft = PremiumBonusLevelsLeft();
    // IsFirstOffer stands last in both conditions because asking it uses up the offer: placed
    // earlier, it would mark the offer as seen while another check still kept the popup shut. The
    // mark is set as the delay starts, not as the popup opens.
    if (premiumIsOnOffer && IsFirstOffer(seenPremiumOfferKey)) After(premiumOfferDelay, OpenPremiumPackPopup);
    // The starter pack is put forward once the premium bonus has run out, and not to an owner of
    // either pack.
    if (!IsBought(starterPack) && !IsBought(premiumPack) && levelsLeft <= 0 && IsFirstOffer(seenStarterOfferKey)) {
        OpenBeginnerPackPopup();
    }

    // With an end level of 10, index 8 leaves 2 and takes the plural text, index 9 leaves 1 and
    // takes the singular. At index 10 nothing is left and the next line hides the button, so the
    // text for 0 isn't seen.
    premiumPackTimer->SetNewLocID(levelsLeft < 2 ? LocIDs::Popup_LevelTimerOne : LocIDs::Popup_LevelTimer,
                                  {std::to_string(levelsLeft)});
    premiumPackBundle->SetActive(premiumIsOnOffer && levelsLeft > 0);
}

void UI_MainMenuScreen::AnnounceSale() {
    const int version = RemoteSettingsManager::GetInt("SalePopupVersion");
    // Keeps the highest version announced instead of a yes or no, so raising the remote version
    // from 2 to 3 announces a sale again. Nothing is recorded when the level or the sale check
    // fails, so the same version can still be announced later.
    if (ExtendedPlayerPrefs::GetInt(seenSaleKey) >= version || LevelIndex() < Global::SaleUnlockLevel || !SaleIsOn())
        return;
    ExtendedPlayerPrefs::SetInt(seenSaleKey, version);
    OpenSalePopup();
}

void UI_MainMenuScreen::TickOffers() {
    // Packs are bought in popups over the menu, and must not stay on offer behind them.
    RefreshOfferButtons();
    // The refresh above has just hidden the button if the sale is over, so the countdown isn't
    // written for a sale that has ended.
    if (saleButton->IsActive()) {
        saleButtonTimer->SetSubstituteValues(Global::LargeTimeFormattedString(WholeSecondsUntil(SaleEnd())));
    }

    // RefreshFppBundle reports whether the button needs redrawing; on other frames the timer alone
    // is updated.
    if (MasterManager::StoreInfo().RefreshFppBundle()) RefreshFppBundleButton();
    if (FppBundleButton->IsActive()) RefeshFppBundleTimer();

    if (!premiumPackBundle->IsActive()) return;
    if (IsBought(premiumPack)) return premiumPackBundle->SetActive(false);
    // It grows restless as its last level comes closer.
    premiumPackBounceTimer += Time::Delta();
    // The levels left serve as the seconds between bounces: 5 levels left bounce about every five
    // seconds, 1 left about every second.
    if (premiumPackBounceTimer > static_cast<float>(PremiumBonusLevelsLeft())) {
        premiumPackAnimator->SetTrigger("Bounce");
        premiumPackBounceTimer = 0.0f;
    }
}

void UI_MainMenuScreen::RefreshFppBundleButton() const {
    const FppBundle* bundle = MasterManager::StoreInfo().GetCurrentFppBundle();
    FppBundleButton->SetActive(bundle != nullptr);
    if (!bundle) return;
    FppBundleImage->sprite = bundle->menuIcon;
    RefeshFppBundleTimer();
}

void UI_MainMenuScreen::RefeshFppBundleTimer() const {
    const DateTime end = MasterManager::StoreInfo().FppBundleEndTime();
    // The earliest date stands for no end time; the label then keeps its text.
    if (end == DateTime::Earliest()) return;
    fppTimer->SetText(Global::LargeTimeFormattedStringClamped(WholeSecondsUntil(end), clampAtHours));
}

void UI_MainMenuScreen::BuildBundleButtonAhead() const {
    const StoreInfo& store = MasterManager::StoreInfo();
    const std::vector<FppBundle>& bundles = store.GetFppPacks();
    const int upcoming = store.UpcomingFppBundle();
    // No upcoming bundle gives an index outside the list, and the button is left as it was.
    if (!HasIndex(bundles, upcoming)) return;
    FppBundleButton->SetActive(true);
    FppBundleImage->sprite = bundles[upcoming].menuIcon;
    // As the player will find it, under the full period, which shows only as the offer starts.
    if (const DateTime end = store.UpcomingFppBundleEndTime(); end != DateTime::Earliest()) {
        fppTimer->SetText(Global::LargeTimeFormattedStringClamped(WholeSecondsUntil(end.AddSeconds(-1)), clampAtHours));
    }
}

void UI_MainMenuScreen::FppBundleButtonOnClick() {
    // The first bundle has a popup of its own; any other index leads to the store.
    MasterManager::StoreInfo().CurrentFppBundle() == 0 ? OpenFppBundlePopup() : GoToStore();
}

void UI_MainMenuScreen::OpenFppBundlePopup() { OpenOffer(PopupIDs::FppBundle); }
void UI_MainMenuScreen::OpenBeginnerPackPopup() { OpenOffer(PopupIDs::BeginnerPack); }
void UI_MainMenuScreen::OpenPremiumPackPopup() { OpenOffer(PopupIDs::PremiumPack); }

void UI_MainMenuScreen::OpenSalePopup() {
    // Texts and callbacks pair up by position: Store goes with GoToStore, and the closing button
    // has no callback.
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::SalePopup,
                                      .buttonTexts = {LocIDs::Store, LocIDs::Confirm_Close},
                                      .buttonCallbacks = {GoToStore, nullptr}});
}
