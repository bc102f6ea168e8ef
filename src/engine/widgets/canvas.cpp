#include "engine/widgets/canvas.h"

#include <chrono>
#include <span>
#include <utility>

#include "engine/base/lists.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/widgets/drawing/canvas_painter.h"
#include "engine/widgets/pointer_router.h"

namespace {

// The first canvas that is enabled connects the interface to the screen and to the player's finger.
struct EnabledCanvases {
    EnabledCanvases() {
        World::Get<PointerRouter>();
        // The renderer asks whether the interface hides the scene just before it draws the interface, and gathering
        // the widgets is a good part of that, so the list that answered is the one drawn.
        World::Get<Renderer>().overlayHidesScene = [] {
            return World::Get<EnabledCanvases>().asked.emplace(WidgetList::Shown()).ScreenCover().has_value();
        };
        World::Get<Renderer>().SetOverlay([](gl::Device& device, Vec2i, bool mayWait) {
            EnabledCanvases& canvases = World::Get<EnabledCanvases>();
            const WidgetList widgets = canvases.asked ? std::move(*canvases.asked) : WidgetList(WidgetList::Shown());
            canvases.asked.reset();
            CanvasPainter& painter = device.Get<CanvasPainter>();
            const bool drawn = painter.DrawAll(device, widgets, mayWait);
            if (mayWait) {
                canvases.NoteCover(widgets);
                canvases.AskSoon(painter);
                // The painters are threads of their own, and a round of pictures for later is taken in and the next
                // one started as soon as they are done, rather than only in the frames that walk the screens, which
                // come seldom on a busy machine: between them the painters would stand idle.
                painter.PaintIdle();
            }
            return drawn;
        });
        World::Get<Renderer>().SetOverlayAhead(AskAhead);
        // Art that has no transparent pixel is drawn without blending, and a driver may compile pictures whose sides
        // are powers of two apart from others: the atlas is square, a large picture has a surface of its own size.
        for (const Vec2i& pictureSize : {Vec2i(4), Vec2i(6)}) {
            for (const bool opaque : {false, true}) {
                World::Get<Renderer>().Rehearse([=](gl::Device& device, const gl::RenderTarget& target) {
                    device.Get<CanvasPainter>().Rehearse(device, target, pictureSize, opaque);
                });
            }
        }
    }

    // What a picture that fills the screen covers on the screens on show is seen as soon as it fades or closes: the
    // loading screen's sky and swords under its splash, a menu under a screen opened over it. It is asked for as a
    // screen about to open is, which may take the room that the screens on show leave, since the room kept for those
    // that may open some time is mostly the covered screen's own: once for each such cover, in the next turn of asking
    // rather than in the frame that changed the screen.
    void NoteCover(const WidgetList& widgets) {
        const Widget* coveredBy = widgets.CoversAnything() ? widgets.Entries()[*widgets.ScreenCover()].widget : nullptr;
        if (coveredBy == lastCover && coverSeenAt == Screen::Size()) return;
        lastCover = coveredBy;
        coverSeenAt = Screen::Size();
        coverToAsk = coveredBy != nullptr;
    }
    void AskCovered(CanvasPainter& painter) {
        if (!std::exchange(coverToAsk, false)) return;
        const WidgetList shown;
        if (const std::optional<std::size_t> cover = shown.ScreenCover(); cover && *cover > 0) {
            painter.AskSoon(std::span(shown.Entries()).first(*cover));
        }
    }

    void AskSoon(CanvasPainter& painter) {
        for (const Ref<Canvas>& layer : std::exchange(soon, {})) {
            if (layer && !layer->IsEnabled()) painter.AskSoon(WidgetList(*layer));
        }
    }

