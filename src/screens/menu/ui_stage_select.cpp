/*
 * Keeps the stage carousel in step with the campaign. Each showing goes through WhenEnabled, which
 * updates the tiles in place while the current stage is unchanged and otherwise has BuildTiles
 * replace them, then turns the strip to the current tile. The scroll controller reports positions
 * back, and these choose the background.
 */
#include "screens/menu/ui_stage_select.h"

#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "screens/menu/stage_select_tile.h"
#include "ui/panels/panel_manager.h"
#include "ui/widgets/scroll_snap.h"

void UI_StageSelect::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::StageSelect, this, [this] { WhenEnabled(); });
    // Fills the strip now as well, rather than waiting for the next time the panel is enabled.
    WhenEnabled();
}

void UI_StageSelect::BuildAhead() { WhenEnabled(); }

void UI_StageSelect::WhenEnabled() {
    // The campaign may have moved on by any number of stages since the last showing.
    if (!currentTile || currentTile->GetPosition() != StagePosition::Current) {
        BuildTiles();
    } else {
        for (const Ref<StageSelectTile>& tile : tiles) tile->UpdateInfo();
    }
    // Runs after the tiles are settled, since the index comes from their order: three won stages
    // put the current one at 3.
    scrollController->Refresh(
        IndexOf(tiles, currentTile), [this](int position) { UpdateBackground(position); }, nullptr);
}

void UI_StageSelect::BuildTiles() {
    // Without this, the new tiles would be added after the old ones.
    ResetInfo();
    const auto add = [this](const LevelContainerPtr& stage) {
        tiles.emplace_back(Instantiate(*tileParent, "Stage", tilePrefab).Get<StageSelectTile>())->Setup(stage);
    };
    const LevelManager& campaign = MasterManager::LevelManager();
    std::ranges::for_each(campaign.LevelContainerHistory(), add);
    add(campaign.GetCurrentCampaignLevelContainer());
    // Taken between the current stage and the future ones, while the current tile is still the
    // last in the list.
    currentTile = tiles.back();
    std::ranges::for_each(campaign.LevelContainerFuture(), add);
}

void UI_StageSelect::ResetInfo() {
    // A null current tile is what makes the next WhenEnabled build anew.
    currentTile = nullptr;
    // The exchange empties the member first, so the loop walks a list of its own.
    for (const Ref<StageSelectTile>& tile : std::exchange(tiles, {})) {
        // Out of the strip at once, since that counts its children.
        Node& node = tile->GetNode();
        node.SetActive(false);
        node.SetParent(GetNode());
        node.Destroy();
    }
}

void UI_StageSelect::UpdateBackground(int position) const {
    // A position outside the list keeps the last background.
    if (HasIndex(tiles, position)) backgroundImage->sprite = tiles[position]->CurrentBackground();
}

void UI_StageSelect::ReturnToMenu() {
    if (PanelManager::IsPanelEnabled(PanelID::StageSelect))
        PanelManager::SwitchToScreen(PanelID::StageSelect, PanelID::MainMenu);
}
