/*
 * Walks through the opened packs with two indexes, one for the pack and one for the card within
 * it. PresentPack shows a closed pack, a tap opens it, and each tap on a card moves the indexes on
 * and sends that card out. The animation calls UpdateCard to draw the card at the indexes, and
 * CloseScreen to present the next pack or leave for the list of all cards.
 */
#include "economy/rewards/screens/ui_opening_pack.h"

#include "army/catalogue/animals_container.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/collection/rarity.h"
#include "screens/collection/ui_animal_tile_collection.h"
#include "ui/global_icons.h"
#include "ui/panels/panel_manager.h"

void UI_OpeningPack::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::OpeningPack, this, [this] { WhenEnabled(); });
    WhenEnabled();
}

void UI_OpeningPack::WhenEnabled() {
    packs = MasterManager::RewardsManager().GetCardPacksOpened();
    totalCards = Count(MasterManager::RewardsManager().GetCardHistory());
    currentPackIndex = 0;
    currentCardIndex = 0;
    newPack = false;
    // A first pack without cards gives no unit, so the indexes move on to the first pack that has
    // some.
    if (!GetCurrentUnit()) TryIncrementPack();
    PresentPack();
}

void UI_OpeningPack::PresentPack() {
    ac->Play("On");
    if (!GetCurrentUnit()) return;
    packImage->sprite = Global::globalIcons().cardPackIcons.at(ToInt(packs[currentPackIndex].first));
    UpdateCard();
}

void UI_OpeningPack::Tap() {
    if (ac->CurrentState() == "OnIdle") return OpenPack();
    if (ac->CurrentState() != "CardIdle") return;
    if (totalCards <= 1) return Skip();

    // With packs of 3 and 2 cards, the third tap on a card finds the first pack spent and moves to
    // card 1 of the second. The fifth finds neither card nor pack, which clears CardsRemaining.
    const bool samePack = TryIncrementCard();
    newPack = !samePack && TryIncrementPack();
    if (newPack) ShowCount();
    ac->SetBool("CardsRemaining", samePack || newPack);
    ac->Play("CardOut");
}

void UI_OpeningPack::Skip() {
    if (!PanelManager::IsPanelEnabled(PanelID::OpeningPack)) return;
    if (totalCards > 1) return PanelManager::SwitchToScreen(PanelID::OpeningPack, PanelID::TotalPacks);
    // A lone card is not followed by the list, whose Return would clear the history, so it is
    // cleared here.
    MasterManager::RewardsManager().ClearHistory();
    PanelManager::DisablePanel(PanelID::OpeningPack);
}

void UI_OpeningPack::OpenPack() { ac->Play("Opening"); }

void UI_OpeningPack::CloseScreen() {
    if (!ac->GetBool("CardsRemaining")) return PanelManager::SwitchToScreen(PanelID::OpeningPack, PanelID::TotalPacks);
    // The flag is reset as it is read, so a pack is presented once and not after each of its
    // cards.
    if (std::exchange(newPack, false)) PresentPack();
}

void UI_OpeningPack::UpdateCard() {
    if (const auto unit = GetCurrentUnit()) {
        ShowCount();
        UpdateInfo(*unit);
    }
}

void UI_OpeningPack::UpdateInfo(int animalID) { animalTile->Initialise(animalID, 1, 1); }

void UI_OpeningPack::ShowCount() {
    cardCount->SetText(fmt::format("{}/{}", currentCardIndex + 1, packs.at(currentPackIndex).second.size()));
}

void UI_OpeningPack::PlayNewCardSound() const {
    if (const auto unit = GetCurrentUnit()) PlayRevealSound(MasterManager::AnimalsContainer().GetAnimalRarity(*unit));
}

std::optional<int> UI_OpeningPack::GetCurrentUnit() const {
    if (!HasIndex(packs, currentPackIndex) || !HasIndex(packs[currentPackIndex].second, currentCardIndex))
        return std::nullopt;
    return packs[currentPackIndex].second[currentCardIndex];
}

bool UI_OpeningPack::TryIncrementCard() {
    if (!HasIndex(packs, currentPackIndex) || !HasIndex(packs[currentPackIndex].second, currentCardIndex + 1))
        return false;
    ++currentCardIndex;
    return true;
}

bool UI_OpeningPack::TryIncrementPack() {
    // Sizes of 3, 0 and 2 lead from pack 0 straight to pack 2. When no pack is left, both indexes
    // stay as they are.
    for (int next = currentPackIndex + 1; next < Count(packs); ++next) {
        if (packs[next].second.empty()) continue;
        currentPackIndex = next;
        currentCardIndex = 0;
        return true;
    }
    return false;
}
