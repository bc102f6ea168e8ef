/*
 * Fills the toy spots with the player's units and keeps the idle chest's animation and sound in
 * step with the rewards. Activate spawns the toys once, until OnDisable clears the flag. Each
 * frame moves the coins on, then follows the chest as soon as the managers are ready.
 */
#include "screens/diorama/menu_diorama.h"

#include <algorithm>
#include <array>

#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "screens/diorama/menu_toy_container.h"
#include "ui/panels/panel_manager.h"

namespace {

constexpr std::array chestSounds = {"UI_ChestShimmer", "UI_MMChestPulse"};

struct Toy {
    int id = 0;
    int rank = 0;
    UnitData::PreviewSize size{};
};

// The player's units of the highest ranks, smallest kind first.
std::vector<Toy> ChooseToys(int count) {
    std::vector<Toy> toys;
    for (const auto& [id, units] : MasterManager::ArmyManager().Army()) {
        const UnitData* kind = MasterManager::AnimalsContainer().FindAnimal(id);
        // Units whose kind is not in the catalogue are left out.
        if (!kind) continue;
        for (const UnitContainer& unit : units) toys.push_back({id, unit.unitRank, kind->previewSize});
    }
    // Rank decides who gets in, size only where they stand. With two spots and ranks 3, 1 and 2,
    // the 3 and the 2 stay and are then ordered by size. Stable sorting keeps equals in the army's
    // order.
    std::ranges::stable_sort(toys, std::greater(), &Toy::rank);
    // The minimum lets this only shorten the list; growing it would add blank toys with id 0.
    toys.resize(std::min(count, Count(toys)));
    std::ranges::stable_sort(toys, {}, &Toy::size);
    return toys;
}

}  // namespace

Ref<MenuDiorama> MenuDiorama::ActiveInstance() { return World::Get<Ref<MenuDiorama>>(); }

void MenuDiorama::OnCreate() {
    World::Get<Ref<MenuDiorama>>() = this;
    enemies.resize(enemySpawnCount);
    friendlyAnimals.resize(playerSpawnCount);
}

void MenuDiorama::Activate() {
    // The exchange sets the flag and returns its old value, so repeated calls do not choose again.
    if (!std::exchange(isActivated, true)) SpawnToys();
}

void MenuDiorama::OnDisable() {
    isActivated = false;
    // The list is emptied in the same step, so no coin from this visit lives on into the next.
    for (const Coin& coin : std::exchange(activeCoins, {})) {
        if (coin.effect) coin.effect->SetActive(false);
    }
}

void MenuDiorama::SpawnToys() const {
    // All spots are cleared first, because there may be fewer toys than spots and the rest must
    // stand empty.
    for (const Ref<MenuToyContainer>& spot : menuToyContainers) spot->Clear();
    const std::vector<Toy> toys = ChooseToys(Count(menuToyContainers));
    for (int i = 0; i < Count(toys); ++i) menuToyContainers[i]->Init(toys[i].id, toys[i].rank);
}

void MenuDiorama::OnFrame() {
    AdvanceCoins();
    if (!MasterManager::Initialized()) return;
    if (chestAnimator->IsActiveAndEnabled()) FollowIdleChest();
    // Every frame, so that the chest is heard again whenever the menu is back on top.
    CheckAudio();
}

void MenuDiorama::FollowIdleChest() const {
    const bool isFull = MasterManager::RewardsManager().IdleChestAtCapacity();
    // The flag changes only from the resting state that contradicts it: full while in IdleClosed,
    // or not full while in IdleFull. In any other state the chest is left to finish, and a later
    // frame tries again.
    if (chestAnimator->CurrentState() != (isFull ? "IdleClosed" : "IdleFull")) return;
    chestAnimator->SetBool("ChestFull", isFull);
}

bool MenuDiorama::ShouldPlayDioramaAudio() {
    return PanelManager::IsPanelEnabled(PanelID::MainMenu) && !PanelManager::IsPanelEnabled(PanelID::Settings);
}

void MenuDiorama::CheckAudio() {
    if (!MasterManager::RewardsManager().IdleChestAtCapacity()) return DisableAudio();
    if (!ShouldPlayDioramaAudio()) return;
    for (const char* sound : chestSounds) {
        // This runs each frame, so a sound already playing must not be started again.
        if (!Audio::IsPlaying(sound)) Audio::Play(sound);
    }
}

void MenuDiorama::DisableAudio() {
    for (const char* sound : chestSounds) {
        if (Audio::IsPlaying(sound)) Audio::Stop(sound);
    }
}
