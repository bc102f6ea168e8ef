/*
 * Introduces the unit bundle on offer, counts down its time and sells it. BuildAhead can fill the
 * popup early, and WhenEnabled reuses that work if the same bundle is on offer. Two pointers keep
 * this apart: currentBundle is what Buy sells and is set on opening, while shownBundle is what the
 * portraits and rows were made for.
 */
#include "economy/store/screens/ui_fpp_bundle_popup.h"

#include "army/catalogue/animals_container.h"
#include "army/catalogue/unit_portrait.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/screens/checkout.h"
#include "economy/store/screens/sale_badges.h"
#include "economy/store/store_info.h"
#include "engine/base/lists.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr int portraitPixels = 512;
constexpr int clampAtHours = 3;

}  // namespace

void UI_FppBundlePopup::WhenEnabled() {
    currentBundle = MasterManager::StoreInfo().GetCurrentFppBundle();
    if (!currentBundle) return Close();
    // Set only once a bundle is found, so that an opening with nothing to offer does not count as
    // seen.
    MasterManager::SaveManager().SetInt(SavedInts::HasSeenFppBundlePopup, 1);
    // The portraits and the rows are made again only for another bundle, as they would hold this frame; the sale's
    // settings may have come from the service since it was filled.
    currentBundle == shownBundle ? ShowBadges(*currentBundle) : ShowBundle(*currentBundle);
    UpdateTimer();
}

void UI_FppBundlePopup::BuildAhead() {
    const StoreInfo& store = MasterManager::StoreInfo();
    const std::vector<FppBundle>& bundles = store.GetFppPacks();
    const int upcoming = store.UpcomingFppBundle();
    // The upcoming index may lie outside the list, in which case nothing is built.
    if (!HasIndex(bundles, upcoming)) return;
    ShowBundle(bundles[upcoming]);
    // The time left as the player will find it when the menu opens the popup, so that its digits are ready too.
    if (const DateTime end = store.UpcomingFppBundleEndTime(); end != DateTime::Earliest()) {
        // One second is taken off the end: an offer with 10800 seconds left is drawn as 10799,
        // which is 2:59:59 and not 3:00:00.
        ShowTimeLeft(Checkout::SecondsBetween(Time::UtcNow(), end.AddSeconds(-1)));
    }
}

// Leaves currentBundle alone, so that filling the popup early does not put the bundle up for sale.
void UI_FppBundlePopup::ShowBundle(const FppBundle& bundle) {
    shownBundle = &bundle;
    packName->SetNewLocID(bundle.packName);
    Checkout::KeepPriceShown(*costString, bundle.costAsString);
    ShowBadges(bundle);
    const std::vector<AnimalRewardContainer>& units = bundle.animalRewards;
    // The shorter list sets the limit: 3 portraits and 5 units fill 3, while 5 portraits and 3
    // units leave the last 2 portraits as they were.
    for (int i = 0; i < std::min(Count(portraits), Count(units)); ++i) {
        const int id = MasterManager::AnimalsContainer().GetIDFromEnum(units[i].name);
        portraits[i]->sprite = UnitPortrait(id, units[i].rank, portraitPixels);
    }
    StoreItemInfo::List(bundle, *itemsParent, itemTemplate, storeItemInfos);
}

void UI_FppBundlePopup::ShowBadges(const FppBundle& bundle) const {
    badges->Show(SaleState::FromService(fmt::format("UnitPack{}Sale", bundle.bundleType)).StarOnly());
}

void UI_FppBundlePopup::UpdateTimer() const {
    if (!PopupManager::IsPopupActive(PopupIDs::FppBundle)) return;
    const StoreInfo& store = MasterManager::StoreInfo();
    if (store.FppBundleEndTime() == DateTime::Earliest()) return;
    const float seconds = Checkout::SecondsBetween(Time::UtcNow(), store.FppBundleEndTime());
    // Only the bundle with index 0 is served here, so the popup closes when the store moves to
    // another as well as when the time runs out.
    if (seconds < 0.0f || store.CurrentFppBundle() != 0) Close();
    ShowTimeLeft(seconds);
}

void UI_FppBundlePopup::ShowTimeLeft(float seconds) const {
    timer->SetText(Global::LargeTimeFormattedStringClamped(seconds, clampAtHours));
}

void UI_FppBundlePopup::Buy() const {
    if (!currentBundle) return;
    // The callback holds the bundle's type and not the popup, so it does not depend on the popup
    // still being there when the payment completes.
    Checkout::BuyProduct(*this, currentBundle->storeID, [bought = ToInt(currentBundle->bundleType)] {
        RewardsManager& rewards = MasterManager::RewardsManager();
        if (!rewards.GetCardHistory().empty()) rewards.TryEnableOpeningPackPanel();
        Close();
        StoreInfo& store = MasterManager::StoreInfo();
        // If bundle 0 was bought but the store has since moved to 1, bundle 1 stays on offer.
        if (store.CurrentFppBundle() == bought) store.SetCurrentFppBundleBought();
    });
}

// CloseActivePopup is not told which popup to close, so the check keeps this from closing a
// different one.
void UI_FppBundlePopup::Close() {
    if (PopupManager::IsPopupActive(PopupIDs::FppBundle)) PopupManager::CloseActivePopup();
}
