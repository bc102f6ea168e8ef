/*
 * Fills the menu's strip of level nodes from the campaign's current level indexes. UpdateNodes
 * makes the nodes it lacks, picks an emblem for each shown level through EmblemOf and hands both
 * emblem and progress to the node.
 */
#include "screens/menu/ui_progress_container.h"

#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "screens/menu/ui_progress_node.h"
#include "ui/global_icons.h"

namespace {

// The first match wins: portal, then boss, then rewards if the level advertises them. An empty
// sprite means no emblem.
Sprite EmblemOf(const Level& level) {
    const GlobalIcons& icons = Global::globalIcons();
    if (level.overrideLevelPrefab) return icons.portalSprite;
    if (level.hasBoss) return icons.bossSprite;
    if (!level.advertiseRewards) return {};
    // Chests are searched from the lowest type up, currencies from the highest down: amounts of
    // {50, 0, 3} give the icon at 2.
    for (int type = 0; type < Count(level.chestRewards); ++type) {
        if (level.chestRewards[type] != 0) return icons.chestIcons.at(type);
    }
    const CurrencyAmounts amounts = level.CurrencyRewards();
    for (int currency = Count(amounts) - 1; currency >= 0; --currency) {
        if (amounts[currency] != 0) return icons.currencyIcons.at(currency);
    }
    return {};
}

}  // namespace

void UI_ProgressContainer::UpdateNodes() {
    const LevelManager& campaign = MasterManager::LevelManager();
    const std::vector<int> indexes = campaign.GetCurrentLevelIndexes();
    // Nodes are reused and never removed: with seven nodes and five levels, the last two are
    // hidden below.
    while (nodes.size() < indexes.size())
        nodes.push_back(Instantiate(GetNode(), "Level", nodePrefab).Get<UI_ProgressNode>());

    for (int i = 0; i < Count(nodes); ++i) {
        nodes[i]->GetNode().SetActive(HasIndex(indexes, i));
        if (!HasIndex(indexes, i)) continue;
        const Level& level = *campaign.GetLevelAtIndex(indexes[i]);
        // Comes before Initialise, which reads the sprite to decide whether the emblem shows.
        nodes[i]->SetNotifier(EmblemOf(level));
        nodes[i]->Initialise(level.levelIndex, campaign.CurrentCampaignLevelIndex(), level.hasBoss,
                             level.advertiseRewards);
    }
}
