#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "engine/base/assets.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/drawing/canvas_painter.h"
#include "engine/widgets/drawing/picture_store.h"
#include "engine/widgets/drawing/svg_art.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/mask.h"
#include "engine/widgets/widget_list.h"
#include "support/touch_test.h"

namespace {

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

class CanvasDrawing : public TouchTest {
protected:
    CanvasDrawing() : canvas(Root().AddChild("Canvas")) {
        Screen::Resize({540, 960});
        canvas.Add<Canvas>();
        canvas.Add<Image>().color = Colors::black;
        // Blue with a red border, 10 wide.
        WriteFile(home / "frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"
            data-slice="16 16 16 16"><path d="M0 0H40V40H0Z" fill="red"/><path d="M10 10H30V30H10Z" fill="blue"
            class="base"/></svg>)");
        Assets::SetOverlay(home.Path());
    }
    ~CanvasDrawing() override { Assets::SetOverlay({}); }

    // 100 pixels square, at the top left.
    Image& AddImage(Sprite sprite) {
        Image& image = Widget::Create(canvas, "Image").SetSize({200, 200}).Pin(Anchor::topLeft).GetNode().Add<Image>();
        image.sprite = std::move(sprite);
        return image;
    }
    static Picture Shot() { return World::Get<Renderer>().Capture(); }
    // Bands 2000 wide and 500 high, each in its shade, each `pitch` units below the one before.
    template <class Shade>
    static void AddBands(Node& parent, int count, float pitch, const Shade& shade) {
        for (int i = 0; i < count; ++i) {
            Widget::Create(parent, "Band")
                .SetSize({2000, 500})
                .Pin(Anchor::topLeft, {0, -pitch * static_cast<float>(i)})
                .GetNode()
                .Add<Image>()
                .sprite = Sprite("plain.svg").Painted(shade(i));
        }
    }
    // Each band shows its own shade where only it lies, half its pitch in pixels down from the last.
    template <class Shade>
    static void ExpectBands(const Picture& shot, int count, int pixelPitch, const Shade& shade) {
        for (int i = 0; i < count; ++i) {
            const Color seen = shot.At(500, pixelPitch * i + pixelPitch / 2);
            EXPECT_NEAR(seen.r, shade(i).r, 0.01f) << i;
            EXPECT_NEAR(seen.g, shade(i).g, 0.01f) << i;
            EXPECT_NEAR(seen.b, shade(i).b, 0.01f) << i;
        }
    }

