/*
 * Shows the card history as a grid of tiles. The tiles are kept between showings: more are made
 * when the history outgrows them, and spare ones are hidden. Return clears the history, so the
 * next showing starts afresh.
 */
#include "economy/rewards/screens/ui_total_cards.h"

#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"
#include "screens/collection/ui_animal_tile_collection.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"

void UI_TotalCards::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::TotalPacks, this, [this] { WhenEnabled(); });
    AddMoreCards(startingPrefabCount);
    WhenEnabled();
}

void UI_TotalCards::WhenEnabled() {
    const std::vector<int> history = MasterManager::RewardsManager().GetCardHistory();
    const RewardsManager::ChestInfo& chest = MasterManager::RewardsManager().GetLastChestOpened();
    // The chest's cards are taken to be the last in the history. Of 12 cards with 4 from the
    // chest, the first 8 show rank 1 and the rest the chest's rank.
    const int fromPacks = Count(history) - Count(chest.animals);

    // With enough tiles the count is zero or negative, and none is added.
    AddMoreCards(Count(history) - Count(cards));
    for (int i = 0; i < Count(cards); ++i) {
        cards[i]->GetNode().SetActive(i < Count(history));
        if (i < Count(history)) cards[i]->Initialise(history[i], 0, i < fromPacks ? 1 : chest.rank);
    }
    cardsGainedText->SetSubstituteValues(Count(history));
    list->SetVerticalPosition(1.0f);
}

void UI_TotalCards::AddMoreCards(int count) {
    for (int i = 0; i < count; ++i) {
        cards.push_back(Instantiate(*animalParentTransform, "Card", animalCardPrefab).Get<UI_AnimalTileCollection>());
    }
}

void UI_TotalCards::Return() {
    MasterManager::RewardsManager().ClearHistory();
    PanelManager::DisablePanel(PanelID::TotalPacks);
}
