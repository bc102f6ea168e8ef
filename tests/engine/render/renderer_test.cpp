/*
 * Draws small scenes for real and judges the renderer by the pixels that come back. Most tests add
 * a camera, put models before it and then read single pixels through SeenAt or compare whole
 * captures. Comparing captures shows that work done on the side, such as rehearsing, compiling
 * ahead or making surfaces, leaves no trace in the picture. Capture draws the world as it stands,
 * so a change to the scene shows in the next capture, and tests that need time to pass must run
 * frames themselves.
 */
#include "engine/render/renderer.h"

#include "engine/animation/animator.h"
#include "engine/base/assets.h"
#include "engine/input/screen.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/portraits.h"
#include "engine/scene/random.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "support/world_test.h"

namespace {

class Drawing : public WorldTest {
protected:
    // Also sets the screen back to 90 by 160, which a test that enlarges it relies on when it
    // starts again. The camera stands sqrt(4 + 36 + 100), about 11.83, from the origin and looks
    // straight at it, so the origin is in the middle of the picture.
    Camera& AddCamera() {
        Screen::Resize({90, 160});
        Node& node = Root().AddChild("Camera");
        node.SetPosition({2, 6, -10});
        node.LookAt({});
        auto& camera = node.Add<Camera>();
        camera.background = Colors::black;
        return camera;
    }

    ModelRenderer& Add(std::string_view text, Vec3 position = {}) {
        Node& node = Root().AddChild("Thing");
        node.SetPosition(position);
        return node.Add<ModelRenderer>(Model::Parse(text, "test"));
    }

    void ShowOverScreen(TexturePtr texture) {
        Node& canvas = Widget::Create(Root(), "Canvas").GetNode();
        canvas.Add<Canvas>();
        Widget::Create(canvas, "Image").GetNode().Add<Image>().sprite = std::move(texture);
    }

    static Picture Capture() { return World::Get<Renderer>().Capture(); }

    // Draws the scene anew on each call, so LastFrame afterwards tells of this drawing. Screen
    // points count y from the bottom and picture rows from the top: on a screen 160 high, y = 0 is
    // row 159.
    static Color SeenAt(const Camera& camera, Vec3 point) {
        const Vec2i pixel(camera.WorldToScreen(point));
        return Capture().At(pixel.x, Screen::Height() - 1 - pixel.y);
    }
};

TEST_F(Drawing, ThingsAreDrawnWhereTheCameraSaysOnTheLayersItSees) {
    Camera& camera = AddCamera();
    const Vec3 spot(2, 3, 1);
    Node& ball = Add("ball #00FF00 0 .4 glow", spot).GetNode();
    EXPECT_EQ(SeenAt(camera, spot), Color::Hex(0x00FF00));
    EXPECT_EQ(SeenAt(camera, {}), Colors::black);

    const Vec3 onScreen = camera.WorldToScreen(spot);
    // The ray is given x and y alone, so the distance along it has to come from the known spot;
    // ScreenToWorld takes the third component as well and finds the spot unaided.
    const Ray ray = camera.ScreenToRay(Vec2(onScreen));
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, spot)), spot), 1e-3f);
    EXPECT_LT(Distance(camera.ScreenToWorld(onScreen), spot), 1e-3f);

    ball.layer = 15;
    // Every bit but that of layer 15 stays set, so the ball is the one thing the camera stops
    // seeing.
    camera.layerMask = ~(1U << 15);
    EXPECT_EQ(SeenAt(camera, spot), Colors::black);
}

TEST_F(Drawing, AnAnimatorMovesAndTintsPartsWithTheirChildrenAndAnchors) {
    const Camera& camera = AddCamera();
    // The second line for Hand puts the existing part, with its ball and anchor, into Arm. Arm
    // turns about (0, 1, 0): the tip, one above that, swings by -90 degrees to (1, 1, 0). The
    // ball's pure green under the tint #008000 comes out as #008000.
    ModelRenderer& arm =
        Add("part Hand 0,2,0\nball #00FF00 0,2,0 .4 glow\nanchor Tip 0,2,0\npart Arm 0,1,0\npart Hand in=Arm");
    arm.GetNode().Add<Animator>(AnimatorDefinition::Parse("figure\nclip Point 1 loop\nArm.rz -90\nArm.tint #008000"));
    Frame();
    EXPECT_LT(Distance(arm.AnchorPosition("Tip"), Vec3(1, 1, 0)), 1e-4f);
    EXPECT_EQ(SeenAt(camera, {1, 1, 0}), Color::Hex(0x008000));
    // Hiding Arm has to hide the ball too, though the ball belongs to Hand.
    arm.SetPartShown("Arm", false);
    EXPECT_EQ(SeenAt(camera, {1, 1, 0}), Colors::black);
}

