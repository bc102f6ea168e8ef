/*
 * Fills the odds popup from a card pack and switches its texts and backdrop between the super pack
 * and all others.
 */
#include "economy/rewards/screens/ui_reward_rates.h"

#include "economy/store/store_catalogue.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "engine/widgets/label.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_base.h"

void UI_RewardRates::SetInfo(const CardPack& cardPack) {
    // The shorter list sets the end. Odds are whole per cents, so 5 reads 5.00%.
    for (int i = 0; i < std::min(Count(cardPack.rarityOdds), Count(rateTmps)); ++i) {
        rateTmps[i]->SetText(fmt::format("{}.00%", cardPack.rarityOdds[i]));
    }
    const bool super = cardPack.type == CardPackTypes::Super;
    ratesLoc->SetNewLocID(super ? LocIDs::RewardRates_Super : LocIDs::RewardRates_Normal);
    rarityLoc->SetNewLocID(super ? LocIDs::RewardRarity_Super : LocIDs::RewardRarity_Normal);
    superBase->SetActive(super);
    basicBase->SetActive(!super);
}
