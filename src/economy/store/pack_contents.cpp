/*
 * Works out what a pack holds by asking the remote settings for each amount, with the pack's own
 * figure as the fallback. The kind of pack picks the prefix of the keys, so starter and premium
 * packs can be tuned apart.
 */
#include "economy/store/pack_contents.h"

#include <algorithm>

#include "army/catalogue/animal_rarity.h"
#include "economy/store/store_catalogue.h"
#include "services/remote/remote_settings_manager.h"

PackContents PackContents::Of(const PremiumPack& pack) {
    const auto amount = [prefix = RemotePrefix(pack)](const std::string& key, int authored) {
        // For a starter pack the coins are looked up as FPPCoins, for the others as PremiumCoins.
        return RemoteSettingsManager::IntOr(prefix + key, authored);
    };
    PackContents contents{.coins = amount("Coins", pack.coinsRecieved),
                          .gems = amount("Gems", pack.gemsRecieved),
                          .basicPacks = amount("CommonCards", pack.normalCardPacksRecieved),
                          .superPacks = amount("SuperCards", pack.superCardPacksRecieved)};
    for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) {
        // Pushed in the order of the enum, which is what lets units be read by rarity.
        contents.units.push_back(amount(fmt::format("{}Cards", rarity), pack.cardRarityCounts.at(ToInt(rarity))));
    }
    return contents;
}

std::string PackContents::RemotePrefix(const PremiumPack& pack) {
    return pack.type == PremiumPackTypes::FPP ? "FPP" : "Premium";
}

bool PackContents::HasCards() const {
    // A list of units that holds only zeros counts as no cards.
    return basicPacks > 0 || superPacks > 0 || std::ranges::any_of(units, [](int count) { return count > 0; });
}
