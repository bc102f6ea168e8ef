/*
 * Keeps images that would show nothing away from the painter, and tells which ones wholly cover
 * what lies behind them.
 */
#include "engine/widgets/image.h"

#include "engine/widgets/painter.h"

void Image::Draw(Painter& painter, const Rect& rect) const {
    if (keepAspect && !sprite) return;
    if (color.a > 0.0f && fillAmount > 0.0f && !rect.IsEmpty()) painter.DrawImage(*this, rect);
}

bool Image::FillsItsRectangle() const {
    return IsEnabled() && (opaque || !sprite) && !keepAspect && !additive && color.a >= 1.0f && fillAmount >= 1.0f;
}
