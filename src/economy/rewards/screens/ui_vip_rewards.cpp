/*
 * Writes the daily coins and gems once, on the first frame, and checks at each enabling whether
 * they are due.
 */
#include "economy/rewards/screens/ui_vip_rewards.h"

#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/store_info.h"
#include "engine/audio/audio.h"
#include "engine/widgets/label.h"
#include "ui/popups/popup.h"

void UI_VIPRewards::OnFirstFrame() {
    coinsAmount->SetText(fmt::format("x{}", MasterManager::StoreInfo().coinsForVIP));
    gemsAmount->SetText(fmt::format("x{}", MasterManager::StoreInfo().gemsForVIP));
}

void UI_VIPRewards::WhenEnabled() {
    // Cancelling goes through the popup's own default path, as if the player had turned it down.
    if (!MasterManager::RewardsManager().TimeToGetPremiumRewards()) popup->DefaultCancelled();
    Audio::Play("UI_VIP_Unlock");
}
