#pragma once

#include <vector>

#include "screens/menu/stage_select_tile_state.h"

// One stage of the campaign in the carousel, in the colours of its era.
class StageSelectTile final : public Component {
public:
    using Position = StagePosition;

    Ref<UILocLabelBase> levelName;
    Ref<UILocLabelBase> stageNumber;
    Ref<Image> levelIcon;
    Ref<Image> background;
    std::vector<Ref<StageSelectTileState>> faces;  // By Position.

    void Setup(LevelContainerPtr container);
    void UpdateInfo() const;

    int CurrentIndex() const { return currentLevelContainer->CurrentIndex; }
    Position GetPosition() const;
    const Sprite& CurrentBackground() const { return scenery; }
    StageSelectTileState& SelectedTileState() const { return *faces.at(static_cast<int>(GetPosition())); }

private:
    LevelContainerPtr currentLevelContainer;
    Sprite scenery;
};
