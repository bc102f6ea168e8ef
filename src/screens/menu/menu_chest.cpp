/*
 * Switches a chest's place between its three looks. Refresh takes the count and the remaining time
 * from the managers, and OnFrame then runs down that copy by itself, so a change to the real timer
 * shows only after another Refresh.
 */
#include "screens/menu/menu_chest.h"

#include "army/inventory_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "ui/panels/panel_manager.h"

void MenuChest::Refresh() {
    const int held = MasterManager::InventoryManager().GetAmountOfChests(type);
    empty->SetActive(held <= 0);
    amountBadge->SetActive(held > 0);
    if (held <= 0) {
        // Without this, OnFrame would go on counting and light one of the other faces over the
        // empty one.
        timing = false;
        filling->SetActive(false);
        full->SetActive(false);
        return;
    }

    if (PanelManager::IsPanelEnabled(PanelID::MainMenu)) {
        Audio::Play(type == ChestTypes::BasicChest ? "UI_BasicChest" : "UI_EpicChest");
    }
    amountText->SetNumber(held);
    timer = static_cast<float>(MasterManager::RewardsManager().GetTimeRemaining(type));
    ShowTime();
}

bool MenuChest::IsEmpty() const { return empty->IsActive(); }

void MenuChest::OnFrame() {
    if (!timing) return;
    timer -= Time::Delta();
    ShowTime();
}

void MenuChest::ShowTime() {
    // At zero this turns false, and OnFrame returns early from then on.
    timing = timer > 0.0f;
    timeText->SetText(Global::TimeFormattedString(std::trunc(timer)));
    filling->SetActive(timing);
    full->SetActive(!timing);
}
