/*
 * Holds, for each category, the colour index and the registered components, in an array that
 * belongs to the World. A new index is passed on to those components, which pick the colour from
 * their own lists.
 */
#include "ui/colors/color_variant_manager.h"

#include "engine/base/lists.h"
#include "engine/scene/world.h"

namespace ColorVariantManager {
namespace {

struct Category {
    std::vector<Ref<ColorVariant>> variants;
    int colorIndex = 0;
};

Category& Find(ColorVariantCategories category) {
    return World::Get<std::array<Category, EnumCount<ColorVariantCategories>()>>().at(ToInt(category));
}

}  // namespace

int GetColorIndex(ColorVariantCategories category) { return Find(category).colorIndex; }

void SetColorIndex(ColorVariantCategories category, int index) {
    // The new index is stored before the refresh, because RefreshAll reads it back. Setting the
    // index it already has repaints nothing.
    if (std::exchange(Find(category).colorIndex, index) != index) RefreshAll(category);
}

void RefreshAll(ColorVariantCategories category) {
    for (const Ref<ColorVariant>& variant : Find(category).variants) variant->RefreshColor(GetColorIndex(category));
}

// Does not look for duplicates; ColorVariant::Register sees to that with its flag.
void RegisterColorVariant(ColorVariantCategories category, ColorVariant& variant) {
    Find(category).variants.emplace_back(variant);
}

bool UnregisterColorVariant(ColorVariantCategories category, ColorVariant& variant) {
    return EraseFirst(Find(category).variants, &variant);
}

}  // namespace ColorVariantManager