    Node& canvas;
};

TEST_F(CanvasDrawing, SlicedArtKeepsItsBorderAndCanBePaintedFilledMaskedAndFaded) {
    Image& image = AddImage("frame.svg");
    EXPECT_EQ(Shot().At(3, 50), red);
    EXPECT_EQ(Shot().At(7, 50), blue);

    image.sprite = image.sprite.Painted({0, 1, 0});
    image.fillAmount = 0.5f;
    EXPECT_EQ(Shot().At(48, 50), (Color{0, 1, 0}));
    EXPECT_EQ(Shot().At(52, 50), Colors::black);

    Node& mask = Widget::Create(canvas, "Mask").SetSize({200, 100}).Pin(Anchor::topLeft).GetNode();
    mask.Add<Mask>();
    mask.Add<AlphaGroup>().alpha = 0.5f;
    image.GetNode().SetParent(mask);
    EXPECT_NEAR(Shot().At(3, 48).r, 0.5f, 0.01f);
    EXPECT_EQ(Shot().At(3, 52), Colors::black);
}

TEST_F(CanvasDrawing, ATextureIsUprightAndRepeatsAndFillsClockwise) {
    Image& image = AddImage(std::make_shared<Texture>(Vec2i(8), [] {
        Picture picture({8, 8}, blue);
        picture.Paste(Picture({8, 4}, red), {});
        return picture;
    }));
    EXPECT_EQ(Shot().At(50, 25), red);
    image.uv = {{0, 0.5f}, {1, 1.5f}};
    EXPECT_EQ(Shot().At(50, 25), blue);
    EXPECT_EQ(Shot().At(50, 75), red);

    image.fill = Image::Fill::Clockwise;
    image.fillAmount = 0.3f;
    EXPECT_EQ(Shot().At(90, 10), red);
    EXPECT_EQ(Shot().At(60, 90), Colors::black);
}

TEST_F(CanvasDrawing, ThePictureSurvivesTheAtlasFillingUpWithinAFrame) {
    AddImage("frame.svg");
    Widget::Create(canvas, "Text").SetHeight(200).PinY(1).GetNode().Add<Label>().SetText("Stays");
    const Picture before = Shot();
    EXPECT_EQ(World::Get<Renderer>().LastFrame().drawCalls, 1);

    // Black on black.
    for (int i = 0; i < 80; ++i) {
        Widget::Create(canvas, "Churn")
            .GetNode()
            .Add<Label>()
            .SetStyle({200.0f + static_cast<float>(i), Colors::black})
            .SetNumber(1000 + i);
    }
    EXPECT_TRUE(Shot() == before);
    EXPECT_GT(World::Get<Renderer>().LastFrame().drawCalls, 1);
}

TEST_F(CanvasDrawing, ArtPaintedTogetherLandsInPlaceEvenWhenTheAtlasFillsUpWithinTheFrame) {
    WriteFile(home / "plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"><path
        d="M0 0H40V10H0Z" fill="red" class="base"/></svg>)");
    // Each is a band 250 pixels high and too wide for two more to share a shelf, so that a dozen fill the atlas.
    constexpr int count = 12;
    const auto shade = [](int i) { return Color{static_cast<float>(i) / (count - 1), 1.0f - (i % 2), 0.5f}; };
    AddBands(canvas, count, 120.0f, shade);
    const Picture shot = Shot();
    EXPECT_GT(World::Get<Renderer>().LastFrame().drawCalls, 1);
    ExpectBands(shot, count, 60, shade);
}

TEST_F(CanvasDrawing, ArtLooksTheSameWhereverItLandsInTheAtlas) {
    // Fine stripes, turned and enlarged, so that nearly every pixel is filtered between two different texels.
    WriteFile(home / "stripes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24"><path
        d="M0 0H24V24H0Z" fill="#3060A0"/><path d="M0 0H3V24H0ZM7 0H9V24H7ZM13 0H17V24H13ZM20 0H21V24H20Z"
        fill="#F0C040"/><path d="M0 5H24V6H0ZM0 14H24V17H0Z" fill="#D02050" fill-opacity="0.6"/></svg>)");
    Image& turned = Widget::Create(canvas, "Turned").SetSize({480, 480}).GetNode().Add<Image>();
    turned.sprite = "stripes.svg";
    turned.GetNode().SetLocalRotation(FromEuler({0.0f, 0.0f, 23.0f}));
    const Picture first = Shot();

    // Wide bands fill the atlas, which starts afresh, and the stripes are painted again further down, below the bands
    // that it kept.
    std::vector<Ref<Node>> bands;
    WriteFile(home / "plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"><path
        d="M0 0H40V10H0Z" fill="red" class="base"/></svg>)");
    for (int i = 0; i < 12; ++i) {
        Node& band = Widget::Create(canvas, "Band").SetSize({2000, 500}).GetNode();
        band.Add<Image>().sprite = Sprite("plain.svg").Painted({0.1f * static_cast<float>(i), 0.5f, 0.5f});
        bands.emplace_back(&band);
    }
    Shot();
    for (const Ref<Node>& band : bands) band->SetActive(false);
    EXPECT_TRUE(Shot() == first);
}

TEST_F(CanvasDrawing, WhatLiesBehindASolidScreenIsSkippedOnlyWhileItIsHidden) {
    AddImage("frame.svg");
    Shot();
    const int triangles = World::Get<Renderer>().LastFrame().triangles;
    Node& cover = Widget::Create(canvas, "Cover").GetNode();
    cover.Add<Image>().color = blue;
    EXPECT_EQ(Shot().At(3, 50), blue);
    EXPECT_LT(World::Get<Renderer>().LastFrame().triangles, triangles);
    cover.Add<AlphaGroup>().alpha = 0.5f;
    EXPECT_NEAR(Shot().At(3, 50).r, 0.5f, 0.01f);
}

TEST_F(CanvasDrawing, ATextThatChangesEveryFrameNeverHoldsTheWindowBack) {
    // At a phone's own resolution, where the whole text would be a large picture to paint.
    Screen::Resize({1080, 1920});
    Label& health = Widget::Create(canvas, "Health").SetHeight(300).GetNode().Add<Label>();
    health.SetStyle({.size = 160, .outline = 0.1f, .shadow = 0.06f}).SetNumber(2600);
    Renderer& renderer = World::Get<Renderer>();
    renderer.DrawToWindow(Screen::Size());
    for (int hit = 1; hit <= 30; ++hit) {
        health.SetNumber(2600 - 37 * hit);
        renderer.DrawToWindow(Screen::Size());
        ASSERT_GT(renderer.LastFrame().drawCalls, 0) << "The window waited for the text at " << 2600 - 37 * hit;
    }
    // And the letters are there, white within their outlines.
    const Picture shot = Shot();
    int white = 0;
    for (int y = 0; y < 1920; y += 2) {
        for (int x = 0; x < 1080; x += 2) white += shot.At(x, y) == Colors::white;
    }
    EXPECT_GT(white, 1000);
}

TEST_F(CanvasDrawing, AMissingPictureIsLoggedOnceAndDrawsNothing) {
    AddImage("nowhere.svg");
    Shot();
    EXPECT_EQ(Shot().At(50, 50), Colors::black);
    EXPECT_EQ(Logged("nowhere.svg"), 1);
}

// The window's own frames, each followed by a turn of painting ahead, which asks for a few screens that are not
// showing and lets the painters go on with them.
class WindowTurns : public CanvasDrawing {
protected:
    WindowTurns() {
        WriteFile(home / "plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"><path
            d="M0 0H40V10H0Z" fill="red" class="base"/></svg>)");
    }
    // Frames for as long as the painters need for what is asked here, on a busy machine too.
    void Turns() {
        for (int turn = 0; turn < 400; ++turn) {
            renderer.DrawToWindow(Screen::Size());
            renderer.PrepareOverlayAhead();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }
    // Whether the next frame is drawn rather than waiting for its pictures.
    bool Drawn() {
        renderer.DrawToWindow(Screen::Size());
        return renderer.LastFrame().drawCalls > 0;
    }
    // A plain picture of this shade and size in pixels, as a layer's art.
    static void AddPlain(Node& parent, Vec2i pixels, Color shade) {
        Widget::Create(parent, "Plain")
            .SetSize(Vec2(pixels) / Canvas::PixelsPerUnit())
            .Pin(Anchor::topLeft)
            .GetNode()
            .Add<Image>()
            .sprite = Sprite("plain.svg").Painted(shade);
    }
    Canvas& AddHiddenLayer(const std::string& name, int order) {
        Node& layer = Widget::Create(Root(), name).GetNode();
        Canvas& hidden = layer.Add<Canvas>().SetOrder(order);
        hidden.SetEnabled(false);
        return hidden;
    }
    // The menu's own art, a yellow square at the top left, drawn in every frame.
    void AddMenu() {
        Node& menu = Widget::Create(canvas, "Menu").SetSize({300, 300}).Pin(Anchor::topLeft).GetNode();
        menu.Add<Image>().sprite = Sprite("plain.svg").Painted({1, 1, 0});
    }
    // A tab of the menu, one tap away: four bands, two shelves, in TabShade.
    static Color TabShade(int i) { return {0.2f * static_cast<float>(i), 1.0f, 0.5f}; }
    Canvas& AddTab(const std::string& name, int order) {
        Canvas& tab = AddHiddenLayer(name, order);
        AddBands(tab.GetNode(), 4, 80.0f, TabShade);
        tab.SetNear(true);
        return tab;
    }
    // Draws a frame and says how many triangles it drew: a band is two.
    int Triangles() {
        renderer.DrawToWindow(Screen::Size());
        return renderer.LastFrame().triangles;
    }
    // Shows a layer and draws until it is in the frame with the rest, of so many triangles in all.
    void ShowUntilDrawn(Canvas& layer, int triangles) {
        layer.SetEnabled(true);
        for (int wait = 0; Triangles() < triangles && wait < 2000; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) renderer.DrawToWindow(Screen::Size());
    }
    // Bands in the screen on show, drawn until a frame has them and then gone, as a battle or a toast is.
    template <class Shade>
    void ShowAndClose(const std::string& name, int count, float pitch, const Shade& shade) {
        Node& shown = Widget::Create(canvas, name).GetNode();
        AddBands(shown, count, pitch, shade);
        while (!Drawn()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        shown.SetActive(false);
    }
    static Color BattleShade(int i) { return {0.5f, 0.05f * static_cast<float>(i), 0.5f}; }
    // A screen that is not showing, of three shelves.
    Canvas& AddThreeShelves(const std::string& name, int order) {
        Canvas& layer = AddHiddenLayer(name, order);
        AddBands(layer.GetNode(), 6, 80.0f, [](int i) { return Color{0.1f * static_cast<float>(i), 0.0f, 1.0f}; });
        return layer;
    }
    // That the next frame shows a tab whole beside the menu.
    void ExpectTabWhole(int menuAlone) {
        EXPECT_EQ(Triangles(), menuAlone + 8);
        ExpectBands(Shot(), 4, 40, TabShade);
    }

    Renderer& renderer = World::Get<Renderer>();
};

TEST_F(WindowTurns, ASmallPopupIsAskedForBeforeALargeScreenAndIsWholeWhenItOpens) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    renderer.DrawToWindow(Screen::Size());
    // A reward's worth of large backdrops comes first in drawing order, more than the room that the large pictures
    // have to spare, and would leave the popup less than it needs.
    Canvas& reward = AddHiddenLayer("Reward", 1);
    for (int i = 0; i < 12; ++i) AddPlain(reward.GetNode(), {960, 640}, {0.05f * static_cast<float>(i), 0.2f, 0.2f});
    Canvas& popup = AddHiddenLayer("Popup", 2);
    AddPlain(popup.GetNode(), {960, 400}, {0, 1, 0});
    Turns();

    popup.SetEnabled(true);
    EXPECT_TRUE(Drawn());
    EXPECT_EQ(Shot().At(300, 100), (Color{0, 1, 0}));
    // What the reward had no room for is painted when it opens.
    popup.SetEnabled(false);
    reward.SetEnabled(true);
    for (int wait = 0; !Drawn() && wait < 1000; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_NEAR(Shot().At(300, 100).r, 0.55f, 0.01f);
}

// In a large window nearly every shelf of the atlas holds something that the screens on show drew from lately, and the
// menu's tabs found no room after a battle until long after the player tapped them.
TEST_F(WindowTurns, AScreenOneTapAwayIsPaintedWhereOneThatMayOpenFindsNoRoom) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    // A battle fills every shelf of the art, two bands to a shelf; then the menu is drawn in every frame, and nothing
    // is left long enough ago to make way for a screen that may open.
    ShowAndClose("Battle", 10, 0.0f, BattleShade);
    AddMenu();

    // Two screens of two shelves each: one that may open some time, first in drawing order, and a tab.
    Canvas& far = AddHiddenLayer("Far", 1);
    AddBands(far.GetNode(), 4, 80.0f, [](int i) { return Color{0.2f * static_cast<float>(i), 0.0f, 0.5f}; });
    Canvas& tab = AddTab("Tab", 2);
    // The battle is a few frames gone, as it is by the time the menu has come up.
    Frames(3);
    Turns();
    const int menuAlone = Triangles();

    tab.SetEnabled(true);
    ExpectTabWhole(menuAlone);
    // The menu's own art stayed; the other screen is left out of its first frame while it is painted.
    tab.SetEnabled(false);
    EXPECT_EQ(Triangles(), menuAlone);
    EXPECT_EQ(Shot().At(75, 75), (Color{1, 1, 0}));
    far.SetEnabled(true);
    EXPECT_LT(Triangles(), menuAlone + 8);
}

// A tab that is whole is not asked for, and so held the shelves drawn from longest ago: the next tab's room was made
// by putting out its art.
TEST_F(WindowTurns, TabsOneTapAwayNeverPutOutOneAnothersArt) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    AddMenu();
    const int menuAlone = Triangles();
    // A battle's two shelves, then a tab that the player opened since: with the menu they fill the art's room.
    ShowAndClose("Battle", 4, 80.0f, BattleShade);
    Canvas& open = AddTab("Open", 1);
    ShowUntilDrawn(open, menuAlone + 8);
    open.SetEnabled(false);
    Frames(3);
    // Another tab needs three shelves, one more than the battle left.
    AddThreeShelves("Next", 2).SetNear(true);
    Turns();

