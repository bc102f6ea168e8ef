/*
 * Shows an amount of currency that rises and fades, then switches its node off. Initialise resets
 * the whole state, and OnFrame moves it on.
 */
#include "ui/flyouts/currency_flyout.h"

#include "core/global.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/global_icons.h"

void CurrencyFlyout::Initialise(Vec2 position, Currency type, int amount) {
    icon->sprite = Global::globalIcons().currencyIcons.at(ToInt(type));
    amountField->SetNumber(amount);
    group->alpha = 1.0f;
    // Must precede UpdatePosition, which works out the height from it.
    timeAlive = 0.0f;
    UpdatePosition(position);
}

// The rise is added to the stored start and not to the last position, so it does not build up over
// the frames.
void CurrencyFlyout::UpdatePosition(Vec2 position) {
    startingPosition = position;
    Widget::Of(GetNode()).SetPosition(position + Vec2(0.0f, riseSpeed.Evaluate(timeAlive / lifespan)));
}

void CurrencyFlyout::OnFrame() {
    timeAlive += Time::Delta();
    if (timeAlive >= lifespan) return GetNode().SetActive(false);
    UpdatePosition(startingPosition);
    group->alpha = fadeSpeed.Evaluate(timeAlive / lifespan);
}
