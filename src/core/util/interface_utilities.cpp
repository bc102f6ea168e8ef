/*
 * Scrolls a view to one of its elements, counts the cells that fit a grid's rectangle and finds
 * the interface's camera. Scrolling works in the viewport's own space: the content is first moved
 * by the element's offset, then measured again and pushed back by what Overshoot reports.
 */
#include "core/util/interface_utilities.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace {

struct KnownCamera {
    Ref<Camera> camera;
};

// How far the content is from covering the view along one axis; or from its middle, if it is too short for that.
float Overshoot(const Rect& content, const Rect& view, int axis) {
    if (content.Size()[axis] < view.Size()[axis]) return content.Centre()[axis] - view.Centre()[axis];
    // With a view from 0 to 100 and content from -30 to 80 this gives -20; the caller subtracts
    // it, so the content ends up from -10 to 100.
    if (content.max[axis] < view.max[axis]) return content.max[axis] - view.max[axis];
    return std::max(0.0f, content.min[axis] - view.min[axis]);
}

}  // namespace

void BraskUtils::CenterScrollElement(ScrollView& scrollView, const Widget& element, bool respectViewportArea) {
    const Widget& viewport = scrollView.Viewport();
    Widget& content = *scrollView.content;
    // A direction that cannot scroll becomes 0, which cancels both moves along it.
    const Vec2 axes(scrollView.horizontal, scrollView.vertical);
    content.SetPosition(content.Position() - viewport.FromScreen(element.ScreenPosition()) * axes);
    if (!respectViewportArea) return;

    // Measured after the first move, because the correction depends on where that left the
    // content.
    const Rect onScreen = content.ScreenRect();
    const Rect inView{viewport.FromScreen(onScreen.min), viewport.FromScreen(onScreen.max)};
    const Vec2 overshoot(Overshoot(inView, viewport.LocalRect(), 0), Overshoot(inView, viewport.LocalRect(), 1));
    content.SetPosition(content.Position() - overshoot * axes);
}

int BraskUtils::GetFullDimensionElementCount(const GridLayout& gridLayout, Tolvane::LayoutDimension dimension) {
    const Ref<Widget> widget = gridLayout.GetNode().Get<Widget>();
    if (!widget) return -1;
    // A width of 350 with cells 100 wide gives 3.5, so 3 whole cells.
    const Vec2 cells = widget->Size() / gridLayout.CellSize();
    return FloorToInt(dimension == Tolvane::LayoutDimension::Horizontal ? cells.x : cells.y);
}

Ref<Camera> CameraExtension::GetUICamera() {
    Ref<Camera>& known = World::Get<KnownCamera>().camera;
    if (known) return known;
    if (const Ref<Node> tagged = World::Current().FindTagged("UICamera")) return known = tagged->Get<Camera>();
    Log::Warning("Camera tagged 'UICamera' does not exist, tag UI Camera correctly. Returning Main Camera instead.");
    // This fallback is not remembered, so the next call looks for the tag again.
    return World::Current().Root().FindBelow<Camera>();
}