    open.SetEnabled(true);
    ExpectTabWhole(menuAlone);
}

// Nor is it put out for a screen that may open some time once no frame has drawn from it for a few seconds. Then the
// tab took it back in the next pass, and the other screen in the pass after, and so on.
TEST_F(WindowTurns, ATabThatIsWholeKeepsItsArtWhileItsBarShows) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    AddMenu();
    const int menuAlone = Triangles();
    Canvas& tab = AddTab("Tab", 1);
    ShowUntilDrawn(tab, menuAlone + 8);
    tab.SetEnabled(false);
    // Another screen has room for one of its three shelves beside the menu and the tab, and the tab's go unseen.
    AddThreeShelves("Far", 2);
    Frames(3);
    clock.Advance(4.0);
    Frames(40);
    Turns();

    tab.SetEnabled(true);
    ExpectTabWhole(menuAlone);
}

// The store's first frame showed the top of its list, and its offers scrolled in a frame later: a tab, asked for
// between them, had put out their art to make room for its own, and the store waited for it.
TEST_F(WindowTurns, ATabNeverPutsOutWhatAScreenThatOpensShowsAFrameLate) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    AddMenu();
    // A scene of two shelves, drawn in every frame.
    Node& scene = Widget::Create(canvas, "Scene").GetNode();
    AddBands(scene, 4, 80.0f, BattleShade);
    // The store, shown once, covers the screen with its backdrop: with it the screens beneath are asked for as about
    // to show again. Its offer fills a shelf.
    Canvas& store = AddHiddenLayer("Store", 1);
    store.GetNode().Add<Image>().color = blue;
    Node& offer = Widget::Create(store.GetNode(), "Offer").SetSize({2000, 1000}).Pin(Anchor::topLeft).GetNode();
    const auto offerShade = [](int i) { return Color{1.0f, 0.2f * static_cast<float>(i), 0.0f}; };
    AddBands(offer, 2, 80.0f, offerShade);
    constexpr int storeWhole = 2 + 4;
    ShowUntilDrawn(store, storeWhole);
    store.SetEnabled(false);
    // A toast since, whose shelf fills the art's room, and a tab that needs two shelves.
    ShowAndClose("Toast", 2, 80.0f, [](int i) { return Color{0.2f, 0.2f, 0.3f * static_cast<float>(i)}; });
    AddTab("Tab", 2);

    // The player taps the store: it is asked for as it is about to open, and opens a few frames on, the offer out of
    // its first frame; the tab is asked for in the turn after it.
    store.WillShow();
    Frames(4);
    offer.SetActive(false);
    store.SetEnabled(true);
    Frames(1);
    renderer.PrepareOverlayAhead();
    offer.SetActive(true);
    EXPECT_EQ(Triangles(), storeWhole);
    ExpectBands(Shot(), 2, 40, offerShade);
}

