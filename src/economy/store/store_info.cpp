/*
 * Keeps the player's own state on top of the loaded catalogue: price texts, the period of
 * free-coin adverts and the unit bundle on offer. Initialise has to run before the rest is used,
 * since it brings in the saved values and remote overrides and starts the wait for real prices.
 * DueFppBundle alone decides which bundle comes next; RefreshFppBundle applies and saves its
 * answer, while the Upcoming methods just report it. Changes to the advert count and the offer are
 * written to the save as they are made, except through the plain setter in the header.
 */
#include "economy/store/store_info.h"

#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/store_manager.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "services/remote/ab_testing_manager.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

SaveManager& Saved() { return MasterManager::SaveManager(); }
int CampaignLevel() { return MasterManager::LevelManager().CurrentCampaignLevelIndex(); }

// A rarity that the price list does not reach costs 0.
int PriceFor(const std::vector<int>& prices, AnimalRarity rarity) {
    return HasIndex(prices, ToInt(rarity)) ? prices[ToInt(rarity)] : 0;
}

// Zero and negative answers leave the file's value alone. With 5 in the file, a remote 0 keeps 5
// and a remote 8 gives 8.
void OverrideIfPositive(int& value, std::string_view remoteKey) {
    if (const int remote = RemoteSettingsManager::GetInt(remoteKey); remote > 0) value = remote;
}

}  // namespace

void StoreInfo::Initialise() {
    LoadFreeCoins();
    // Gives the records a text to show at once; AwaitPrices fills them again when the purchase
    // service is ready.
    FillPrices();
    gemsForVIP = ABTestingManager::GemsForVIP();
    fppBundleEndTime = Saved().GetDate(SavedStrings::FppBundleEndTime);
    // -1 stands for no bundle on offer, which is also where a new save begins.
    currentFppBundle = Saved().GetInt(SavedInts::CurrentFppBundle, -1);
    OverrideIfPositive(premiumPackBonusStartLevel, "PremiumPackBonusStartLevel");
    OverrideIfPositive(premiumPackBonusEndLevel, "PremiumPackBonusEndLevel");
    StartRoutine(AwaitPrices());
}

void StoreInfo::FillPrices() {
    // Works for any record with a storeID and a costAsString. Coin and card packs are paid for in
    // game currency and have neither.
    const auto fill = [](auto& records) {
        for (auto& record : records) record.costAsString = StoreManager::Instance().GetPrice(record.storeID);
    };
    fill(chests);
    fill(gemPacks);
    fill(premiumPacks);
    fill(unitPacks);
}

Routine StoreInfo::AwaitPrices() {
    while (!StoreManager::Instance().Purchaser().Initialised()) co_await NextFrame();
    // The texts are replaced before the event is raised, so that listeners read the new prices.
    FillPrices();
    pricesArrived();
}

std::string_view StoreInfo::GetActiveStore() {
    if (!MasterManager::Initialized() || !PanelManager::Initialised()) return "Default";
    // The mini store is asked about first, so it wins when it is open over the store panel.
    if (PopupManager::IsPopupActive(PopupIDs::MiniStore)) return "MiniStorePanel";
    return PanelManager::IsPanelEnabledCheckAll(PanelID::Store) ? "StorePanel" : "Default";
}

const CardPack* StoreInfo::GetCardPack(CardPackTypes type) const {
    // The pointer returned leads into cardPacks itself, so it holds as long as that vector is not
    // changed.
    const auto found = std::ranges::find(cardPacks, type, &CardPack::type);
    return found == cardPacks.end() ? nullptr : &*found;
}

const FppBundle* StoreInfo::GetFppBundle(PurchaseTypes purchaseType) const {
    const auto found = std::ranges::find(unitPacks, purchaseType, &FppBundle::storeID);
    return found == unitPacks.end() ? nullptr : &*found;
}

// isNew picks the remote key and the file's price list together, so the fallback belongs to the
// same kind of offer.
int StoreInfo::GetFeaturedAnimalCost(AnimalRarity rarity, bool isNew) const {
    return RemoteSettingsManager::CompositeIntOr(isNew ? "FeatureAnimalPrice" : "DailyAnimalPrice", ToInt(rarity),
                                                 PriceFor(isNew ? newAnimalPrices : featuredAnimalPrices, rarity));
}

int StoreInfo::GetLuckyBoostCost(AnimalRarity rarity) const { return PriceFor(luckyBoostPrices, rarity); }

// The end level is left out: from 10 to 13, the bonus is on at level indices 10, 11 and 12. Equal
// levels turn it off altogether.
bool StoreInfo::PremiumPackBonusIsOn() const {
    return premiumPackBonusStartLevel <= CampaignLevel() && CampaignLevel() < premiumPackBonusEndLevel;
}

void StoreInfo::LoadFreeCoins() {
    adsWatched = Saved().GetInt(SavedInts::StoreAdsWatched);
    const bool firstStart = Saved().GetString(SavedStrings::StoreAdStartTime).empty();
    adWatchStartTime = firstStart ? Time::LocalNow() : Saved().GetDate(SavedStrings::StoreAdStartTime);
    // On a first start this puts the new start time on record; without it the period would begin
    // again at each launch.
    Saved().SetString(SavedStrings::StoreAdStartTime, adWatchStartTime.ToText(), true);
    if (FreeCoinTimeRemaining() <= 0.0f) ResetFreeCoinTimer();
}

std::string StoreInfo::AdsWatchedString() const { return fmt::format("{}/{}", adsWatched, maxAdWatches); }

float StoreInfo::FreeCoinTimeRemaining() const {
    return static_cast<float>(
        (adWatchStartTime.AddHours(hoursBetweenAdWatchRefresh) - Time::LocalNow()).TotalSeconds());
}

