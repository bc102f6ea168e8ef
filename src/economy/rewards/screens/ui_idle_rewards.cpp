/*
 * Shows the idle chest's rates and contents, refreshes them as the minutes pass and pays them out.
 * WhenEnabled takes a fresh picture and forgets any advert, so it must not run between watching an
 * advert and claiming. OnFrame, the advert callback and the claim work together through two flags
 * to keep to that.
 */
#include "economy/rewards/screens/ui_idle_rewards.h"

#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "screens/bars/ui_currency_panel.h"
#include "screens/menu/ui_main_menu_screen.h"
#include "services/adverts/ad_manager.h"
#include "services/remote/ab_testing_manager.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr int advertMultiplier = 3;

}  // namespace

void UI_IdleRewards::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::IdleRewards, this, [this] { WhenEnabled(); });
    // The subscription serves later openings; this call fills in the one already under way.
    WhenEnabled();
}

void UI_IdleRewards::WhenEnabled() {
    const RewardsManager& rewards = MasterManager::RewardsManager();
    previousMinute = Time::LocalNow().Minute();
    hasOpenedAtMaxCapacity = rewards.IdleChestAtCapacity();
    hasSeenVideoAd = false;

    coinsRate->SetSubstituteValues(rewards.CurrentIdleCoinRate());
    gemsRate->SetSubstituteValues(rewards.CurrentIdleGemRate());
    coinsAmount->SetNumber(rewards.CurrentIdleCoinCoffiers());
    gemsAmount->SetNumber(rewards.CurrentIdleGemCoffiers());
    gemsParent->SetActive(!ABTestingManager::RemoveIdleChestGems());
    threeTimesRewardButton->SetActive(hasOpenedAtMaxCapacity);
    closeButton->SetActive(true);
}

void UI_IdleRewards::OnFrame() {
    const int minute = Time::LocalNow().Minute();
    // Stores the new minute and compares the old one in a single step, so the rest runs only when
    // the minute changes.
    if (std::exchange(previousMinute, minute) == minute) return;
    RewardsManager& rewards = MasterManager::RewardsManager();
    // A chest that was full at opening has nothing to add, and a refresh would wipe hasSeenVideoAd
    // and the tripled amount.
    if (hasOpenedAtMaxCapacity && rewards.IdleChestAtCapacity()) return;
    rewards.UpdateIdleChest();
    WhenEnabled();
}

void UI_IdleRewards::TripleRewards() {
    AdManager::ShowRewarded("idle_triple_rewards", [screen = Ref(this)] { screen->OnAdvertWatched(); });
}

void UI_IdleRewards::OnAdvertWatched() {
    hasSeenVideoAd = true;
    threeTimesRewardButton->SetActive(false);
    closeButton->SetActive(false);
    // Changes only the number shown, 200 coins to 600; the payout waits for the claim. Gems are
    // not multiplied.
    coinsAmount->SetNumber(advertMultiplier * MasterManager::RewardsManager().CurrentIdleCoinCoffiers());
}

void UI_IdleRewards::ClaimRewards() {
    // Keeps a late second tap from claiming again once the panel is closed.
    if (!PanelManager::IsPanelEnabled(PanelID::IdleRewards)) return;
    ClaimRewardsHeadless();
    PanelManager::DisablePanel(PanelID::IdleRewards);
}

void UI_IdleRewards::ClaimRewardsHeadless() {
    // Reading the flag also clears it, so one advert counts for one claim.
    MasterManager::RewardsManager().ClaimIdleChest(std::exchange(hasSeenVideoAd, false));
    MasterManager::UIManager().currencyPanel->UpdateCurrencyOnScreen();
    MasterManager::UIManager().mainMenuScreen->UpdateIdle();
    // Lets the refresh in OnFrame run again.
    hasOpenedAtMaxCapacity = false;
}

void UI_IdleRewards::Dismiss() { hasSeenVideoAd ? ClaimRewards() : PanelManager::DisablePanel(PanelID::IdleRewards); }