TEST_F(WindowTurns, WhatAPictureOnShowCoversIsPaintedBeforeItIsUncovered) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    AddPlain(canvas, {400, 100}, {0, 1, 0});
    // A splash over the whole screen, as the loading screen's over the sky that stays behind it.
    Node& splash = Widget::Create(canvas, "Splash").GetNode();
    splash.Add<Image>().color = blue;
    Turns();
    EXPECT_EQ(Shot().At(100, 50), blue);

    splash.SetActive(false);
    EXPECT_TRUE(Drawn());
    EXPECT_EQ(Shot().At(100, 50), (Color{0, 1, 0}));
}

// Draws the canvases that are showing as a window's frame does, which may wait for its pictures.
class WindowFrames : public CanvasDrawing {
protected:
    // Red with a middle of blue, and not sliced: painted at the size that it is shown.
    WindowFrames() : target(Screen::Size()) {
        WriteFile(home / "tile.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><path
            d="M0 0H40V40H0Z" fill="red"/><path d="M4 4H36V36H4Z" fill="blue" class="base"/></svg>)");
    }

    // Says whether the frame was drawn.
    bool Frame() { return Frame(target); }
    bool Frame(gl::RenderTarget& into) {
        into.Use();
        return painter.DrawAll(device, WidgetList(), true);
    }
    // Frames until one is drawn whole, and how many were not, or were drawn without a screen that had just opened.
    int FramesWaited() { return FramesWaited(target); }
    int FramesWaited(gl::RenderTarget& into) {
        int waited = 0;
        while ((!Frame(into) || painter.LeftOutNewScreens()) && waited < 1000) {
            ++waited;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return waited;
    }
    void PaintAhead(const Canvas& layer) {
        painter.AskAhead(WidgetList(layer));
        for (int wait = 0; painter.PaintIdle() > 0 && wait < 5000; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // A layer that is not showing, with a picture at the top left, 150 pixels square unless said, red with a middle of
    // this colour.
    // A screen shown once and closed, whose two bands fill a shelf of the atlas, in StoreShade; its small green
    // picture, first in its order, is left out of it until the test shows it.
    struct Store {
        Canvas& canvas;
        Node& small;
    };
    static Color StoreShade(int i) { return {static_cast<float>(i), 1.0f, 0.0f}; }
    Store AddStoreShownOnce() {
        WriteFile(home / "plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"><path
            d="M0 0H40V10H0Z" fill="red" class="base"/></svg>)");
        Node& layer = Widget::Create(Root(), "Store").GetNode();
        Canvas& store = layer.Add<Canvas>().SetOrder(1);
        Node& small = Widget::Create(layer, "Small").SetSize({600, 500}).Pin(Anchor::bottomLeft).GetNode();
        small.Add<Image>().sprite = Sprite("plain.svg").Painted({0, 1, 0});
        small.SetActive(false);
        AddBands(layer, 2, 80.0f, StoreShade);
        FramesWaited();
        store.SetEnabled(false);
        return {store, small};
    }
    // That the last frame drawn shows the store whole: its small picture and its bands.
    void ExpectStoreWhole() {
        EXPECT_EQ(target.Read().At(100, 900), (Color{0, 1, 0}));
        EXPECT_EQ(target.Read().At(500, 60), StoreShade(1));
    }
    Canvas& AddHiddenLayer(Color color, float size = 300.0f) {
        Node& layer = Widget::Create(Root(), "Layer").GetNode();
        Canvas& canvas = layer.Add<Canvas>().SetOrder(1);
        Widget::Create(layer, "Art").SetSize({size, size}).Pin(Anchor::topLeft).GetNode().Add<Image>().sprite =
            Sprite("tile.svg").Painted(color);
        canvas.SetEnabled(false);
        return canvas;
    }

    gl::Device device;
    CanvasPainter& painter = device.Get<CanvasPainter>();
    gl::RenderTarget target;
};

TEST_F(WindowFrames, AScreenPaintedAheadIsDrawnInTheFrameThatOpensIt) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    AddImage("frame.svg");
    FramesWaited();
    // More than a frame paints at once: a quarter of the screen.
    Canvas& unforeseen = AddHiddenLayer({0, 1, 0}, 1000.0f);
    Canvas& foreseen = AddHiddenLayer({1, 1, 0});
    // Asking ahead draws nothing, and the screen on show goes on without waiting.
    PaintAhead(foreseen);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(target.Read().At(80, 80), blue);

    unforeseen.SetEnabled(true);
    EXPECT_GT(FramesWaited(), 0);
    EXPECT_EQ(target.Read().At(80, 80), (Color{0, 1, 0}));
    unforeseen.SetEnabled(false);
    foreseen.SetEnabled(true);
    EXPECT_EQ(FramesWaited(), 0);
    EXPECT_EQ(target.Read().At(80, 80), (Color{1, 1, 0}));
    EXPECT_EQ(target.Read().At(3, 80), red);

    // What is less than that is painted in the frame that opens it, whether or not it was foreseen.
    foreseen.SetEnabled(false);
    AddHiddenLayer({1, 0, 1}).SetEnabled(true);
    EXPECT_EQ(FramesWaited(), 0);
    EXPECT_EQ(target.Read().At(80, 80), (Color{1, 0, 1}));
}

// The wheel used to hold the menu's last picture for two frames as it opened over it and its art was painted.
TEST_F(WindowFrames, AScreenOpeningOverTheOnesOnShowLetsThemGoOnMovingWhileItIsPainted) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    AddImage("frame.svg");
    FramesWaited();
    const Color green{0, 1, 0};
    // More than a frame paints at once.
    Canvas& wheel = AddHiddenLayer(green, 1000.0f);
    wheel.SetEnabled(true);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(painter.LeftOutNewScreens());
    EXPECT_EQ(target.Read().At(80, 80), blue);
    // Then it is drawn whole, and nothing is left out.
    FramesWaited();
    EXPECT_FALSE(painter.LeftOutNewScreens());
    EXPECT_EQ(target.Read().At(80, 80), green);

    // One that closes a screen as it opens waits: the screens as they were cannot be drawn without it.
    wheel.SetEnabled(false);
    EXPECT_EQ(FramesWaited(), 0);
    Canvas& store = AddHiddenLayer({1, 0, 1}, 1000.0f);
    store.SetEnabled(true);
    canvas.Get<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(Frame());
    FramesWaited();
    EXPECT_EQ(target.Read().At(80, 80), (Color{1, 0, 1}));
}

TEST_F(WindowFrames, AScreenAboutToOpenIsPaintedWhereOneThatMayOpenFindsNoRoom) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    AddImage("frame.svg");
    FramesWaited();
    // Three pictures as tall as the window, more than the room kept for the screens that may open some time.
    const auto addScreen = [&](std::initializer_list<Color> colors) -> Canvas& {
        Canvas& canvas = AddHiddenLayer(*colors.begin(), 1920.0f);
        for (const Color color : std::span(colors).subspan(1)) {
            Widget::Create(canvas.GetNode(), "Art")
                .SetSize({1920, 1920})
                .Pin(Anchor::topLeft)
                .GetNode()
                .Add<Image>()
                .sprite = Sprite("tile.svg").Painted(color);
        }
        return canvas;
    };
    Canvas& later = addScreen({{1, 0, 0.5f}, {1, 0, 0.25f}, {0, 1, 0}});
    PaintAhead(later);
    later.SetEnabled(true);
    EXPECT_GT(FramesWaited(), 0);
    later.SetEnabled(false);