TEST_F(Drawing, BodiesOfOneModelShareADrawCallButNotTheirLooks) {
    const Camera& camera = AddCamera();
    ModelRenderer& first = Add("ball team 0 .6", {-2, 0, 0});
    Capture();
    // The figures for one body are copied before the second is added, since later drawings replace
    // them.
    const DrawStats alone = World::Get<Renderer>().LastFrame();

    auto& second = Root().AddChild("Enemy").Add<ModelRenderer>(first.GetModel());
    // Both bodies start from the same model and material. The toggle is then set on the second
    // one's own material and must neither recolour the first nor cost another draw call.
    second.SetSharedMaterial(first.SharedMaterial());
    second.OwnMaterial().SetFloat("_EnemyToggle", 1);
    const Color player = SeenAt(camera, {-2, 0, 0}), enemy = SeenAt(camera, {});
    EXPECT_GT(player.b, 2 * player.r);
    EXPECT_GT(enemy.r, 2 * enemy.b);
    EXPECT_EQ(World::Get<Renderer>().LastFrame().drawCalls, alone.drawCalls);
    EXPECT_GT(World::Get<Renderer>().LastFrame().triangles, alone.triangles);
}

TEST_F(Drawing, TexturesOfCamerasAndPortraitsAreUprightOnATransparentGround) {
    const char* pillar = "box #FF0000 0,2,0 2,4,2 glow\nbox #00FF00 0,-2,0 2,4,2 glow";
    // The same pillar comes to the screen once through a camera that draws into a texture and once
    // as a portrait, and both must look alike.
    for (const bool portrait : {false, true}) {
        NewWorld();
        AddCamera().background = Color::Hex(0x0000FF);
        ModelRenderer& model = Add(pillar);
        // For the portrait the pillar itself is hidden, so its colours can come from nowhere but
        // the portrait.
        model.GetNode().SetActive(!portrait);
        model.GetNode().layer = 15;
        // The first camera is left with layer 0 and does not draw the pillar on layer 15. This has
        // to happen before the second camera is added, while there is just one to find.
        Root().FindBelow<Camera>()->layerMask = 1;
        Camera& preview = AddCamera();
        preview.background = Colors::clear;
        preview.target = std::make_shared<RenderTexture>(Vec2i(64));
        ShowOverScreen(portrait ? Portraits::Of({model.GetModel()}) : preview.target);

        const Picture picture = Capture();
        // Red fills the heights from 0 to 4 and green those from -4 to 0, so red must be above the
        // middle row, 80, and green below it. A texture upside down would swap them.
        EXPECT_EQ(picture.At(45, 55), Color::Hex(0xFF0000)) << portrait;
        EXPECT_EQ(picture.At(45, 105), Color::Hex(0x00FF00)) << portrait;
        // Beside the pillar the texture is clear, and the blue of the first camera shows through.
        EXPECT_EQ(picture.At(3, 80), Color::Hex(0x0000FF)) << portrait;
    }
}

TEST_F(Drawing, BlurSpreadsAndGradeRecolours) {
    Camera& camera = AddCamera();
    Add("ball #00FF00 0 1 glow");
    // The ball has radius 1, so this point lies just outside its edge: black when sharp, greenish
    // once the blur carries colour over.
    const Vec3 beside = camera.GetNode().Right() * 1.15f;
    EXPECT_EQ(SeenAt(camera, beside).g, 0);
    camera.blur = 1;
    EXPECT_GT(SeenAt(camera, beside).g, 0.05f);

    // Blur is switched off again so that the grade is judged alone.
    camera.blur = 0;
    camera.grade.saturation = 0;
    const Color grey = SeenAt(camera, {});
    // Black has equal channels too, so the brightness is checked before the greyness.
    EXPECT_GT(grey.r, 0.3f);
    EXPECT_EQ(grey.r, grey.g);
}

