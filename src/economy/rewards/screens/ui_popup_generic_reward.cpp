/*
 * Writes the amount won behind an x, so 50 reads x50.
 */
#include "economy/rewards/screens/ui_popup_generic_reward.h"

#include "ui/localisation/ui_loc_label_base.h"

void UI_PopupGenericReward::SetReward(int /*reward*/, int amount) {
    amountLoc->SetTextDirectly(fmt::format("x{}", amount));
}
