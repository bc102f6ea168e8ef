/*
 * Shows how many gems wait in the rewards manager's queue whenever the popup opens, and updates
 * the number when more credits arrive.
 */
#include "economy/offerwall/screens/ui_offerwall_rewards.h"

#include "core/master_manager.h"
#include "economy/offerwall/offerwall_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/widgets/label.h"
#include "ui/popups/popup.h"

void UI_OfferwallRewards::OnCreate() {
    popup->onPopupEnabledCallback.Subscribe(this, [this] { OnPopupEnabled(); });
}

void UI_OfferwallRewards::OnPopupEnabled() const {
    // With nothing queued the popup cancels itself at once, rather than announce a gift of x0.
    if (MasterManager::RewardsManager().OfferwallRewardsQueue() <= 0) return popup->DefaultCancelled();
    UpdateInfo();
    // Subscribing anew puts this behind the rewards manager, which adds to the queue.
    OfferwallManager::OnReceivedRewards().Unsubscribe(this);
    OfferwallManager::OnReceivedRewards().Subscribe(this, [this](int /*credits*/) { UpdateInfo(); });
}

void UI_OfferwallRewards::UpdateInfo() const {
    gemsAmount->SetText(fmt::format("x{}", MasterManager::RewardsManager().OfferwallRewardsQueue()));
}
