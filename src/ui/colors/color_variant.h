#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

class Image;
class Label;
class ModelRenderer;

NAMED_ENUM(ColorVariantCategories, GemColorTypes, RarityColorTypes);

// Gives something that is drawn several colours, of which ColorVariantManager picks one for a whole category at once.
class ColorVariant : public Component {
public:
    ColorVariantCategories category = ColorVariantCategories::GemColorTypes;
    std::vector<Color> variants;

    void Register();
    // A variant that the list lacks is logged, and the colour stays. Without its element the variant does nothing.
    void RefreshColor(int variant);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Finds what the kind colours, on the same node.
    virtual bool FindElement() = 0;
    virtual void Paint(Color color) = 0;

    bool initialized = false;
    bool registered = false;
};

// Colours the Image on its node, whether that shows a sprite or a texture.
class ImageColorVariant final : public ColorVariant {
    bool FindElement() override;
    void Paint(Color color) override;

    Ref<Image> image;
};

// Colours the Label on its node.
class TextColorVariant final : public ColorVariant {
    bool FindElement() override;
    void Paint(Color color) override;

    Ref<Label> text;
};

// Colours a model in the scene, through the ModelRenderer on its node.
class SpriteRendererColorVariant final : public ColorVariant {
    bool FindElement() override;
    void Paint(Color color) override;

    Ref<ModelRenderer> spriteRenderer;
};
