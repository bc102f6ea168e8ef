/*
 * Copies the totals that the rewards manager holds into the two amount labels whenever WhenEnabled
 * runs. Five coins read as x5, and zero is still shown, as x0.
 */
#include "screens/notices/ui_error_compensation.h"

#include <fmt/format.h>

#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/widgets/label.h"

void UI_ErrorCompensation::WhenEnabled() const {
    const RewardsManager& rewards = MasterManager::RewardsManager();
    coinsAmount->SetText(fmt::format("x{}", rewards.GetCompensationCoinsGiven()));
    chestsAmount->SetText(fmt::format("x{}", rewards.GetCompensationChestsGiven()));
}
