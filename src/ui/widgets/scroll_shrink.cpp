/*
 * Scales the listed items each frame by their distance from the nearer end of the viewport.
 * Initialize collects the items, hidden ones too, and OnFrame works from that list, so an item
 * added later keeps its size until Initialize runs again.
 */
#include "ui/widgets/scroll_shrink.h"

#include "engine/animation/animator.h"
#include "engine/widgets/scroll_view.h"
#include "ui/widgets/scroll_shrink_item.h"

void ScrollShrink::Initialize() {
    scrollRect = GetNode().Get<ScrollView>();
    scrollItems = scrollRect->content->GetNode().FindAllBelow<ScrollShrinkItem>(Search::IncludeHidden);
}

void ScrollShrink::OnFrame() {
    const Widget& viewport = scrollRect->Viewport();
    const Rect window = viewport.LocalRect();
    const int axis = direction == Directions::Horizontal ? 0 : 1;
    for (const Ref<ScrollShrinkItem>& item : scrollItems) {
        if (!item) continue;
        const float position = viewport.FromScreen(Widget::Of(item->GetNode()).ScreenPosition())[axis];
        // Negative once the item is past an end, which the clamp turns into minScale. By default,
        // 50 units inside an end gives 0.5.
        const float toEdge = std::min(position - window.min[axis], window.max[axis] - position);
        item->GetNode().SetLocalScale(Vec3(Clamp(InverseLerp(0.0f, edgeShrinkProximity, toEdge), minScale, maxScale)));
    }
    for (const Ref<Animator>& arrow : {leftArrowAnim, rightArrowAnim}) {
        if (arrow) arrow->SetTrigger("Off");
    }
}
