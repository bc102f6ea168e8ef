/*
 * Poses a widget in step with the animator of the UIEntity above it. OnCreate looks both up once,
 * Arrival turns the animator's state into a share, and OnLateFrame turns that share into an
 * offset, scale and opacity.
 */
#include "ui/kit/entrance.h"

#include "engine/animation/animator.h"
#include "engine/widgets/widget.h"
#include "ui/ui_entity.h"

namespace kit {

namespace {

constexpr float slideDistance = 320.0f;
constexpr float smallestScale = 0.65f;

Vec3 SideOf(Entry entry) {
    switch (entry) {
        case Entry::FromTop: return Axis::up;
        case Entry::FromBottom: return -Axis::up;
        case Entry::FromLeft: return -Axis::right;
        case Entry::FromRight: return Axis::right;
        case Entry::Pop: break;
    }
    return {};
}

}  // namespace

void Entrance::OnCreate() {
    widget = Widget::Of(GetNode());
    if (const auto entity = GetNode().FindAbove<UIEntity>()) leader = entity->GetNode().Get<Animator>();
}

// 0 away, 1 in place, and a little more while it overshoots.
float Entrance::Arrival() const {
    if (!leader) return 1.0f;
    const std::string_view state = leader->CurrentState();
    // With a delay of 0.25 the ease gets 0 at 0.25 played and 1 at the end. Leaving ignores the
    // delay.
    if (state == "On") return ApplyEase(Ease::back, InverseLerp(delay, 1.0f, leader->Played()));
    if (state == "Off") return 1.0f - ApplyEase(Ease::in, Clamp01(leader->Played()));
    return 1.0f;
}

void Entrance::OnLateFrame() {
    const float arrival = Arrival();
    // A piece at rest stops here and sets no pose.
    if (std::exchange(shown, arrival) == arrival) return;
    Pose pose;
    pose.offset = SideOf(entry) * slideDistance * (1.0f - arrival);
    // Unclamped so that an overshoot shows: 0.5 gives 0.825 and 1.1 gives 1.035.
    if (entry == Entry::Pop) pose.scale = Vec3(LerpUnclamped(smallestScale, 1.0f, arrival));
    if (delay > 0.0f) pose.tint.a = Clamp01(arrival);
    widget->SetPose(pose);
}

}  // namespace kit