    // A screen that is not showing has its pictures asked for in spare time, a few layers at a time, once for each
    // size of the screen, as far as the store has room to spare for them. That room is soon gone at a phone's size,
    // and the order in which screens are asked decides which are whole when they open. The hierarchy's order would
    // give it to whatever comes first there: the rewards' sunbursts and glows, a few megapixels each, would take it
    // from the dialogs, offers and packs that open at any moment and need little. So each screen is first measured
    // by a dry run, which keeps nothing: one that needs less than a screen's worth of pixels is asked for at once, and
    // those that need more wait until every screen has been measured and then go cheapest first, so that as many
    // screens as the room allows are whole. The painters then take the screens that have least left to paint first
    // (see PaintIdle), for the same reason: a screen that is whole helps where half of a large one does not.
    // A screen may fill itself in after it was asked for (the album makes its cards a few a frame), and what was
    // painted for it may have made way for the screens on show since: every so often all are measured again, and
    // asked for again wherever something is missing, which costs a dry run where nothing is. A layer one tap away (see
    // SetNear) is asked for much as one about to open is whenever some of its art is missing: in a larger window the
    // atlas's shelves are wide, nearly every one holds something that the screens on show drew from lately, so that
    // little is ever stale, and the tabs of the menu would otherwise find no room after a battle until long after the
    // player taps them. Not for its text alone, which a frame never waits for: every language that the player tries
    // would have all the tabs' texts painted again, and put out one another's glyphs. Before this pass asks for any
    // layer in a turn, every layer one tap away marks what it has kept as drawn from. A tab that is whole is not asked
    // for, and would otherwise come to hold the shelves drawn from longest ago: three seconds on they are stale, and
    // the next screen asked for ahead takes their room; or the next tab's room is made by putting out its art, which it
    // takes back in the next pass. After a battle one tab or another then waited for its art when it was tapped.
    static void AskAhead(gl::Device& device) {
        CanvasPainter& painter = device.Get<CanvasPainter>();
        painter.PaintIdle();
        painter.DrawTexturesAhead(device);
        EnabledCanvases& canvases = World::Get<EnabledCanvases>();
        constexpr auto betweenPasses = std::chrono::seconds(2);
        const bool passIsDue =
            canvases.passEnded && std::chrono::steady_clock::now() - *canvases.passEnded > betweenPasses;
        if (canvases.askedAt != Screen::Size() || passIsDue) {
            canvases.askedAt = Screen::Size();
            canvases.measured.clear();
            canvases.passEnded.reset();
        }
        std::erase_if(canvases.measured, [](const Measured& layer) { return !layer.layer; });
        const int screensWorth = Screen::Size().x * Screen::Size().y;
        // Several small layers at a time, and a large one alone.
        constexpr auto enough = std::chrono::milliseconds(2);
        const auto start = std::chrono::steady_clock::now();
        const auto late = [&] { return std::chrono::steady_clock::now() - start > enough; };
        canvases.AskCovered(painter);
        const std::vector<Canvas*> hidden = Canvas::HiddenLayers();
        bool allMeasured = true;
        bool nearKept = false;
        const auto keepNear = [&] {
            if (std::exchange(nearKept, true)) return;
            for (Canvas* near : hidden) {
                if (near->IsNear()) painter.KeepDrawnFrom(WidgetList(*near), true);
            }
        };
        for (Canvas* layer : hidden) {
            if (std::ranges::find(canvases.measured, Ref(layer), &Measured::layer) != canvases.measured.end()) continue;
            if (late()) {
                allMeasured = false;
                break;
            }
            const WidgetList widgets(*layer);
            const int pixels = painter.AskAhead(widgets, true);
            const bool small = pixels <= screensWorth;
            const bool soon = layer->IsNear() && painter.MeasuredArt() > 0;
            if (soon || small) keepNear();
            if (soon) {
                painter.AskSoon(widgets, true);
            } else if (small) {
                painter.AskAhead(widgets);
            }
            canvases.measured.push_back({layer, pixels, small || soon});
        }
        if (!allMeasured) return;
        std::vector<Measured*> waiting;
        for (Measured& layer : canvases.measured) {
            if (!layer.asked && std::ranges::find(hidden, layer.layer.Get()) != hidden.end()) waiting.push_back(&layer);
        }
        std::ranges::stable_sort(waiting, {}, &Measured::pixels);
        for (Measured* layer : waiting) {
            if (late()) return;
            keepNear();
            layer->asked = true;
            painter.AskAhead(WidgetList(*layer->layer));
        }
        if (!canvases.passEnded) canvases.passEnded = std::chrono::steady_clock::now();
    }

