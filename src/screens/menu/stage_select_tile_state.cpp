/*
 * Fills in a face of a stage's tile. Initialise splits on the position: the current stage goes
 * through ShowLevel, which reads the player's present level, while the others show the totals of
 * their container, and both paths end in ShowRewards. Members that exist only on some faces are
 * touched only on the matching path, so the position passed in must be the one that this face
 * stands for.
 */
#include "screens/menu/stage_select_tile_state.h"

#include "army/areas/area_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/menu/ui_progress_container.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"

namespace {

void Show(const StageSelectTileState::Reward& reward, int amount) {
    reward.group->SetActive(amount > 0);
    reward.count->SetText(fmt::format("x{}", amount));
}

std::optional<AnimalRarity> UnlockOf(const Level& level) {
    if (!level.unlocksAnimal) return std::nullopt;
    const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
    return catalogue.GetAnimalRarity(catalogue.GetIDFromEnum(level.animalUnlockable));
}

}  // namespace

void StageSelectTileState::Initialise(const LevelContainer& container, StagePosition position) const {
    const Level& level = *MasterManager::LevelManager().GetCurrentCampaignLevel();
    if (position == StagePosition::Current) return ShowLevel(level);

    currentLevelText->SetSubstituteValues(container.GetFirstIndex() + 1);
    // A stage that begins at index 40, seen from level index 37, unlocks in 3 levels. The face of
    // a stage already passed has no such label.
    if (position == StagePosition::Next)
        unlocksInLevel->SetSubstituteValues(container.GetFirstIndex() - level.levelIndex);
    ShowRewards(container.GetTotalCurrencyRewards(), container.GetTotalChestRewards(),
                container.HasAnimalUnlock() ? std::optional(container.AnimalUnlockRarity()) : std::nullopt);
}

void StageSelectTileState::ShowLevel(const Level& level) const {
    currentLevelText->SetSubstituteValues(level.levelIndex + 1);
    progressContainer->UpdateNodes();

    // A warp outranks a boss in the text: a level with both shows only the warp's. The buttons
    // look at the boss alone, so that level still gets the boss button.
    const bool warps = level.overrideLevelPrefab.has_value();
    warpBattleText->SetActive(warps);
    bossBattleText->SetActive(level.hasBoss && !warps);
    rewardsBase->SetActive(!level.hasBoss && !warps);
    bossBattleButton->SetActive(level.hasBoss);
    attackBattleButton->SetActive(!level.hasBoss);

    CurrencyAmounts currencies = level.CurrencyRewards();
    // The base coins are held apart from the listed rewards and join them in a local copy: 200
    // listed and 50 base show as x250.
    currencies[ToInt(Currency::Coins)] += level.ActualBaseCoinReward();
    ShowRewards(currencies, level.chestRewards, UnlockOf(level));
}

void StageSelectTileState::ShowRewards(const CurrencyAmounts& currencies, const ChestAmounts& chests,
                                       std::optional<AnimalRarity> unlock) const {
    Show(coins, currencies[ToInt(Currency::Coins)]);
    Show(gems, currencies[ToInt(Currency::Gems)]);
    Show(basicChests, chests[ToInt(ChestTypes::BasicChest)]);
    Show(epicChests, chests[ToInt(ChestTypes::EpicChest)]);
    animalGO->SetActive(unlock.has_value());
    // The sprites must be in the order of the rarity values, with one for each rarity that can be
    // unlocked.
    if (unlock) animalUnlockImage->sprite = animalRaritySprites.at(ToInt(*unlock));
}

void StageSelectTileState::GoToBattleground() {
    if (!PanelManager::IsPanelEnabled(PanelID::StageSelect)) return;
    PanelManager::DisablePanel(PanelID::StageSelect);
    Audio::Play("UI_In");
    MasterManager::AreaManager().GoToBattlefield();
}
