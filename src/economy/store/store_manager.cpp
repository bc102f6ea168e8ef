/*
 * Holds the table that ties each product to the purchase service's code, its kind and its
 * quantity, and answers lookups from it in both directions. The lookups are static and need no
 * instance; prices and restoring go through the purchaser, which Instance creates along with the
 * manager. Whether a one-off product was delivered is read from a saved flag whose key is built
 * from the product's code.
 */
#include "economy/store/store_manager.h"

#include "army/army_manager.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/save/player_prefs_value_handler.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/base/log.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/layers/fullscreen_blocker.h"

namespace {

// A one-off product cannot be bought twice and counts as a quantity of 1.
PurchaseInfo OneOff(std::string code) { return {std::move(code), ProductType::NonConsumable, false, 1}; }
PurchaseInfo Consumable(std::string code, int quantity = 1) {
    return {std::move(code), ProductType::Consumable, true, quantity};
}

// A code also names the saved delivery flag, as in "qel_bundle_01_spartan_bought", so changing one
// would lose sight of earlier deliveries as well as of the service's product.
const std::map<PurchaseTypes, PurchaseInfo> purchaseCodes = {
    {PurchaseTypes::RestorePurchase, OneOff("restoredPurchases")},
    {PurchaseTypes::FPPStarterPack, OneOff("qel_iap_pack_beginner")},
    {PurchaseTypes::PremiumPack_1, OneOff("qel_iap_pack_premium_nc2")},
    {PurchaseTypes::TinyGemPack, Consumable("qel_iap_gem_01_tiny", 100)},
    {PurchaseTypes::SmallGemPack, Consumable("qel_iap_gem_02_small", 500)},
    {PurchaseTypes::NormalGemPack, Consumable("qel_iap_gem_03_normal", 1250)},
    {PurchaseTypes::LargeGemPack, Consumable("qel_iap_gem_04_large", 2500)},
    {PurchaseTypes::HugeGemPack, Consumable("qel_iap_gem_05_huge", 5000)},
    {PurchaseTypes::MassiveGemPack, Consumable("qel_iap_gem_06_massive", 10000)},
    {PurchaseTypes::PuppyChest, Consumable("qel_iap_crate_01_special")},
    {PurchaseTypes::BeastChest, Consumable("qel_iap_crate_02_collector")},
    {PurchaseTypes::KingdomChest, Consumable("qel_iap_crate_03_mega")},
    {PurchaseTypes::FppBundleSpartan, OneOff("qel_bundle_01_spartan")},
    {PurchaseTypes::FppBundleMilitary, OneOff("qel_bundle_02_military")},
    {PurchaseTypes::FppBundleSpace, OneOff("qel_bundle_03_space")},
    {PurchaseTypes::FPPStarterPackB, OneOff("qel_iap_pack_beginner_199")},
};

struct StoreRegistration {
    Ref<StoreManager> instance;
};

}  // namespace

StoreManager& StoreManager::Instance() {
    // A reference to the registered slot, so that filling it below makes later calls find the same
    // manager.
    Ref<StoreManager>& instance = World::Get<StoreRegistration>().instance;
    if (!instance) {
        Node& node = World::Current().Root().AddChild("Editor Store Manager");
        node.KeepAcrossScenes();
        instance = node.Add<StoreManager>();
        // Set straight away, because GetPrice, RestorePurchases and the accessor use the purchaser
        // without checking it.
        instance->purchaser = node.Add<::Purchaser>();
    }
    return *instance;
}

// An unknown type is logged and answered with an empty code and a quantity of 0, so callers always
// get a record.
PurchaseInfo StoreManager::GetPurchaseInfo(PurchaseTypes type) {
    const auto found = purchaseCodes.find(type);
    if (found != purchaseCodes.end()) return found->second;
    Log::Error("PurchaseCodes does not contain a definition for {}", type);
    return {};
}

std::optional<PurchaseTypes> StoreManager::ConvertCodeToPurchaseType(std::string_view code) {
    // The table is keyed by type, so going back from a code takes a scan. Codes have to be unique,
    // or the lowest type would win.
    for (const auto& [type, info] : purchaseCodes) {
        if (info.code == code) return type;
    }
    return std::nullopt;
}

int StoreManager::GetQuantity(PurchaseTypes type) {
    const int quantity = GetPurchaseInfo(type).quantity;
    // Relies on the gem packs standing together in the enum. The remote index is the distance from
    // TinyGemPack, so that pack asks for index 0, with its 100 gems as the fallback.
    if (type < PurchaseTypes::TinyGemPack || type > PurchaseTypes::MassiveGemPack) return quantity;
    return RemoteSettingsManager::CompositeIntOr("GemPackAmountsGiven", ToInt(type) - ToInt(PurchaseTypes::TinyGemPack),
                                                 quantity);
}

bool StoreManager::HasPurchasedItem(PurchaseTypes type) {
    return PlayerPrefsValueHandler::GetBool(DeliveredKey(type), false);
}

void StoreManager::RestorePurchases(Action onFinished) {
    // Must come before the request: the callback may run before RestorePurchases returns, and
    // blocking after it would leave the screen blocked.
    FullscreenBlocker::Enable();
    // The result and type are ignored, so the clearing and unblocking happen after a failure too.
    purchaser->RestorePurchases([onFinished = std::move(onFinished)](::Purchaser::PurchaseResult, PurchaseTypes) {
        // Restored goods arrive without a reveal.
        MasterManager::RewardsManager().ClearHistory();
        MasterManager::ArmyManager().ClearNewAnimalQueue();
        // Unblocked before the caller is told, so that onFinished finds the screen usable.
        FullscreenBlocker::Disable();
        if (onFinished) onFinished();
    });
}

void StoreManager::Save() {
    // Two stores are written; HasPurchasedItem reads its flags from the second.
    ExtendedPlayerPrefs::Save();
    PlayerPrefsValueHandler::SaveAllDirtyPlayerPrefs();
}
