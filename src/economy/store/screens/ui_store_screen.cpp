/*
 * Builds the store's tiles once from the catalogue and keeps their offers, countdowns and
 * visibility up to date while the screen runs. Initalise does the one-time work, WhenEnabled
 * refreshes at each opening, and OnFrame catches what changes with time or a purchase. BuildAhead
 * may do the making and filling earlier without counting as the initialisation. Tiles are matched
 * to catalogue records by position, so the two must keep the same order.
 */
#include "economy/store/screens/ui_store_screen.h"

#include <cmath>

#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "core/util/interface_utilities.h"
#include "economy/missions/mission_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/screens/ui_card_pack.h"
#include "economy/store/screens/ui_coin_pack.h"
#include "economy/store/screens/ui_featured_unit.h"
#include "economy/store/screens/ui_fpp_bundle.h"
#include "economy/store/screens/ui_gem_pack.h"
#include "economy/store/screens/ui_premium_pack.h"
#include "economy/store/screens/ui_store_chest.h"
#include "economy/store/store_info.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "screens/bars/ui_nav.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/device/notifier.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

// The node is made under the shelf's parent, and the template must add a Tile component to it,
// because the result is dereferenced at once.
template <class Tile>
Tile& AddTile(const UI_StoreScreen::Shelf& shelf, std::string name) {
    return *Instantiate(*shelf.parent, std::move(name), shelf.tileTemplate).Get<Tile>();
}

// Answers the kind that is on offer, or -1.
int RefreshDailyOffer(UI_FeaturedUnit& tile, const SaleState& sale, bool expired, std::span<const int> avoid) {
    if (expired || !tile.Initialise(tile.SavedAnimalID(), 1, sale)) tile.Randomize(sale, avoid);
    tile.GetNode().SetActive(tile.SavedAnimalID() >= 0);
    return tile.SavedAnimalID();
}

// Empty when there is none.
std::string_view ReasonToHideNoAdsBanner() {
    // The conditions are tried in order and the first that holds is reported. With an unlock level
    // of 10, index 9 hides the banner and index 10 passes on to the purchase check.
    if (!RemoteSettingsManager::GetBool("InterstitialDisableOnPurchase"))
        return "interstitials not being disabled on purchase";
    if (MasterManager::LevelManager().CurrentCampaignLevelIndex() <
        RemoteSettingsManager::GetInt("InterstitialAdsLevelUnlock")) {
        return "to campaign level not being high enough";
    }
    return Global::HasPurchasedAnything() ? "player buying something" : "";
}

}  // namespace

// The content is refreshed before the panel is enabled and the scroll position is set after it.
// The direct call covers an opening that came before these subscriptions existed.
void UI_StoreScreen::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::Store, this, [this] { WhenEnabled(); });
    PanelManager::SubscribePostEnable(PanelID::Store, this, [this] { SetFocus(); });
    WhenEnabled();
}

void UI_StoreScreen::WhenEnabled() {
    UpdateNoAdsBanner();
    // Must precede the refreshes below, which read the records that the tiles receive here and the
    // end time of the daily offers.
    Initalise();
    MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Store, false);
    RefreshFreeCoins();
    RefreshPremiumPacks();
    RefreshFppBundles(true);
    RefreshFeaturedAnimals(true);
    Notifier::UpdateNotifiers();
    AdManager::GetOfferwallCredits();
    MasterManager::RewardsManager().ShowOfferwallCreditsPopup();
}

void UI_StoreScreen::Initalise() {
    // The flag is set before the work starts, so a repeated call returns at once.
    if (std::exchange(initialised, true)) return;
    currentEndTime = MasterManager::SaveManager().GetDate(SavedStrings::LastStoreRefreshDate).AddDays(1);
    MakeTiles();
    FillTiles();
    RefreshFppBundles(true);
    RefreshFeaturedAnimals(true);
}

