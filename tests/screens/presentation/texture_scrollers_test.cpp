#include "screens/presentation/texture_scrollers.h"

#include "engine/render/model_renderer.h"
#include "support/world_test.h"

namespace {

using TextureScrollerTest = WorldTest;

TEST_F(TextureScrollerTest, ModelsThatScrollTogetherWrapWithTheSignOfTheirSpeed) {
    Node& root = World::Current().Root();
    const Ref<ModelRenderer> river = root.AddChild("River").Add<ModelRenderer>();
    const Ref<ModelRenderer> pond = root.AddChild("Pond").Add<ModelRenderer>();
    Instantiate(root, "Current", [&](Node& node) {
        auto& scroller = node.Add<ScrollingUVs>();
        scroller.targetRenderers = {river, nullptr, pond};
        scroller.speed = {0.5f, -0.4f};
    });
    Frames(180);
    const Vec2 offset = pond->SharedMaterial()->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, 0.5f, 0.02f);
    EXPECT_NEAR(offset.y, -0.2f, 0.02f);
}

}  // namespace
