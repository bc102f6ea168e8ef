/*
 * Offers coins or gems, as the caller asks, on tiles copied from the store screen, with an
 * offerwall button for gems. SetInfo drives it: the first call copies the tiles, and each call
 * switches the panels, plays the sounds and listens for changes in the offerwall's availability.
 * OnDisable ends the shimmer and the listening.
 */
#include "economy/store/screens/ui_mini_store.h"

#include "core/master_manager.h"
#include "economy/offerwall/offerwall_manager.h"
#include "economy/store/screens/ui_coin_pack.h"
#include "economy/store/screens/ui_gem_pack.h"
#include "economy/store/screens/ui_store_screen.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/ui_manager.h"

namespace {

constexpr std::string_view shimmerSound = "UI_ChestShimmer";

// Makes one tile for each of the store screen's packs of this currency, under the same node name.
// CopyFrom runs Initialise with the original's pack and index, so the originals must have been
// filled first.
template <class Tile>
void CopyTiles(Currency currency, Node& parent, const std::function<void(Node&)>& build) {
    for (const Ref<Node>& original : MasterManager::UIManager().storeScreen->GetCurrencyPacksInfo(currency)) {
        Instantiate(parent, original->name, build).Get<Tile>()->CopyFrom(*original->Get<Tile>());
    }
}

}  // namespace

void UI_MiniStore::SetInfo(Currency currency) {
    // The tiles of both currencies are made once; copying again would add a second set beside the
    // first.
    if (!initialized) Initialize();
    currentCurrency = currency;
    coinsParent->SetActive(currency == Currency::Coins);
    gemsParent->SetActive(currency == Currency::Gems);
    if (currency == Currency::Coins) Title->SetNewLocID(LocIDs::Store_NoCoins);
    if (currency == Currency::Gems) Title->SetNewLocID(LocIDs::Store_NoGems);

    Audio::Play("SFX_FriendlyDeath3");
    if (!Audio::IsPlaying(shimmerSound)) Audio::Play(shimmerSound);

    // The earlier subscription is dropped first, so that two calls without a disabling between
    // them leave one subscription and not two.
    OfferwallManager::OnAvailabilityChanged().Unsubscribe(this);
    OfferwallManager::OnAvailabilityChanged().Subscribe(this, [this] { UpdateAvailability(); });
    UpdateAvailability();
}

void UI_MiniStore::Initialize() {
    CopyTiles<UI_CoinPack>(Currency::Coins, *coinsParent, coinTemplate);
    CopyTiles<UI_GemPack>(Currency::Gems, *gemsParent, gemTemplate);
    initialized = true;
}

void UI_MiniStore::UpdateAvailability() const {
    const bool wanted = currentCurrency == Currency::Gems;
    const bool available = wanted && OfferwallManager::HasValidAd(offerwallPlacement);
    offerwallButton->SetActive(available);
    // A request goes out only when gems are shown and no offerwall is ready. The button stays
    // hidden until a change in availability brings control back here.
    if (wanted && !available) OfferwallManager::RequestOfferwall(offerwallPlacement);
}

void UI_MiniStore::OfferwallOnClick() const { OfferwallManager::ShowOfferwall(offerwallPlacement); }

void UI_MiniStore::OnDisable() {
    // Before the first SetInfo there is neither a shimmer nor a subscription of this popup's to
    // end.
    if (!initialized) return;
    Audio::Stop(shimmerSound);
    OfferwallManager::OnAvailabilityChanged().Unsubscribe(this);
}
