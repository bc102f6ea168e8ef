/*
 * Plays the opening of a chest from a copy of its cards, taken when the panel is enabled. The
 * first tap opens the chest, and later ones move currentIndex on, while the animation calls
 * UpdateCard and the sound methods at its own moments. After the last card the screen gives way to
 * the list of all cards, or to the main menu if there was no more than one.
 */
#include "economy/rewards/screens/ui_reward_screen.h"

#include "army/catalogue/animals_container.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/widgets/image.h"
#include "screens/collection/rarity.h"
#include "screens/collection/ui_animal_tile_collection.h"
#include "ui/global_icons.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"

namespace {

struct ChestLook {
    LocIDs name;
    std::string_view sound;
};

// Looked up by the number of the chest type, so the rows must keep the order of ChestTypes. A type
// added without a row still compiles and gets an empty sound.
constexpr std::array<ChestLook, EnumCount<ChestTypes>()> chestLooks = {{
    {LocIDs::Basic_Chest, "UI_OpenChestBasic"},
    {LocIDs::Epic_Chest, "UI_OpenChestEpic"},
    {LocIDs::StoreChest_Puppy, "UI_OpenChestBasic"},
    {LocIDs::StoreChest_Beast, "UI_OpenChestEpic"},
    {LocIDs::StoreChest_Kingdom, "UI_OpenChestLegendary"},
}};

}  // namespace

void UI_RewardScreen::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::Unlock, this, [this] { WhenEnabled(); });
    WhenEnabled();
}

void UI_RewardScreen::WhenEnabled() {
    const RewardsManager::ChestInfo& chest = MasterManager::RewardsManager().GetLastChestOpened();
    type = chest.type;
    ids = chest.animals;
    rank = chest.rank;
    currentIndex = 0;
    UpdateCard();

    headerText->SetNewLocID(chestLooks.at(ToInt(type)).name);
    claimButton->SetActive(Count(ids) <= 1);
    skipButton->SetActive(Count(ids) > 1);
    const GlobalIcons& icons = Global::globalIcons();
    closedChestImage->sprite = icons.chestIcons.at(ToInt(type));
    chestImage->sprite = icons.rewardsChestIcons.at(ToInt(type));
    chestImageBack->sprite = icons.rewardsChestBackIcons.at(ToInt(type));
    ac->Play("On");
}

void UI_RewardScreen::Tap() {
    if (!PanelManager::IsPanelEnabled(PanelID::Unlock)) return;
    const std::string_view state = ac->CurrentState();
    if (state == "On" || state == "OnIdle") return OpenChest();
    // In any other state, such as the chest's opening, a tap does nothing and no card is passed
    // over.
    if (state != "OpenedIdle" && state != "OpeningAnother") return;

    // With 3 cards, two taps lead to indexes 1 and 2 and the third ends the show. The index then
    // stands past the end, which is why UpdateCard and PlayNewCardSound check it.
    if (++currentIndex < Count(ids)) {
        ac->Play("OpeningAnother");
    } else if (Count(ids) > 1) {
        PanelManager::SwitchToScreen(PanelID::Unlock, PanelID::TotalPacks);
    } else {
        // The list of all cards is left out here, so the history is cleared on the way to the
        // menu.
        MasterManager::RewardsManager().ClearHistory();
        PanelManager::SwitchToScreen(PanelID::Unlock, PanelID::MainMenu);
    }
}

void UI_RewardScreen::OpenChest() { ac->Play("Opening"); }

void UI_RewardScreen::Skip() {
    Audio::Stop("UI_ChestShimmer");
    PanelManager::SwitchToScreen(PanelID::Unlock, PanelID::TotalPacks);
}

void UI_RewardScreen::UpdateCard() {
    if (HasIndex(ids, currentIndex)) animalTile->Initialise(ids[currentIndex], 1, rank);
}

void UI_RewardScreen::PlayChestSound() {
    firstCard = true;
    Audio::Play(chestLooks.at(ToInt(type)).sound);
    for (const char* sound : {"UI_CardRevealCommon", "UI_CardRevealEpic", "UI_CardRevealLegendary"}) Audio::Stop(sound);
}

void UI_RewardScreen::PlayNewCardSound() {
    // The exchange spends the flag set by PlayChestSound: the first card makes no sound of its
    // own, the second does.
    if (std::exchange(firstCard, false) || !HasIndex(ids, currentIndex)) return;
    PlayRevealSound(MasterManager::AnimalsContainer().GetAnimalRarity(ids[currentIndex]));
}
