/*
 * Polls AdManager at intervals and sets a button and its animator to match.
 */
#include "services/adverts/rewarded_ad_handler.h"

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "services/adverts/ad_manager.h"

void RewardedAdHandler::UpdateButton() {
    // A loaded interstitial is enough, since ShowRewarded falls back on one; without an AdManager
    // the button stays inactive.
    const bool available = AdManager::HasInstance() && AdManager::Instance()->IsAnyRewardedAdAvailable();
    button->SetInteractable(available);
    if (buttonAnim) buttonAnim->SetBool("Inactive", !available);
    testTimer = 0.0f;
}

void RewardedAdHandler::OnFrame() {
    testTimer += Time::Delta();
    if (testTimer >= testFrequency) UpdateButton();
}
