#include "engine/widgets/canvas.h"

#include <chrono>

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
            return World::Get<EnabledCanvases>().asked.emplace().ScreenCover().has_value();
        };
        World::Get<Renderer>().SetOverlay([](gl::Device& device, Vec2i, bool mayWait) {
            std::optional<WidgetList>& asked = World::Get<EnabledCanvases>().asked;
            const WidgetList widgets = asked ? std::move(*asked) : WidgetList();
            asked.reset();
            return device.Get<CanvasPainter>().DrawAll(device, widgets, mayWait);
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

    // A screen that is not showing has its pictures asked for in spare time, a few layers at a time, once for each
    // size of the screen. The painters then take the screens that have least left to paint first (see PaintIdle):
    // a dialog or a reward that opens over a screen is a few small pictures and may come at any moment, and a screen
    // that is whole helps where half of a large one does not. Whatever is asked for last has room only while the
    // store has it to spare.
    static void AskAhead(gl::Device& device) {
        CanvasPainter& painter = device.Get<CanvasPainter>();
        painter.PaintIdle();
        EnabledCanvases& canvases = World::Get<EnabledCanvases>();
        if (canvases.askedAt != Screen::Size()) {
            canvases.askedAt = Screen::Size();
            canvases.askedFor.clear();
        }
        std::erase(canvases.askedFor, Ref<Canvas>());
        // Several small layers at a time, and a large one alone.
        constexpr auto enough = std::chrono::milliseconds(2);
        const auto start = std::chrono::steady_clock::now();
        for (Canvas* layer : Canvas::HiddenLayers()) {
            if (std::chrono::steady_clock::now() - start > enough) return;
            if (std::ranges::find(canvases.askedFor, Ref(layer)) != canvases.askedFor.end()) continue;
            canvases.askedFor.push_back(layer);
            painter.AskAhead(WidgetList(*layer));
        }
    }

    std::vector<Ref<Canvas>> list;
    std::optional<WidgetList> asked;  // Within a frame, from the renderer's question to its drawing.
    Vec2i askedAt;
    std::vector<Ref<Canvas>> askedFor;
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

void Canvas::OnCreate() { World::Get<AllCanvases>().list.push_back(this); }

void Canvas::OnDestroy() { EraseFirst(World::Get<AllCanvases>().list, Ref(this)); }

void Canvas::OnEnable() { World::Get<EnabledCanvases>().list.push_back(this); }

void Canvas::OnDisable() { EraseFirst(World::Get<EnabledCanvases>().list, Ref(this)); }
