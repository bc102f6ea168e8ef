#include "ui/colors/color_variant.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/render/model_renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/colors/color_variant_manager.h"

void ColorVariant::Register() {
    if (!std::exchange(registered, true)) ColorVariantManager::RegisterColorVariant(category, *this);
}

void ColorVariant::RefreshColor(int variant) {
    if (!HasIndex(variants, variant)) return Log::Error("'{}' has no colour variant {}", GetNode().Path(), variant);
    Paint(variants[variant]);
}

void ColorVariant::OnEnable() {
    Register();
    RefreshColor(ColorVariantManager::GetColorIndex(category));
}

void ColorVariant::OnDestroy() { ColorVariantManager::UnregisterColorVariant(category, *this); }

void ImageColorVariant::Paint(Color color) { GetNode().Get<Image>()->color = color; }

void TextColorVariant::Paint(Color color) { GetNode().Get<Label>()->SetColor(color); }

void SpriteRendererColorVariant::Paint(Color color) { GetNode().Get<ModelRenderer>()->OwnMaterial().tint = color; }