// The watched advert is counted and saved before its coins are worked out, and the coins are
// returned, not granted.
int StoreInfo::WatchStoreAd() {
    if (!HasAdToWatch()) return 0;
    Saved().SetInt(SavedInts::StoreAdsWatched, ++adsWatched, true);
    return GetStoreAdCoinRewards();
}

void StoreInfo::ResetFreeCoinTimer() {
    adsWatched = 0;
    adWatchStartTime = Time::LocalNow();
    Saved().SetInt(SavedInts::StoreAdsWatched, adsWatched, true);
    Saved().SetString(SavedStrings::StoreAdStartTime, adWatchStartTime.ToText(), true);
}

int StoreInfo::GetStoreAdCoinRewards() const {
    int coins = RemoteSettingsManager::GetInt("StoreAdRewardBase");
    // Stages count from 1, with 0 for none reached, hence the step back by one. The extra of the
    // reached stage alone is added, not the sum of those below it. A base of 50, an extra of 30
    // and a multiplier of 1.5 pay 120.
    if (const int stage = GetCurrentStoreCoinsRewardStage(); stage > 0) {
        coins = SaturatingAdd(coins, storeAdCoinIncreaseStages.at(stage - 1).totalCoinsAdded);
    }
    return TruncToInt(static_cast<float>(coins) * ABTestingManager::StoreRewardedCoinsMultiplier());
}

int StoreInfo::GetCurrentStoreCoinsRewardStage() const {
    const int cardsBought = MasterManager::RewardsManager().NumberOfCardsBought();
    const auto& stages = storeAdCoinIncreaseStages;
    // Stops at the first stage not yet reached, so the stages must stand in rising order of cards.
    // With stages at 10, 25 and 50, a player with 25 cards is at stage 2.
    int stage = 0;
    while (stage < Count(stages) && stages[stage].totalCardsPurchased <= cardsBought) ++stage;
    return stage;
}

bool StoreInfo::RefreshFppBundle() {
    const std::optional<int> next = DueFppBundle();
    if (!next) return false;
    // Has to be taken before currentFppBundle changes: SeenBundles adds the current bundle, and
    // afterwards the outgoing one would be missing from the saved list and could be offered again.
    const std::vector<int> seen = SeenBundles();
    currentFppBundle = *next;
    fppBundleEndTime = NewFppBundleEndTime();
    SaveBundleOffer(seen);
    return true;
}

int StoreInfo::UpcomingFppBundle() const { return DueFppBundle().value_or(currentFppBundle); }

DateTime StoreInfo::UpcomingFppBundleEndTime() const {
    return DueFppBundle() ? NewFppBundleEndTime() : fppBundleEndTime;
}

DateTime StoreInfo::NewFppBundleEndTime() {
    return Time::UtcNow().AddHours(RemoteSettingsManager::GetInt("FppBundlesResetHours"));
}

// An empty answer means that the offer stands, while -1 means that it ends with nothing to follow.
std::optional<int> StoreInfo::DueFppBundle() const {
    // The level index starts at 0 and the setting counts from 1: a setting of 5 lets bundles begin
    // at index 4.
    if (CampaignLevel() + 1 < RemoteSettingsManager::GetInt("FppBundlesStartLevel")) return {};
    // A bundle can also arrive by a restore, or late, from a purchase that was cut off.
    const auto isDelivered = [this](int position) {
        return HasIndex(unitPacks, position) && StoreManager::HasPurchasedItem(unitPacks[position].storeID);
    };
    // The offer stands while its time runs and its goods have not been delivered.
    if (currentFppBundle >= 0 && Time::UtcNow() <= fppBundleEndTime && !isDelivered(currentFppBundle)) return {};

    const std::vector<int> seen = SeenBundles();
    // Takes the lowest position neither seen nor delivered. With 0 seen and 1 delivered, the next
    // is 2.
    int next = 0;
    while (next < Count(unitPacks) && (Includes(seen, next) || isDelivered(next))) ++next;
    if (next == Count(unitPacks)) next = -1;
    // With nothing on offer and nothing left, there is no change to report, so RefreshFppBundle
    // does not save again.
    if (next == -1 && currentFppBundle == -1) return {};
    return next;
}

const FppBundle* StoreInfo::GetCurrentFppBundle() const {
    return HasIndex(unitPacks, currentFppBundle) ? &unitPacks[currentFppBundle] : nullptr;
}

void StoreInfo::SetCurrentFppBundleBought() {
    // An end time in the distant past makes the next RefreshFppBundle move on. Until then the
    // bought bundle stays the current one.
    fppBundleEndTime = DateTime::Earliest();
    SaveBundleOffer(SeenBundles());
}

std::vector<int> StoreInfo::SeenBundles() const {
    std::vector<int> seen;
    for (const std::string& entry : Split(Saved().PeekString(SavedStrings::SeenFppBundles), ',')) {
        // Entries that are not numbers are skipped.
        if (const auto position = ParseInt(entry)) seen.push_back(*position);
    }
    if (currentFppBundle != -1 && !Includes(seen, currentFppBundle)) seen.push_back(currentFppBundle);
    return seen;
}

void StoreInfo::SaveBundleOffer(const std::vector<int>& seen) const {
    Saved().SetInt(SavedInts::CurrentFppBundle, currentFppBundle);
    Saved().SetString(SavedStrings::FppBundleEndTime, fppBundleEndTime.ToText());
    // Positions are joined as "0,2", the form that SeenBundles splits again.
    Saved().SetString(SavedStrings::SeenFppBundles, fmt::format("{}", fmt::join(seen, ",")));
    Saved().SaveToPlayerPrefs();
}
