/*
 * Plays a press and raises the button's action at its end, under a lock that all these buttons
 * share through the World. OnClick raises onAnimStart, sets the lock and starts PlayPress, which
 * stores the starting pose, calls ShowPress each frame and finishes in OnAnimComplete. The stored
 * pose also marks a press in progress: OnDisable uses it to cut the press short and put the widget
 * back, and onAnimFinish is then not raised.
 */
#include "ui/widgets/super_button.h"

#include "engine/scene/world.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/widget.h"

namespace {

// Keeps the lock shut until the frame in which the animation ends.
constexpr float lockMargin = 0.02f;

// In real time: in game time a lock that is set when the game pauses would never end, and Resume would be dead.
struct ButtonLock {
    float cooldownEndTime = 0.0f;
};

// Replaces the end time instead of extending it, so the latest call wins even when its lock is
// shorter.
void LockButtonsFor(float seconds) { World::Get<ButtonLock>().cooldownEndTime = Time::Real() + seconds; }

}  // namespace

void SuperButton::OnClick() {
    if (!IsInteractable() || animation || Time::Real() < World::Get<ButtonLock>().cooldownEndTime) return;
    onAnimStart();
    // With the defaults, a press at 10.0 locks until 10.22. The animation ends at about 10.2, and
    // OnAnimComplete then moves the lock to about 10.5.
    if (lockOtherButtonsDuringAnim) LockButtonsFor(animDuration + lockMargin);
    // A listener of onAnimStart may have hidden the button, and then no animation starts.
    if (!GetNode().IsActiveInHierarchy()) return;

    if (animationType == AnimationTypes::None) return OnAnimComplete();
    animation = StartRoutine(PlayPress());
}

Routine SuperButton::PlayPress() {
    // Only one of the two poses is stored, and that tells ShowPress and OnDisable which property
    // to change.
    if (animationType == AnimationTypes::Scale) {
        origScale = Animated().GetNode().LocalScale();
    } else {
        origAnchoredPos = Animated().Position();
    }
    for (float progress = 0.0f; progress < 1.0f;) {
        const float elapsed = usesRealTime ? Time::RealDelta() : Time::Delta();
        // A duration of zero goes straight to the end instead of dividing by it.
        progress = animDuration > 0.0f ? progress + elapsed / animDuration : 1.0f;
        ShowPress(progress);
        co_await NextFrame();
    }
    // Cleared before the event, so that a listener that hides this button does not make OnDisable
    // stop the routine that is calling it.
    animation = {};
    origScale.reset();
    origAnchoredPos.reset();
    OnAnimComplete();
}

void SuperButton::ShowPress(float progress) const {
    if (origScale) Animated().GetNode().SetLocalScale(*origScale * animCurveScale.Evaluate(progress));
    if (origAnchoredPos) {
        const Vec2 direction = animationType == AnimationTypes::MoveUpDown ? Vec2(0, 1) : Vec2(1, 0);
        Animated().SetPosition(*origAnchoredPos + direction * moveDistance * animCurveMove.Evaluate(progress));
    }
    if (highlightCanvasGroup) highlightCanvasGroup->alpha = animCurveHighlight.Evaluate(progress);
}

void SuperButton::OnAnimComplete() {
    LockButtonsFor(lockCooldownAfterAnim);
    onAnimFinish();
}

void SuperButton::SetInteractable(bool value) {
    Button::SetInteractable(value);
    RefreshInteractable();
}

void SuperButton::RefreshInteractable() const {
    if (disableType == DisableTypes::CanvasGroupAlpha && disableCanvasGroup) {
        disableCanvasGroup->alpha = IsInteractable() ? 1.0f : disableCanvasGroupAlpha;
    } else if (disableType == DisableTypes::HierarchySwap) {
        for (const Ref<Node>& node : enableWhenInteractable) node->SetActive(IsInteractable());
        for (const Ref<Node>& node : enableWhenNotInteractable) node->SetActive(!IsInteractable());
    }
}

void SuperButton::OnEnable() {
    Button::OnEnable();
    RefreshInteractable();
}

void SuperButton::OnDisable() {
    Button::OnDisable();
    if (!origScale && !origAnchoredPos) return;

    animation.Stop();
    if (origScale) Animated().GetNode().SetLocalScale(*origScale);
    if (origAnchoredPos) Animated().SetPosition(*origAnchoredPos);
    // Leaves the highlight where a completed press would.
    if (highlightCanvasGroup) highlightCanvasGroup->alpha = animCurveHighlight.Evaluate(animCurveHighlight.EndTime());
    origScale.reset();
    origAnchoredPos.reset();
}

Widget& SuperButton::Animated() const { return transformToAnimate ? *transformToAnimate : GetWidget(); }