// It leaves initialised unset, so the first Initalise still runs in full. MakeTiles then finds the
// tiles already there and adds no second set.
void UI_StoreScreen::BuildAhead() {
    if (initialised) return;
    MakeTiles();
    FillTiles();
    // Set directly and not through UpdateNoAdsBanner, which would write to the log.
    noAdsBanner->SetActive(ReasonToHideNoAdsBanner().empty());
    RefreshFreeCoins();
    RefreshPremiumPacks();
    // The bundle that the menu is about to offer, if it has not yet: the first opening shows the one then on offer.
    // Its time left reads as the player will find it, under the full period, which shows only as the offer starts.
    const StoreInfo& store = MasterManager::StoreInfo();
    ShowFppBundle(store.UpcomingFppBundle());
    const DateTime end = store.UpcomingFppBundleEndTime().AddSeconds(-1);
    for (const Ref<UI_FppBundle>& tile : fppBundles) tile->ShowTimeLeft(end);
    // The offers of the day as they stand; when they are due to change, the first opening draws new ones.
    const DateTime endTime = MasterManager::SaveManager().GetDate(SavedStrings::LastStoreRefreshDate).AddDays(1);
    if (endTime < Time::LocalNow()) return;
    // The result is ignored, where RefreshDailyOffer would answer a refusal with a new draw.
    // Nothing is drawn here, and a tile without a saved kind is hidden below.
    dailyAnimal->Initialise(dailyAnimal->SavedAnimalID(), 1, SaleState::OfOffer("DailyDeal"));
    newAnimal->Initialise(newAnimal->SavedAnimalID(), 1, SaleState::OfOffer("FeatureDeal", "FeaturedDeal"));
    for (const Ref<UI_FeaturedUnit>& tile : {dailyAnimal, newAnimal})
        tile->GetNode().SetActive(tile->SavedAnimalID() >= 0);
}

// Once: the catalogue does not change while the game runs.
void UI_StoreScreen::MakeTiles() {
    // One filled list is enough to show that the tiles were made.
    if (!chestTiles.empty() || !coinTiles.empty() || !gemTiles.empty()) return;
    const StoreInfo& store = MasterManager::StoreInfo();
    for (const StoreChest& chest : store.chests)
        chestTiles.push_back(&AddTile<UI_StoreChest>(chests, EnumName(chest.storeID)));
    for (const CoinPack& pack : store.coinPacks) coinTiles.push_back(&AddTile<UI_CoinPack>(coins, pack.itemID));
    for (const GemPack& pack : store.gemPacks) gemTiles.push_back(&AddTile<UI_GemPack>(gems, EnumName(pack.storeID)));
}

void UI_StoreScreen::FillTiles() const {
    const StoreInfo& store = MasterManager::StoreInfo();
    // Tile i was made from record i, so the same index finds its record again.
    for (int i = 0; i < Count(chestTiles); ++i) chestTiles[i]->Initialise(store.chests[i]);
    for (int i = 0; i < Count(coinTiles); ++i) coinTiles[i]->Initialise(store.coinPacks[i], i);
    for (int i = 0; i < Count(gemTiles); ++i) gemTiles[i]->Initialise(store.gemPacks[i], i);
    // A record of any type but Super goes to the basic tile, and if two records share a tile the
    // later one stays.
    for (const CardPack& pack : store.cardPacks)
        (pack.type == CardPackTypes::Super ? superCardPack : cardPack)->Initialise(pack);
    for (const PremiumPack& pack : store.premiumPacks)
        (pack.type == PremiumPackTypes::FPP ? fpp : premiumPack)->Initialise(pack);
    // The shorter list sets the limit, so a surplus tile keeps no bundle and ShowFppBundle hides
    // it.
    for (int i = 0; i < std::min(Count(fppBundles), Count(store.unitPacks)); ++i)
        fppBundles[i]->Initialise(store.unitPacks[i]);
}

void UI_StoreScreen::OnFrame() {
    StoreInfo& store = MasterManager::StoreInfo();
    // While adverts remain, the free coin row needs no work here, because a watched advert
    // refreshes it through WhenEnabled. Once none remain, it is rewritten on each frame to keep
    // the countdown moving.
    if (!store.HasAdToWatch()) {
        // By the clock and not by the frames, which stop while the game is in the background.
        if (store.FreeCoinTimeRemaining() <= 0.0f) {
            store.ResetFreeCoinTimer();
            Notifier::UpdateNotifiers();
        }
        RefreshFreeCoins();
    }
    RefreshPremiumPacks();
    RefreshFppBundles(false);
    RefreshFeaturedAnimals(false);
}

void UI_StoreScreen::RefreshPremiumPacks() const {
    // Asked on each frame, so a pack that is sold once leaves the store soon after its delivery is
    // recorded.
    for (const Ref<UI_PremiumPack>& tile : {fpp, premiumPack}) tile->GetNode().SetActive(tile->IsOnOffer());
}

void UI_StoreScreen::RefreshFppBundles(bool initialSetup) const {
    StoreInfo& store = MasterManager::StoreInfo();
    // RefreshFppBundle is asked only outside the initial setup, and the tiles are touched only
    // when it reports a change. The initial setup shows the current bundle without asking.
    if (!initialSetup && !store.RefreshFppBundle()) return;
    ShowFppBundle(store.CurrentFppBundle());
}

