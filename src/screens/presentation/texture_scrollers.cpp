/*
 * Moves textures by changing an offset or a texture rectangle over time. The material scrollers
 * take a material on creation and then shift it every frame, while the image and sprite scrollers
 * work in physics steps.
 */
#include "screens/presentation/texture_scrollers.h"

#include "core/util/transforms.h"
#include "engine/base/log.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"

namespace {

constexpr std::string_view mainTexture = "_MainTex";

// Drops the whole part and keeps the sign: 1.25 becomes 0.25, and -1.25 becomes -0.25.
Vec2 Wrapped(Vec2 offset) { return {offset.x - std::trunc(offset.x), offset.y - std::trunc(offset.y)}; }

}  // namespace

bool MaterialScroller::TakeMaterial(const std::vector<Ref<ModelRenderer>>& renderers) {
    if (renderers.empty() || !renderers.front()) {
        Log::Error("No renderer was found for '{}'", GetNode().Path());
        SetEnabled(false);
        return false;
    }
    // This has to come before the material is shared out, or the scrolling would also move other
    // models that use the same one.
    renderers.front()->OwnMaterial();
    thisMaterial = renderers.front()->SharedMaterial();
    for (const Ref<ModelRenderer>& renderer : renderers) {
        if (renderer && renderer != renderers.front()) renderer->SetSharedMaterial(thisMaterial);
    }
    return true;
}

void MaterialScroller::StartFromMaterial() { offset = thisMaterial->GetTextureOffset(mainTexture); }

void MaterialScroller::OnFrame() {
    // An axis without speed keeps its offset as it was set, so it is not wrapped either.
    const Vec2 moved = Wrapped(offset + speed * Time::Delta());
    if (speed.x != 0.0f) offset.x = moved.x;
    if (speed.y != 0.0f) offset.y = moved.y;
    thisMaterial->SetTextureOffset(uvName.empty() ? mainTexture : uvName, offset);
}

void ScrollingUVsExternal::OnCreate() {
    if (TakeMaterial({GetNode().Get<ModelRenderer>()})) StartFromMaterial();
}

void ScrollingUVs::OnCreate() {
    if (TakeMaterial(targetRenderers)) StartFromMaterial();
}

void UIScrollingUV::OnCreate() {
    if (targetImage) {
        size = targetImage->uv.Size();
        return;
    }
    Log::Error("UIScrollingUV on '{}' has no Target Image set!", TLUtils::Transforms::GetFullName(*this));
    SetEnabled(false);
}

void UIScrollingUV::OnPhysicsStep() {
    // Assigned, not added, because the position itself is kept in the image's rectangle.
    if (autoScroll) scrollValue = scrollRate * Time::physicsStep;
    // A corner at 0.9 with a step of 0.2 reaches 1.1 and wraps to 0.1. The far corner follows from
    // the stored size.
    const Vec2 corner = Wrapped(targetImage->uv.min + scrollValue);
    targetImage->uv = {corner, corner + size};
}

void SpriteScrollingUV::OnPhysicsStep() {
    // Here the value is the whole offset, so it has to add up.
    if (autoScroll) scrollValue += scrollRate * Time::physicsStep;
    target->OwnMaterial().SetTextureOffset(mainTexture, scrollValue);
}
