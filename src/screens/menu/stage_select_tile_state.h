#pragma once

#include <optional>
#include <vector>

#include "army/catalogue/animal_rarity.h"
#include "army/levels/level_container.h"
#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

class Image;
class Label;
class UI_ProgressContainer;
class UILocLabelBase;

// Where a stage lies from the one that the player is in.
enum class StagePosition { Before, Current, Next };

// One of the three faces of a stage's tile. The current stage shows what its next battle pays, the others their totals.
class StageSelectTileState final : public Component {
public:
    struct Reward {
        Ref<Node> group;
        Ref<Label> count;
    };

    Ref<UILocLabelBase> currentLevelText;
    Ref<Node> rewardsBase;
    Reward coins;
    Reward gems;
    Reward basicChests;
    Reward epicChests;
    Ref<Node> animalGO;
    Ref<Image> animalUnlockImage;
    std::vector<Sprite> animalRaritySprites;

    // Only on the face of a stage ahead.
    Ref<UILocLabelBase> unlocksInLevel;

    // Only on the face of the current stage.
    Ref<UI_ProgressContainer> progressContainer;
    Ref<Node> bossBattleText;
    Ref<Node> warpBattleText;
    Ref<Node> bossBattleButton;
    Ref<Node> attackBattleButton;

    void Initialise(const LevelContainer& container, StagePosition position) const;
    static void GoToBattleground();

private:
    void ShowLevel(const Level& level) const;
    void ShowRewards(const CurrencyAmounts& currencies, const ChestAmounts& chests,
                     std::optional<AnimalRarity> unlock) const;
};