    Canvas& soon = addScreen({{0, 0.5f, 1}, {0, 0.25f, 1}, {1, 1, 0}});
    soon.WillShow();
    painter.AskSoon(WidgetList(soon));
    for (int wait = 0; painter.PaintIdle() > 0 && wait < 5000; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    soon.SetEnabled(true);
    EXPECT_EQ(FramesWaited(), 0);
    EXPECT_EQ(target.Read().At(200, 200), (Color{1, 1, 0}));
}

// In a larger window a shelf of the atlas holds pictures of many screens, and the room that a screen about to open made
// for a picture was often its own pictures' shelf, which it then had no room to paint again.
TEST_F(WindowFrames, AScreenAboutToOpenNeverPutsOutItsOwnPictures) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    const auto [store, small] = AddStoreShownOnce();
    // Then the screen on show fills every other shelf but one too low for the small picture.
    Node& menu = Widget::Create(canvas, "Menu").GetNode();
    AddBands(menu, 6, 0.0f, [](int i) { return Color{0.5f, 0.1f * static_cast<float>(i), 0.5f}; });
    FramesWaited();

    small.SetActive(true);
    painter.AskSoon(WidgetList(store));
    for (int wait = 0; painter.PaintIdle() > 0 && wait < 5000; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Its bands are still there: what it lacks is the small picture alone, which had no room.
    EXPECT_EQ(painter.AskAhead(WidgetList(store), true), 300 * 250);
    store.SetEnabled(true);
    FramesWaited();
    ExpectStoreWhole();
}

TEST_F(WindowFrames, AScreenThatOpensNeverPutsOutItsOwnPicturesToMakeRoomForOneItLacks) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    // Its small picture, drawn before its bands, is new when it opens.
    const auto [store, small] = AddStoreShownOnce();
    // A toast shown and gone since, a shelf's worth, and a menu that fills the other shelves.
    Node& toast = Widget::Create(canvas, "Toast").GetNode();
    AddBands(toast, 2, 0.0f, [](int i) { return Color{0.2f, 0.2f, 0.3f * static_cast<float>(i)}; });
    FramesWaited();
    toast.SetActive(false);
    Node& menu = Widget::Create(canvas, "Menu").GetNode();
    AddBands(menu, 4, 0.0f, [](int i) { return Color{0.5f, 0.1f * static_cast<float>(i), 0.5f}; });
    FramesWaited();

    // The room for the small picture is the toast's; the bands, over a quarter of the screen with it, stay.
    small.SetActive(true);
    store.SetEnabled(true);
    EXPECT_EQ(FramesWaited(), 0);
    ExpectStoreWhole();
}

// Nor for one that it shows from its second frame on, as the store shows the day's new offers once it has laid them
// out: the room was made from what the first frame drew, the store's own pictures too.
TEST_F(WindowFrames, AScreenThatOpensNeverPutsOutItsOwnPicturesForOneThatItShowsAFrameLate) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    const auto [store, small] = AddStoreShownOnce();
    Node& menu = Widget::Create(canvas, "Menu").GetNode();
    AddBands(menu, 4, 0.0f, [](int i) { return Color{0.5f, 0.1f * static_cast<float>(i), 0.5f}; });
    // A toast over the screens, a shelf's worth, which goes as the store opens; the layer that shows it stays.
    Node& toasts = Widget::Create(Root(), "Toasts").GetNode();
    toasts.Add<Canvas>().SetOrder(2);
    Node& toast = Widget::Create(toasts, "Toast").GetNode();
    AddBands(toast, 2, 0.0f, [](int i) { return Color{0.2f, 0.2f, 0.3f * static_cast<float>(i)}; });
    FramesWaited();

    store.SetEnabled(true);
    EXPECT_EQ(FramesWaited(), 0);
    toast.SetActive(false);
    small.SetActive(true);
    EXPECT_EQ(FramesWaited(), 0);
    ExpectStoreWhole();
}

TEST_F(WindowFrames, WhatIsAskedForAheadLeavesRoomAndNeverHoldsUpTheScreenOnShow) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    Image& shown = AddImage("frame.svg");
    FramesWaited();
    // Wide bands, two to a shelf, more than the store has room for ahead, each in a shade of its own.
    WriteFile(home / "plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"><path
        d="M0 0H40V10H0Z" fill="red" class="base"/></svg>)");
    constexpr int count = 8;
    const auto shade = [](int i) { return Color{static_cast<float>(i) / (count - 1), 0.5f, 1.0f - (i % 2)}; };
    Node& layer = Widget::Create(Root(), "Bands").GetNode();
    Canvas& bands = layer.Add<Canvas>().SetOrder(1);
    AddBands(layer, count, 80.0f, shade);
    bands.SetEnabled(false);
    PaintAhead(bands);

    // The screen on show keeps its pictures, and has room for a new one of its own, which waits for nothing.
    EXPECT_TRUE(Frame());
    shown.sprite = shown.sprite.Painted({0, 1, 0});
    EXPECT_TRUE(Frame());
    EXPECT_EQ(target.Read().At(7, 50), (Color{0, 1, 0}));
    EXPECT_EQ(target.Read().At(3, 50), red);

    // The bands that had no room are painted when they are shown, and every band lands where it belongs.
    bands.SetEnabled(true);
    const int waited = FramesWaited();
    EXPECT_GT(waited, 0);
    EXPECT_LT(waited, 1000);
    ExpectBands(target.Read(), count, 40, shade);
}

