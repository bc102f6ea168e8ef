/*
 * Converts between the content's x and an element's index: element i is in the middle at x = -i *
 * elementInterval. Refresh must come first, as it measures the interval and lets drags through. A
 * drag sets moving, which makes OnFrame report each change of index; its end leads through
 * SnapOnceSlow and Glide to EndSnap, which clears moving and reports the final index once more.
 */
#include "ui/widgets/scroll_snap.h"

#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/scene/time.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

void ScrollSnap::Refresh(int startAtIndex, IndexAction select, IndexAction deselect) {
    onSelect = std::move(select);
    onDeselect = std::move(deselect);
    currentContents = buttonHolder->GetNode().Children();
    if (!currentContents.empty())
        elementInterval = Widget::Of(*currentContents.front()).Size().x + horizontalLayout->Spacing();
    initialised = true;
    LerpToIndex(startAtIndex, true);
}

void ScrollSnap::LerpToIndex(int index, bool immediate) {
    snapRoutine.Stop();
    // Inertia would go on moving the content against the glide. A later drag turns it on again.
    buttonScroll->inertia = false;
    // With elements 200 wide and a spacing of 20 the interval is 220, and index 3 puts the content
    // at x = -660.
    const Vec2 target(-elementInterval * static_cast<float>(index), buttonHolder->Position().y);
    if (immediate) return EndSnap(index, target);
    hasSnapped = true;
    snapRoutine = StartRoutine(Glide(index, target));
}

void ScrollSnap::OnBeginDrag(const PointerEvent&) {
    if (!initialised) return;
    snapRoutine.Stop();
    if (hasSnapped) buttonScroll->inertia = true;
    moving = true;
}

void ScrollSnap::OnEndDrag(const PointerEvent&) {
    if (!initialised) return;
    hasSnapped = true;
    snapRoutine = StartRoutine(SnapOnceSlow());
}

void ScrollSnap::OnFrame() {
    if (!moving || elementInterval <= 0.0f) return;
    // The exchange keeps the old index for onDeselect. At x = -500 and an interval of 220 the
    // quotient is 2.27, so the index becomes 2.
    const int left = std::exchange(closestIndex, RoundToInt(buttonHolder->Position().x / -elementInterval));
    RescaleElements();
    if (closestIndex == left) return;

    if (onDeselect) onDeselect(left);
    if (onSelect) onSelect(closestIndex);
    Audio::Play("UI_Tick");
}

Routine ScrollSnap::SnapOnceSlow() {
    co_await NextFrame();
    float travelled = 0.0f;
    // Compares the distance of one frame with the speed limit for that frame: 200 units a second
    // allow about 3.3 units at 60 frames a second.
    do {
        const float before = buttonHolder->Position().x;
        co_await NextFrame();
        travelled = std::abs(buttonHolder->Position().x - before);
    } while (travelled > sliderStopSpeed * Time::Delta());
    LerpToIndex(closestIndex, false);
}

Routine ScrollSnap::Glide(int index, Vec2 target) {
    const Vec2 start = buttonHolder->Position();
    for (float time = Time::Delta(); time < snapTime; time += Time::Delta()) {
        buttonHolder->SetPosition(Lerp(start, target, snapCurve.Evaluate(time / snapTime)));
        RescaleElements();
        co_await NextFrame();
    }
    // The loop ends short of the target, so this sets the exact position.
    EndSnap(index, target);
}

void ScrollSnap::EndSnap(int index, Vec2 target) {
    buttonHolder->SetPosition(target);
    moving = false;
    closestIndex = index;
    RescaleElements();
    if (onSelect) onSelect(index);
}

void ScrollSnap::RescaleElements() const {
    if (elementInterval <= 0.0f) return;
    for (int i = 0; i < Count(currentContents); ++i) {
        // The position is negative further down the list, so adding it subtracts. At x = -330 and
        // an interval of 220, elements 1 and 2 are each 0.5 away and get the scale 0.85.
        const float intervalsFromMiddle =
            std::abs(static_cast<float>(i) + buttonHolder->Position().x / elementInterval);
        if (currentContents[i])
            currentContents[i]->SetLocalScale(Vec3(Lerp(1.0f, unfocusedElementMinScale, intervalsFromMiddle)));
    }
}