    struct Measured {
        Ref<Canvas> layer;
        int pixels = 0;  // Of what it needed when it was measured.
        bool asked = false;
    };

    std::vector<Ref<Canvas>> list;
    std::vector<Ref<Canvas>> soon;    // Layers to be shown in a moment, not asked for yet.
    std::optional<WidgetList> asked;  // Within a frame, from the renderer's question to its drawing.
    Vec2i askedAt;
    std::vector<Measured> measured;  // For the screen's size that the layers were asked at.
    std::optional<std::chrono::steady_clock::time_point> passEnded;
    const Widget* lastCover = nullptr;  // Compared only, never followed.
    Vec2i coverSeenAt;
    bool coverToAsk = false;
};

// Every canvas, enabled or not.
struct AllCanvases {
    std::vector<Ref<Canvas>> list;
};

// Sorts canvases by their order, and then as a walk through the hierarchy would meet them.
std::vector<int> DrawingKey(const Canvas& canvas) {
    std::vector<int> key;
    for (const Node* node = &canvas.GetNode(); node; node = node->Parent().Get()) key.push_back(node->SiblingIndex());
    key.push_back(canvas.Order());
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = glm::max(Vec2(Screen::Size()), 1.0f) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenSize() { return Vec2(Screen::Size()) / PixelsPerUnit(); }

Affine Canvas::ScreenTransform() {
    const float scale = PixelsPerUnit();
    return {{scale, 0.0f}, {0.0f, scale}, Vec2(Screen::Size()) * 0.5f};
}

std::vector<Canvas*> Canvas::Layers() {
    std::vector<Canvas*> layers;
    for (const Ref<Canvas>& canvas : World::Get<EnabledCanvases>().list) {
        if (canvas && canvas->IsLayer() && Shows(canvas->GetNode())) layers.push_back(canvas.Get());
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [](Canvas* a, Canvas* b) { return DrawingKey(*a) < DrawingKey(*b); });
    return layers;
}

std::vector<Canvas*> Canvas::HiddenLayers() {
    std::vector<Canvas*> layers;
    for (const Ref<Canvas>& canvas : World::Get<AllCanvases>().list) {
        if (!canvas || canvas->IsEnabled() || !canvas->IsLayer() || !canvas->GetNode().IsActiveInHierarchy()) continue;
        const Node* above = canvas->GetNode().Parent().Get();
        while (above && !PartOf<Canvas>(*above)) above = above->Parent().Get();
        if (!above) layers.push_back(canvas.Get());
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [](Canvas* a, Canvas* b) { return DrawingKey(*a) < DrawingKey(*b); });
    return layers;
}

bool Canvas::Shows(const Node& node) {
    bool onCanvas = false;
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        const Canvas* canvas = PartOf<Canvas>(*above);
        if (canvas && !canvas->IsEnabled()) return false;
        onCanvas = onCanvas || canvas;
    }
    return onCanvas && node.IsActiveInHierarchy();
}

Canvas& Canvas::SetOrder(int newOrder) {
    order = newOrder;
    return *this;
}

bool Canvas::IsLayer() const {
    if (order) return true;
    for (const Node* above = GetNode().Parent().Get(); above; above = above->Parent().Get()) {
        if (PartOf<Canvas>(*above)) return false;
    }
    return true;
}

void Canvas::WillShow() {
    std::vector<Ref<Canvas>>& soon = World::Get<EnabledCanvases>().soon;
    if (!IsEnabled() && std::ranges::find(soon, Ref(this)) == soon.end()) soon.push_back(this);
}

void Canvas::OnCreate() { World::Get<AllCanvases>().list.push_back(this); }

void Canvas::OnDestroy() { EraseFirst(World::Get<AllCanvases>().list, Ref(this)); }

void Canvas::OnEnable() { World::Get<EnabledCanvases>().list.push_back(this); }

void Canvas::OnDisable() { EraseFirst(World::Get<EnabledCanvases>().list, Ref(this)); }