// A screen that needs more than the atlas holds used to start the atlas afresh in every frame and never be shown.
TEST_F(WindowFrames, AScreenThatNeedsMoreThanTheAtlasIsStillShown) {
    AddImage("frame.svg");
    FramesWaited();
    WriteFile(home / "plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"><path
        d="M0 0H40V10H0Z" fill="red" class="base"/></svg>)");
    constexpr int count = 12;
    const auto shade = [](int i) { return Color{static_cast<float>(i) / (count - 1), 1.0f - (i % 2), 0.5f}; };
    AddBands(canvas, count, 120.0f, shade);
    EXPECT_LT(FramesWaited(), 1000);
    ExpectBands(target.Read(), count, 60, shade);
}

// The set-up and a battle used to fill the atlas and start it afresh, and the menu was painted again on its way back.
TEST_F(WindowFrames, ArtSeenLatelyIsKeptWhenTheAtlasFillsUp) {
    AddImage("frame.svg");
    WriteFile(home / "plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"><path
        d="M0 0H40V10H0Z" fill="red" class="base"/></svg>)");
    // Each group is bands two to a shelf, three shelves of the five that the art has at this size.
    const auto addBands = [&](float shade) {
        Node& group = Widget::Create(canvas, "Bands").GetNode();
        for (int i = 0; i < 6; ++i) {
            Widget::Create(group, "Band").SetSize({2000, 500}).GetNode().Add<Image>().sprite =
                Sprite("plain.svg").Painted({shade, 0.1f * static_cast<float>(i), 0.5f});
        }
        return Ref(&group);
    };
    const Ref<Node> before = addBands(0.2f);
    FramesWaited();
    before->SetActive(false);
    Node& menu = Widget::Create(canvas, "Menu").SetSize({300, 300}).Pin(Anchor::topLeft).GetNode();
    WriteFile(home / "disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><path
        d="M0 0H40V40H0Z" fill="blue" class="base"/></svg>)");
    menu.Add<Image>().sprite = Sprite("disc.svg").Painted({1, 1, 0});
    FramesWaited();
    menu.SetActive(false);
    const Ref<Node> battle = addBands(0.7f);
    FramesWaited();
    battle->SetActive(false);

    menu.SetActive(true);
    EXPECT_EQ(FramesWaited(), 0);
    EXPECT_EQ(target.Read().At(75, 75), (Color{1, 1, 0}));
    // What was put out instead is painted again when it is shown.
    before->SetActive(true);
    EXPECT_LT(FramesWaited(), 1000);
    EXPECT_NEAR(target.Read().At(270, 400).r, 0.2f, 0.01f);
}

// After the set-up and a battle the atlas was full of their pictures, and a screen opened from the menu after them had
// no room to be painted ahead: it was painted as it opened. What no frame has drawn from for some seconds and some
// frames makes way for it; what was drawn lately, or not long enough ago in either count, does not.
TEST_F(WindowFrames, AScreenAskedForAheadPutsOutOnlyWhatWasLeftLongAgo) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Nothing is painted ahead without a second thread";
    WriteFile(home / "plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"><path
        d="M0 0H40V10H0Z" fill="red" class="base"/></svg>)");
    struct Case {
        int frames;
        double seconds;  // Between two frames.
        bool whole;
    };
    for (const auto& [frames, seconds, whole] : {Case{60, 0.1, true}, Case{60, 0.01, false}, Case{10, 1.0, false}}) {
        SCOPED_TRACE(testing::Message() << frames << " frames " << seconds << " s apart");
        gl::Device fresh;
        CanvasPainter& fresher = fresh.Get<CanvasPainter>();
        // Drawn whole, the store included once it has opened.
        const auto frame = [&] {
            target.Use();
            return fresher.DrawAll(fresh, WidgetList(), true) && !fresher.LeftOutNewScreens();
        };
        // A battle: bands two to a shelf, filling every shelf that the art has at this size.
        Node& battle = Widget::Create(canvas, "Battle").GetNode();
        for (int i = 0; i < 10; ++i) {
            Widget::Create(battle, "Band").SetSize({2000, 500}).GetNode().Add<Image>().sprite =
                Sprite("plain.svg").Painted({0.5f, 0.05f * static_cast<float>(i), 0.5f});
        }
        const auto whenDrawn = [&] {
            for (int wait = 0; !frame() && wait < 1000; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        };
        whenDrawn();
        battle.SetActive(false);
        // The menu that it goes back to, drawn in every frame since.
        Node& menu = Widget::Create(canvas, "Menu").SetSize({300, 300}).Pin(Anchor::topLeft).GetNode();
        menu.Add<Image>().sprite = Sprite("tile.svg").Painted({1, 1, 0});
        whenDrawn();
        for (int shown = 1; shown < frames; ++shown) {
            clock.Advance(seconds);
            EXPECT_TRUE(frame());
        }

        // A screen that the menu opens, two shelves' worth, asked for ahead.
        Node& layer = Widget::Create(Root(), "Store").GetNode();
        Canvas& store = layer.Add<Canvas>().SetOrder(1);
        const auto shade = [](int i) { return Color{0.2f * static_cast<float>(i), 1.0f, 0.5f}; };
        AddBands(layer, 4, 80.0f, shade);
        store.SetEnabled(false);
        fresher.AskAhead(WidgetList(store));
        for (int wait = 0; fresher.PaintIdle() > 0 && wait < 5000; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }

        store.SetEnabled(true);
        EXPECT_EQ(frame(), whole);
        whenDrawn();
        ExpectBands(target.Read(), 4, 40, shade);
        // The menu's own art stayed where it was.
        store.SetEnabled(false);
        EXPECT_TRUE(frame());
        EXPECT_EQ(target.Read().At(75, 75), (Color{1, 1, 0}));
        layer.SetActive(false);
        menu.SetActive(false);
    }
}

