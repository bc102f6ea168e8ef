/*
 * Checks three components that scroll textures over simulated time: one moves the material offset
 * of several models, one the visible rectangle of an image, and one a single model's offset
 * without wrapping.
 */
#include "screens/presentation/texture_scrollers.h"

#include "engine/render/model_renderer.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "support/world_test.h"

namespace {

using TextureScrollerTest = WorldTest;

TEST_F(TextureScrollerTest, ModelsThatScrollTogetherWrapWithTheSignOfTheirSpeed) {
    Node& root = World::Current().Root();
    const Ref<ModelRenderer> river = root.AddChild("River").Add<ModelRenderer>();
    const Ref<ModelRenderer> pond = root.AddChild("Pond").Add<ModelRenderer>();
    Instantiate(root, "Current", [&](Node& node) {
        auto& scroller = node.Add<ScrollingUVs>();
        // The empty entry stands between the two models, so the pond moves only if the scroller
        // skips it and carries on.
        scroller.targetRenderers = {river, nullptr, pond};
        scroller.speed = {0.5f, -0.4f};
    });
    Frames(180);
    // At sixty frames a second this is three seconds: 0.5 * 3 = 1.5 wraps to 0.5, and -0.4 * 3 =
    // -1.2 wraps to -0.2, keeping its sign.
    const Vec2 offset = pond->SharedMaterial()->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, 0.5f, 0.02f);
    EXPECT_NEAR(offset.y, -0.2f, 0.02f);
}

TEST_F(TextureScrollerTest, AnImageStepsAndWrapsWhileASpriteOffsetGrowsWithoutEnd) {
    Node& root = World::Current().Root();
    const Ref<Image> sky = root.AddChild("Sky").Add<Image>();
    const Ref<ModelRenderer> banner = root.AddChild("Banner").Add<ModelRenderer>();
    Instantiate(root, "Clouds", [&](Node& node) {
        auto& clouds = node.Add<UIScrollingUV>();
        clouds.targetImage = sky;
        clouds.autoScroll = true;
        clouds.scrollRate = {0.1f, 0.0f};
    });
    Instantiate(root, "Flag", [&](Node& node) {
        auto& flag = node.Add<SpriteScrollingUV>();
        flag.target = banner;
        flag.autoScroll = true;
        flag.scrollRate = {0.6f, 0.0f};
    });

    RunFor(0.2);
    const float before = sky->uv.min.x;
    RunFor(1.0);
    // The image moves in physics steps, so a second may hold one step more or less; the tolerance
    // is the distance of one step plus rounding.
    EXPECT_NEAR(sky->uv.min.x - before, 0.1f, 0.1f * Time::physicsStep + 1e-4f);
    RunFor(60.0);
    EXPECT_GE(sky->uv.min.x, 0.0f);
    EXPECT_LT(sky->uv.min.x, 1.0f);
    EXPECT_NEAR(sky->uv.Size().x, 1.0f, 1e-5f);
    // 0.6 a second for about 61 seconds comes to nearly 37, far beyond 1, so this offset was not
    // wrapped.
    EXPECT_GT(banner->SharedMaterial()->GetTextureOffset("_MainTex").x, 30.0f);
}

}  // namespace