TEST_F(Drawing, ACameraThatAsksForDepthsKeepsThoseOfItsLastDrawing) {
    Camera& camera = AddCamera();
    // With these planes the depth at distance d is 20 * (d - 5) / (d * 15). The front of the ball
    // is at 11.83 - 1 = 10.83, which gives about 0.72.
    camera.nearClip = 5;
    camera.farClip = 20;
    Add("ball #00FF00 0 1 glow");
    EXPECT_EQ(camera.GetDepthTexture(), nullptr);

    camera.depthTextureMode = DepthTextureMode::Depth;
    // The texture is there as soon as it is asked for, before the next capture, and stays the same
    // object after it.
    const std::shared_ptr<const DepthTexture> depths = camera.GetDepthTexture();
    ASSERT_NE(depths, nullptr);
    EXPECT_EQ(depths->Size(), camera.PixelSize());
    // Shown over the screen, a depth reads as red: the front of the ball, 10.8 from the camera, lies at 0.72.
    ShowOverScreen(depths);
    const Vec2i ball(camera.WorldToScreen({}));
    const Picture picture = Capture();
    EXPECT_NEAR(picture.At(ball.x, Screen::Height() - 1 - ball.y).r, 0.72f, 0.02f);
    // Nothing was drawn in this corner, so it holds the farthest depth.
    EXPECT_EQ(picture.At(2, 2).r, 1.0f);
    EXPECT_EQ(camera.GetDepthTexture(), depths);

    camera.depthTextureMode = DepthTextureMode::None;
    EXPECT_EQ(camera.GetDepthTexture(), nullptr);
}

TEST_F(Drawing, TheSameSeedGivesThePictureAgainHoweverOftenItWasDrawn) {
    // Plays the same scene from a seed, with or without captures in between. A capture that used
    // up random numbers or moved time on would put later bodies elsewhere or in another pose.
    const auto play = [&](std::uint64_t seed, bool drawOnTheWay) {
        NewWorld(seed);
        AddCamera();
        Root().AddChild("Ground").Add<ModelRenderer>("environments/clearing");
        for (int i = 0; i < 12; ++i) {
            Node& body = Root().AddChild("Body");
            body.SetPosition({Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)});
            // The stages go round from 1 to 5 as the bodies are added.
            const ModelPtr& model = body.Add<ModelRenderer>("units/caveman", 1 + i % 5).GetModel();
            body.Add<Animator>(AnimatorDefinition::Load(model->AnimatorName())).SetTrigger("Attack");
            body.Add<BlobShadow>();
            body.Add<ParticleEmitter>("Pop");
            // Two frames pass after each body, so the twelve are caught at different moments of
            // their attack.
            Frames(2);
            if (drawOnTheWay) Capture();
        }
        return Capture();
    };
    const Picture first = play(7, false);
    EXPECT_TRUE(play(7, true) == first);
    // Another seed must give another picture, or the comparison above would prove nothing.
    EXPECT_FALSE(play(8, false) == first);
}

TEST_F(Drawing, RehearsingTheWaysOfDrawingChangesNoPicture) {
    Camera& camera = AddCamera();
    camera.blur = 0.3f;
    camera.grade.saturation = 0.8f;
    Root().AddChild("Ground").Add<ModelRenderer>("environments/clearing");
    Node& body = Root().AddChild("Body");
    body.Add<ModelRenderer>("units/caveman", 3);
    body.Add<BlobShadow>();
    body.Add<ParticleEmitter>("Pop");
    // An image over the screen brings the drawing of widgets into the picture as well.
    ShowOverScreen(std::make_shared<Texture>(Vec2i(8), [] { return Picture(Vec2i(8)); }));
    Frames(2);
    // No frame runs between this capture and the last one, so whatever differs was caused by
    // rehearsing.
    const Picture before = Capture();

    // One step is rehearsed per call until none is left. The count is checked because a rehearsal
    // that did nothing would change no picture either.
    int rehearsed = 0;
    while (World::Get<Renderer>().RehearseNext()) ++rehearsed;
    EXPECT_GE(rehearsed, 10);
    EXPECT_TRUE(Capture() == before);
}

// The frames in which a screen covers the scene get it ready to be shown, one thing a frame, and show the screen all
// the while; once uncovered, the scene looks as it would have without them.
TEST_F(Drawing, ASceneGotReadyBeneathAScreenThatCoversItLooksAsIfItHadNeverBeenCovered) {
    // Builds the scene, draws it the given number of times under a blue cover, then takes the
    // cover away and returns the first open picture. With 0 it is the yardstick, never covered at
    // all.
    const auto uncovered = [&](int coveredFrames) -> Picture {
        NewWorld();
        Camera& camera = AddCamera();
        camera.blur = 0.2f;
        camera.grade.saturation = 0.8f;
        Root().AddChild("Ground").Add<ModelRenderer>("environments/clearing");
        Add("ball #00FF00 0,1,0 1");
        Node& canvas = Widget::Create(Root(), "Canvas").GetNode();
        canvas.Add<Canvas>();
        Node& cover = Widget::Create(canvas, "Cover").GetNode();
        cover.Add<Image>().color = Color::Hex(0x0000FF);
        for (int frame = 0; frame < coveredFrames; ++frame) {
            EXPECT_EQ(Capture().At(45, 80), Color::Hex(0x0000FF)) << "covered frame " << frame;
        }
        cover.SetActive(false);
        return Capture();
    };
    const Picture never = uncovered(0);
    // Uncovering after 1 or 2 frames may come before everything is ready, and the picture must be
    // right even then.
    for (const int coveredFrames : {1, 2, 5}) EXPECT_TRUE(uncovered(coveredFrames) == never) << coveredFrames;
}