// Making the window whole again after making it small used to hold the last picture until every picture of the screen
// was painted again at the whole size.
TEST_F(WindowFrames, AResizedScreenIsDrawnAtOnceAndSoonWithItsOwnPictures) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "Without a second thread all is painted at once";
    Widget::Create(canvas, "Art").SetSize({800, 800}).Pin(Anchor::topLeft).GetNode().Add<Image>().sprite = "tile.svg";
    Widget::Create(canvas, "Text").SetHeight(200).PinY(1).GetNode().Add<Label>().SetText("Stays");
    Label& timer = Widget::Create(canvas, "Timer").SetHeight(100).PinY(0).GetNode().Add<Label>().SetText("1h 0m 0s");
    // The screen as a painter that never saw another size draws it.
    const auto exact = [] {
        gl::Device fresh;
        gl::RenderTarget picture(Screen::Size());
        picture.Use();
        fresh.Get<CanvasPainter>().DrawAll(fresh, WidgetList());
        return picture.Read();
    };
    Screen::Resize({1080, 1920});
    gl::RenderTarget whole(Screen::Size());
    FramesWaited(whole);
    EXPECT_TRUE(Frame(whole));
    const Picture wholeShot = exact();
    ASSERT_TRUE(whole.Read() == wholeShot);

    Screen::Resize({540, 960});
    // A timer's next second has nothing to stand in for it, and is painted at once.
    timer.SetText("0h 59m 59s");
    ASSERT_TRUE(Frame()) << "The window held its last picture";
    // The art is whole, from its larger picture.
    EXPECT_EQ(target.Read().At(10, 200), red);
    EXPECT_EQ(target.Read().At(200, 200), blue);
    const Picture smallShot = exact();
    for (int frame = 0; frame < 1000 && !(target.Read() == smallShot); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(Frame());
    }
    EXPECT_TRUE(target.Read() == smallShot);

    // The whole size's pictures were kept.
    timer.SetText("1h 0m 0s");
    Screen::Resize({1080, 1920});
    EXPECT_TRUE(Frame(whole));
    EXPECT_TRUE(whole.Read() == wholeShot);
}

// The store on its own, with what it put on the graphics card read back: each picture with its border of repeated edge
// pixels, as bytes in the card's order.
class PictureBands : public ::testing::Test {
protected:
    struct Art {
        const char* file;
        Vec2i pixels;
    };

    // Paints the art as the canvas does, and notes which bands of rows were asked for.
    PictureStore::RowPainter RowsOf(const Art& art) {
        return [this, svg = std::make_shared<SvgArt>(art.file), art](int top, Bitmap& rows) {
            {
                const std::scoped_lock lock(mutex);
                bands.emplace_back(KeyOf(art), top, rows.size.y);
            }
            svg->PaintRows(art.pixels, top, rows, std::nullopt, false);
        };
    }
    // Frames of a window that waits, until none does.
    void PaintAsAWindowDoes(PictureStore& store) {
        for (int frame = 0; !store.PaintAhead(1) && frame < 10000; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static std::string KeyOf(const Art& art) { return fmt::format("{} {}", art.file, art.pixels.x); }
    bool WasBanded(const Art& art) const {
        return std::ranges::any_of(
            bands, [&](const auto& band) { return std::get<0>(band) == KeyOf(art) && std::get<1>(band) > 0; });
    }

    static std::vector<std::uint32_t> Read(const Patch& patch) {
        const Vec2i corner = patch.origin - 1, size = patch.pixels + 2;
        std::vector<std::uint32_t> rgba(static_cast<std::size_t>(size.x) * size.y);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, patch.surface->Id(), 0);
        glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        return rgba;
    }
    // The whole picture as it should lie there: 0xAARRGGBB to bytes R, G, B, A, and the edges repeated around it.
    static std::vector<std::uint32_t> Expected(const Bitmap& whole) {
        std::vector<std::uint32_t> rgba;
        for (int y = -1; y <= whole.size.y; ++y) {
            for (int x = -1; x <= whole.size.x; ++x) {
                const std::uint32_t argb =
                    whole.pixels[static_cast<std::size_t>(std::clamp(y, 0, whole.size.y - 1)) * whole.size.x +
                                 std::clamp(x, 0, whole.size.x - 1)];
                rgba.push_back((argb & 0xFF00FF00) | (argb >> 16 & 0xFF) | (argb & 0xFF) << 16);
            }
        }
        return rgba;
    }
    static int MostLevelsOff(const std::vector<std::uint32_t>& seen, const std::vector<std::uint32_t>& wanted) {
        int most = 0;
        for (std::size_t pixel = 0; pixel < seen.size(); ++pixel) {
            for (int shift = 0; shift < 32; shift += 8) {
                most = std::max(most, std::abs(static_cast<int>(seen[pixel] >> shift & 0xFF) -
                                               static_cast<int>(wanted[pixel] >> shift & 0xFF)));
            }
        }
        return most;
    }
    static bool Opaque(const Bitmap& whole) {
        return std::ranges::all_of(whole.pixels, [](std::uint32_t argb) { return argb >> 24 == 0xFF; });
    }

    gl::Device device;
    std::mutex mutex;
    std::vector<std::tuple<std::string, int, int>> bands;
};

TEST_F(PictureBands, ALargePictureIsPaintedInBandsForTheWindowAndJoinedWhole) {
    PictureStore store(4096, [] {});
    // The wheel's sunburst at a phone's size and at a larger window's, a glow, and a backdrop of an odd height whose
    // last band is shorter than the others.
    const Art arts[] = {{"kit/sunburst.svg", {950, 950}},
                        {"kit/sunburst.svg", {1900, 1900}},
                        {"kit/glow.svg", {1500, 1500}},
                        {"stages/prehistoric.svg", {1441, 1919}}};
    std::vector<Patch> asked;
    for (const Art& art : arts) {
        asked.push_back(store.FetchLater(PictureStore::Kind::Art, KeyOf(art), art.pixels, RowsOf(art)));
        // Its surface is made as it is painted, not in the frame that asks.
        EXPECT_FALSE(asked.back().surface->IsMade());
    }
    PaintAsAWindowDoes(store);
    bool someOpaque = false;
    for (std::size_t i = 0; i < std::size(arts); ++i) {
        const Art& art = arts[i];
        SCOPED_TRACE(KeyOf(art));
        EXPECT_TRUE(WasBanded(art));
        const std::optional<Patch> painted = store.Find(PictureStore::Kind::Art, KeyOf(art));
        ASSERT_TRUE(painted);
        EXPECT_EQ(painted->pixels, art.pixels);
        EXPECT_EQ(painted->origin, asked[i].origin);
        const Bitmap whole = SvgArt(art.file).Paint(art.pixels, std::nullopt, false);
        EXPECT_EQ(painted->opaque, Opaque(whole));
        someOpaque = someOpaque || painted->opaque;
        // Cairo rounds a gradient about the middle of what each band draws, which moves with the band; a band out of
        // place, a row left out or a border not repeated is far off.
        const std::vector<std::uint32_t> seen = Read(*painted);
        EXPECT_LE(MostLevelsOff(seen, Expected(whole)), 2);
        // The border repeats the picture's own edge pixels exactly, the rows of the bands' joins too.
        const int width = art.pixels.x + 2, height = art.pixels.y + 2;
        for (int y = 0; y < height; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            const std::size_t inner = static_cast<std::size_t>(std::clamp(y, 1, height - 2)) * width;
            ASSERT_EQ(seen[row], seen[inner + 1]) << y;
            ASSERT_EQ(seen[row + width - 1], seen[inner + width - 2]) << y;
        }
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(seen[x], seen[width + x]) << x;
            ASSERT_EQ(seen[static_cast<std::size_t>(height - 1) * width + x],
                      seen[static_cast<std::size_t>(height - 2) * width + x])
                << x;
        }
    }
    EXPECT_TRUE(someOpaque) << "every art of the test has a transparent pixel";
}

