/*
 * Paints a drawn element in the colour that its category shows at the moment. OnCreate looks for
 * the element through the subclass, and OnEnable registers with ColorVariantManager and paints.
 * Later changes come from the manager through RefreshColor, until OnDestroy takes the component
 * out again.
 */
#include "ui/colors/color_variant.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/render/model_renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/colors/color_variant_manager.h"

void ColorVariant::Register() {
    // OnEnable can run many times, and a second registration would put the component in the
    // manager's list twice.
    if (!std::exchange(registered, true)) ColorVariantManager::RegisterColorVariant(category, *this);
}

void ColorVariant::RefreshColor(int variant) {
    if (!initialized) return;
    if (!HasIndex(variants, variant)) return Log::Error("'{}' has no colour variant {}", GetNode().Path(), variant);
    Paint(variants[variant]);
}

void ColorVariant::OnCreate() { initialized = FindElement(); }

void ColorVariant::OnEnable() {
    Register();
    // Registering does not paint, so the current colour has to be fetched here.
    RefreshColor(ColorVariantManager::GetColorIndex(category));
}

void ColorVariant::OnDestroy() { ColorVariantManager::UnregisterColorVariant(category, *this); }

bool ImageColorVariant::FindElement() { return static_cast<bool>(image = GetNode().Get<Image>()); }

void ImageColorVariant::Paint(Color color) {
    if (image) image->color = color;
}

bool TextColorVariant::FindElement() { return static_cast<bool>(text = GetNode().Get<Label>()); }

void TextColorVariant::Paint(Color color) {
    if (text) text->SetColor(color);
}

bool SpriteRendererColorVariant::FindElement() {
    return static_cast<bool>(spriteRenderer = GetNode().Get<ModelRenderer>());
}

void SpriteRendererColorVariant::Paint(Color color) {
    if (spriteRenderer) spriteRenderer->OwnMaterial().tint = color;
}