TEST_F(Drawing, TheSurfacesOfANewSizeAreMadeOneAtATimeBesideFramesOfTheSizeBefore) {
    // The frames in between are drawn blurred too, whose finish has surfaces of its own at the size before.
    for (const float blur : {0.0f, 0.5f}) {
        NewWorld();
        Camera& camera = AddCamera();
        camera.blur = blur;
        Add("ball #00FF00 0 1 glow");
        const Picture before = Capture();
        const Vec2i larger{180, 320};
        // Counts the calls to GetSurfacesReady, the first included. Ending above 1 means that the
        // work was spread over several calls; the limit of 10 keeps a renderer that is never ready
        // from looping for ever.
        int calls = 1;
        for (; !World::Get<Renderer>().GetSurfacesReady(larger) && calls < 10; ++calls) {
            EXPECT_TRUE(Capture() == before) << blur;
        }
        EXPECT_GT(calls, 1) << blur;
        EXPECT_LT(calls, 10) << blur;
        // Asking again once they are ready must still say so.
        EXPECT_TRUE(World::Get<Renderer>().GetSurfacesReady(larger)) << blur;

        Screen::Resize(larger);
        const Picture after = Capture();
        EXPECT_EQ(after.size, larger);
        // The camera looks at the origin, so the ball is found at the centre of the enlarged
        // screen, (90, 160).
        EXPECT_EQ(SeenAt(camera, {}).g, after.At(90, 160).g) << blur;
        EXPECT_GT(after.At(90, 160).g, 0.5f) << blur;
    }
}

TEST_F(Drawing, TheProgramsCompiledAheadDrawAsThoseMadeWhenFirstNeeded) {
    // Draws the same two things with the programs prepared or left until needed. Both worlds use
    // seed 1, so the pictures can be compared whole.
    const auto ball = [&](bool prepared) -> Picture {
        NewWorld(1);
        Renderer& renderer = World::Get<Renderer>();
        EXPECT_FALSE(renderer.HasAnythingToShow());
        // True means that there is more to do, and in a world with nothing to show it must not say
        // that it has finished.
        EXPECT_TRUE(renderer.PrepareAhead()) << "gave up before there was anything to prepare for";
        AddCamera();
        EXPECT_TRUE(renderer.HasAnythingToShow());
        Capture();
        int steps = 0;
        // The steps are taken in the condition. Without preparing the loop ends at once, and 60 is
        // the limit for one that never finishes.
        while (prepared && renderer.PrepareAhead() && ++steps < 60) {
        }
        EXPECT_LT(steps, 60) << "never done";
        Add("ball #00FF00 0 2 glow");
        // This box has no glow, unlike the ball, so the pair covers both kinds of surface.
        Add("box #FF0000 0,0,0 1,1,1", {1, 0, 0});
        return Capture();
    };
    EXPECT_TRUE(ball(true) == ball(false));
}

TEST_F(Drawing, StillPicturesHaveSmoothEdgesOnEveryDriver) {
    // A flat green ball on black: where smoothing is on, the pixels along its outline are only partly covered.
    AddCamera();
    Add("ball #00FF00 0 2 glow");
    const Picture picture = Capture();
    int blended = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const float green = picture.At(x, y).g;
            // The comparison adds 0 or 1. Black ground and full green fall outside the range, so
            // what counts is the pixels in between.
            blended += green > 0.05f && green < 0.95f;
        }
    }
    EXPECT_GT(blended, 20);
}

TEST(Pictures, ComeBackFromTheirPngs) {
    const TemporaryFolder folder;
    // Sides of different length and marks in opposite corners would reveal swapped axes or a
    // flipped row order, and the clear pixels check that transparency is saved.
    Picture picture({3, 2}, Colors::clear);
    picture.Set(0, 0, Color::Hex(0xFF8000));
    picture.Set(2, 1, Color::Hex(0x2040C0));
    ASSERT_TRUE(picture.SavePng(folder / "picture.png"));
    EXPECT_EQ(Picture::LoadPng(folder / "picture.png"), picture);

    WriteFile(folder / "not.png", "no picture at all");
    // A file that is no picture and one that does not exist both give an empty picture and no
    // exception.
    for (const char* file : {"not.png", "missing.png"})
        EXPECT_EQ(Picture::LoadPng(folder / file).size, Vec2i(0)) << file;
}

}  // namespace
