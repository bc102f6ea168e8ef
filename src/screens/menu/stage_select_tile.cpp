/*
 * Dresses a carousel tile for a stage and picks which of its faces to show. Setup stores the
 * container first, since the index, the position and the chosen face are all worked out from it.
 * UpdateInfo works out the position afresh, so it can be called again without repeating the
 * artwork.
 */
#include "screens/menu/stage_select_tile.h"

#include "army/areas/area_manager.h"
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "ui/localisation/ui_loc_label_base.h"

namespace {

constexpr int levelsPerStage = 10;

}  // namespace

void StageSelectTile::Setup(LevelContainerPtr container) {
    currentLevelContainer = std::move(container);
    // GetFirstIndex counts levels, so a stage that begins at level index 30 asks for environment
    // 30 / 10 = 3.
    const EnvironmentAreaContainer& era =
        MasterManager::AreaManager().GetLevelEnvironment(currentLevelContainer->GetFirstIndex() / levelsPerStage);
    levelIcon->sprite = era.areaIcon;
    levelName->SetNewLocID(currentLevelContainer->levelName);
    stageNumber->SetSubstituteValues(CurrentIndex() + 1);

    // The stages of an era take its palettes in turn.
    const auto inTurn = [this](const auto& palettes) { return palettes.at(CurrentIndex() % Count(palettes)); };
    // With three colours, index 5 takes entry 5 % 3 = 2. Neither list may be empty, as the
    // remainder is taken by its length.
    background->sprite.paint = inTurn(era.areaColour);
    scenery = Sprite(inTurn(era.areaBackgrounds)).Painted(inTurn(era.areaColour));
    UpdateInfo();
}

void StageSelectTile::UpdateInfo() const {
    const StageSelectTileState& shown = SelectedTileState();
    for (const Ref<StageSelectTileState>& face : faces) face->GetNode().SetActive(face == &shown);
    shown.Initialise(*currentLevelContainer, GetPosition());
}

StageSelectTile::Position StageSelectTile::GetPosition() const {
    const int reached = MasterManager::LevelManager().CurrentContainerIndex();
    if (CurrentIndex() == reached) return Position::Current;
    return CurrentIndex() < reached ? Position::Before : Position::Next;
}
