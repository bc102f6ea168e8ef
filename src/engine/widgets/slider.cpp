/*
 * Turns a value into the right anchor of a fill widget, so that layout itself draws the bar.
 */
#include "engine/widgets/slider.h"

void Slider::SetValue(float newValue) {
    // NaN fails every comparison, so it is caught before the clamp and empties the bar.
    value = std::isnan(newValue) ? min : Clamp(newValue, min, max);
    if (!fill) return;
    const float share = InverseLerp(min, max, value);
    fill->GetNode().SetActive(share > 0.0f);
    // SetAnchors discards cached layout up to the root, so an unchanged share skips it.
    if (share > 0.0f && share != fill->AnchorMax().x) fill->SetAnchors({0.0f, 0.0f}, {share, 1.0f});
}

void Slider::SetFill(Widget& widget) {
    fill = widget;
    SetValue(value);
}