TEST_F(PictureBands, BandsOfPlainRowsJoinToTheByteAndAreOpaqueOnlyWhereEveryBandIs) {
    // Each pixel its own colour, where nothing is rounded: a band joined a row off shows. One has a single clear pixel
    // in its last row, which the last band alone paints.
    const Vec2i pixels(1200, 1001);
    for (const bool clearPixel : {false, true}) {
        SCOPED_TRACE(clearPixel ? "a clear pixel" : "opaque");
        const auto paint = [&](int top, Bitmap& rows) {
            for (int y = 0; y < rows.size.y; ++y) {
                for (int x = 0; x < rows.size.x; ++x) {
                    const int row = top + y;
                    rows.pixels[static_cast<std::size_t>(y) * rows.size.x + x] =
                        clearPixel && row == pixels.y - 1 && x == 5
                            ? 0
                            : 0xFF000000U | (static_cast<std::uint32_t>(row * 4099 + x * 7) & 0xFFFFFFU);
                }
            }
        };
        int bandsPainted = 0;
        PictureStore store(2048, [] {});
        store.FetchLater(PictureStore::Kind::Art, "rows", pixels, [&](int top, Bitmap& rows) {
            if (top > 0) ++bandsPainted;
            paint(top, rows);
        });
        PaintAsAWindowDoes(store);
        EXPECT_GT(bandsPainted, 0);
        Bitmap whole(pixels);
        paint(0, whole);
        const std::optional<Patch> painted = store.Find(PictureStore::Kind::Art, "rows");
        ASSERT_TRUE(painted);
        EXPECT_TRUE(Read(*painted) == Expected(whole));
        EXPECT_EQ(painted->opaque, !clearPixel);
    }
}

TEST_F(PictureBands, APictureFinishedForAStillIsPaintedWholeAndIsTheArtToTheByte) {
    // One for the atlas, and a large one with a surface of its own, asked as a frame does and as a screen not shown yet
    // does, and then needed by a frame.
    const Art arts[] = {{"kit/sunburst.svg", {301, 251}}, {"kit/sunburst.svg", {1900, 1900}}};
    for (const bool askedAhead : {false, true}) {
        SCOPED_TRACE(askedAhead ? "asked ahead" : "asked by a frame");
        PictureStore store(4096, [] {});
        if (askedAhead) {
            store.SetAskingAhead(true);
            for (const Art& art : arts) {
                store.FetchLater(PictureStore::Kind::Art, KeyOf(art), art.pixels, RowsOf(art));
            }
            store.SetAskingAhead(false);
        }
        for (const Art& art : arts) {
            store.FetchLater(PictureStore::Kind::Art, KeyOf(art), art.pixels, RowsOf(art));
        }
        store.Finish();
        for (const Art& art : arts) {
            const std::optional<Patch> painted = store.Find(PictureStore::Kind::Art, KeyOf(art));
            ASSERT_TRUE(painted);
            EXPECT_TRUE(Read(*painted) == Expected(SvgArt(art.file).Paint(art.pixels, std::nullopt, false)))
                << art.pixels.x;
        }
        // Each once, from the top to the bottom.
        EXPECT_EQ(bands.size(), std::size(arts));
        for (const auto& [file, top, rows] : bands) EXPECT_TRUE(top == 0 && (rows == 251 || rows == 1900)) << rows;
        bands.clear();
    }
}

TEST_F(PictureBands, AFailedBandFailsItsPictureAloneWhichIsPaintedAgainWhenNextAsked) {
    PictureStore store(2048, [] {});
    const Art sunburst{"kit/sunburst.svg", {1000, 1000}};
    const Art glow{"kit/glow.svg", {1000, 1000}};
    bool failing = true;
    const PictureStore::RowPainter glowRows = RowsOf(glow);
    const PictureStore::RowPainter failingGlow = [&](int top, Bitmap& rows) {
        glowRows(top, rows);
        if (failing && top > 0) throw std::runtime_error("no room to paint");
    };
    store.FetchLater(PictureStore::Kind::Art, "sunburst", sunburst.pixels, RowsOf(sunburst));
    store.FetchLater(PictureStore::Kind::Art, "glow", glow.pixels, failingGlow);
    EXPECT_THROW(PaintAsAWindowDoes(store), std::runtime_error);
    EXPECT_TRUE(WasBanded(glow));
    EXPECT_FALSE(store.Find(PictureStore::Kind::Art, "glow"));
    const std::optional<Patch> painted = store.Find(PictureStore::Kind::Art, "sunburst");
    ASSERT_TRUE(painted);
    EXPECT_LE(
        MostLevelsOff(Read(*painted), Expected(SvgArt(sunburst.file).Paint(sunburst.pixels, std::nullopt, false))), 2);

    failing = false;
    store.FetchLater(PictureStore::Kind::Art, "glow", glow.pixels, failingGlow);
    PaintAsAWindowDoes(store);
    ASSERT_TRUE(store.Find(PictureStore::Kind::Art, "glow"));
    EXPECT_LE(MostLevelsOff(Read(*store.Find(PictureStore::Kind::Art, "glow")),
                            Expected(SvgArt(glow.file).Paint(glow.pixels, std::nullopt, false))),
              2);
}

}  // namespace