void UI_StoreScreen::ShowFppBundle(int position) const {
    for (const Ref<UI_FppBundle>& tile : fppBundles) {
        // The position is compared with the number of the bundle's type, not with the tile's place
        // in the list. A position that matches no tile hides them all.
        const bool onOffer = tile->CurrentBundle() && ToInt(tile->CurrentBundle()->bundleType) == position;
        tile->GetNode().SetActive(onOffer);
        // The preview waits until the store is really open, so BuildAhead can choose the tile
        // without starting it.
        if (onOffer && PanelManager::IsPanelEnabledCheckAll(PanelID::Store)) tile->ShowUnitPreview();
    }
}

void UI_StoreScreen::RefreshFeaturedAnimals(bool initialSetup) {
    const DateTime now = Time::LocalNow();
    // The end itself still counts as running: an offer that ends at midnight expires at the first
    // moment after it.
    const bool expired = currentEndTime < now;
    if (!expired && !initialSetup) return;
    // First, because the tiles count down from this date.
    if (expired) {
        MasterManager::SaveManager().SetString(SavedStrings::LastStoreRefreshDate, now.Date().ToText());
        // The period runs to the next local midnight and not for 24 hours. A refresh on Monday at
        // 15:00 saves Monday and ends as Tuesday begins.
        currentEndTime = now.Date().AddDays(1);
    }
    const int dailyDeal = RefreshDailyOffer(*dailyAnimal, SaleState::OfOffer("DailyDeal"), expired, {});
    // The daily kind is passed as the one to avoid, so this tile must be refreshed second. The
    // span points at the local variable, which outlives the call.
    RefreshDailyOffer(*newAnimal, SaleState::OfOffer("FeatureDeal", "FeaturedDeal"), expired, {&dailyDeal, 1});
    RefreshFreeCoins();
}

void UI_StoreScreen::RefreshFreeCoins() const {
    const StoreInfo& store = MasterManager::StoreInfo();
    adsCoinAmount->SetText(fmt::format("x{}", store.CoinsFromAdWatch()));
    adsWatched->SetSubstituteValues(store.AdsWatchedString());
    adsWatchButton->SetActive(store.HasAdToWatch());
    adWatchRefreshTime->SetActive(!store.HasAdToWatch());
    // Fractions are cut off and not rounded, so 59.9 seconds reads as 59.
    adWatchRefreshTimeText->SetSubstituteValues(Global::TimeFormattedString(std::trunc(store.FreeCoinTimeRemaining())));
}

void UI_StoreScreen::WatchAd() {
    // The reward may arrive long after this method has returned, so the callback holds a Ref and
    // tests it before use.
    const auto pay = [screen = Ref(this)] {
        if (screen) screen->AdWatchSuccessfulCallback();
    };
    AdManager::ShowRewarded("store_daily_free_coins", pay, [] { Log::Error("RV was abandoned before finishing"); });
}

void UI_StoreScreen::AdWatchSuccessfulCallback() {
    constexpr std::string_view source = "storeFreeCoins";
    // WatchStoreAd both counts the advert and answers its coins. The one result goes to the
    // analytics and to the player's balance, so the two agree.
    const int reward = MasterManager::StoreInfo().WatchStoreAd();
    AnalyticsManager::SendAnalyticsEvent(source, "TRADE", TransactionItems().Coins(reward),
                                         TransactionItems().RewardedAdWatch());
    AnalyticsManager::SendItemReceivedEvent(AnalyticsRewardType::Coins, reward, source);
    MasterManager::InventoryManager().AddToCurrencies(reward, Currency::Coins, CurrencyPlacement::storeAdWatch);
    MasterManager::MissionManager().AddToMissionProgress(Missions::CoinsFromAds, 1);
    // Refreshes the whole screen, including the count of adverts watched and the button.
    WhenEnabled();
}

void UI_StoreScreen::SetFocus() {
    scroll->StopMovement();
    // Taken and cleared together, so a requested focus serves one opening and the next starts from
    // the default position.
    const Ref<Node> focus = std::exchange(focusObject, nullptr);
    focus ? BraskUtils::CenterScrollElement(*scroll, Widget::Of(*focus)) : scroll->SetVerticalPosition(1.0f);
}

void UI_StoreScreen::BuyFPP() {
    // This can be called before the store has ever opened, when the tile would have no pack to
    // buy.
    Initalise();
    fpp->Buy();
}

std::vector<Ref<Node>> UI_StoreScreen::GetCurrencyPacksInfo(Currency currency) {
    // Without this the shelves could still be empty, and the caller would get no tiles.
    Initalise();
    if (currency == Currency::Coins) return coins.parent->Children();
    if (currency == Currency::Gems) return gems.parent->Children();
    return {};
}

void UI_StoreScreen::UpdateNoAdsBanner() const {
    const std::string_view reason = ReasonToHideNoAdsBanner();
    if (!reason.empty()) Log::Info("[UI_StoreScreen] Not showing AdBanner in store due {}", reason);
    noAdsBanner->SetActive(reason.empty());
}
