#pragma once

#include <functional>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

class Layout;
class ScrollView;
class Widget;

// Makes a carousel of a horizontal list. Once the list slows down it glides until one element is in the middle, and
// that one is drawn larger than its neighbours. It goes on the ScrollView's node, and takes the content's position to
// be 0 when the first element is in the middle.
class ScrollSnap final : public Component, public DragHandler {
public:
    using IndexAction = std::function<void(int)>;

    Ref<ScrollView> buttonScroll;
    Ref<Layout> horizontalLayout;
    Ref<Widget> buttonHolder;  // The content; its children are the elements.
    float snapTime = 0.5f;
    float sliderStopSpeed = 200.0f;
    Curve snapCurve{{{0.0f, 0.0f, 2.5f, 2.5f}, {1.0f, 1.0f}}};
    float unfocusedElementMinScale = 0.7f;

    // Takes the content's children as they are now, and jumps to one. While the list is pulled beyond an end, the
    // callbacks can be given an index that it does not have.
    void Refresh(int startAtIndex, IndexAction onSelect, IndexAction onDeselect);
    void LerpToIndex(int index, bool immediate);

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    void OnFrame() override;

    Routine SnapOnceSlow();
    Routine Glide(int index, Vec2 target);
    void EndSnap(int index, Vec2 target);
    void RescaleElements() const;

    std::vector<Ref<Node>> currentContents;
    IndexAction onSelect;
    IndexAction onDeselect;
    RoutineHandle snapRoutine;
    float elementInterval = 0.0f;
    int closestIndex = 0;
    bool initialised = false;
    bool moving = false;
    bool hasSnapped = false;  // Until then a drag does not coast.
};
