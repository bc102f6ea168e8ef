#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Image;
class ModelRenderer;

// Slides a texture of a material at a steady speed, for rivers and lava. The three kinds below differ in whose material
// it is. One that finds no renderer says so and switches itself off.
class MaterialScroller : public Component {
public:
    std::string uvName;  // The main texture when empty.
    Vec2 speed;          // Texture units a second.
    Vec2 offset;         // Stays between -1 and 1.

protected:
    // The first renderer gets a material of its own, which the others then share.
    bool TakeMaterial(const std::vector<Ref<ModelRenderer>>& renderers);
    void StartFromMaterial();
    void OnFrame() override;

private:
    MaterialPtr thisMaterial;
};

// Scrolls the model on its own node.
class ScrollingUVsExternal final : public MaterialScroller {
    void OnCreate() override;
};

// Scrolls several models as one.
class ScrollingUVs final : public MaterialScroller {
public:
    std::vector<Ref<ModelRenderer>> targetRenderers;

private:
    void OnCreate() override;
};

// The same, from an offset of its own.
class ScrollingUVGroup final : public MaterialScroller {
public:
    std::vector<Ref<ModelRenderer>> targetRenderers;

private:
    void OnCreate() override { TakeMaterial(targetRenderers); }
};

// Slides the picture within an image, a step at a time.
class UIScrollingUV final : public Component {
public:
    Ref<Image> targetImage;
    bool autoScroll = false;  // The step follows from the rate.
    Vec2 scrollRate;
    Vec2 scrollValue;  // The step.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Vec2 size;  // Of the part shown, as it was at the start, so that rounding cannot stretch it.
};

// Holds a model's texture at an offset, which may grow without end.
class SpriteScrollingUV final : public Component {
public:
    Ref<ModelRenderer> target;
    bool autoScroll = false;
    Vec2 scrollValue;  // The offset.
    Vec2 scrollRate;

private:
    void OnPhysicsStep() override;
};
