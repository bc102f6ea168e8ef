/*
 * Shows a reward on its wedge, with stars for an animal's rank or a number for a currency's
 * amount.
 */
#include "economy/wheel/screens/spin_wheel_wedge.h"

#include "economy/wheel/spin_wheel_reward.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/flyouts/stars_container.h"

void SpinWheelWedge::Initialise(const SpinWheelReward& reward) {
    const bool isUnit = reward.rewardType == SpinWheelRewardType::Animal;
    icon->sprite = reward.icon;
    nameText->GetNode().SetActive(!isUnit);
    stars->GetNode().SetActive(isUnit);
    if (isUnit) {
        stars->UpdateStars(reward.animalRank);
    } else {
        // ReadSlot gives an animal slot no amounts, so CurrencyAmount would throw for one.
        nameText->SetNumber(reward.CurrencyAmount());
    }
}
