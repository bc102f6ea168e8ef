#pragma once

#include "ui/colors/color_variant.h"

// Knows which of their colours the elements of each category show. Every category starts on its first.
namespace ColorVariantManager {

int GetColorIndex(ColorVariantCategories category);
void SetColorIndex(ColorVariantCategories category, int index);
void RefreshAll(ColorVariantCategories category);

void RegisterColorVariant(ColorVariantCategories category, ColorVariant& variant);
bool UnregisterColorVariant(ColorVariantCategories category, ColorVariant& variant);

}  // namespace ColorVariantManager
