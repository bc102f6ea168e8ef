#pragma once

#include <optional>
#include <vector>

#include "engine/base/curve.h"
#include "engine/widgets/button.h"

class AlphaGroup;

// The game's standard button. A press plays a short animation and only then raises `onAnimFinish`, the button's action;
// `onClick` is never raised. Meanwhile, and for a moment after, every such button ignores presses, so that hasty taps
// never start two things.
class SuperButton final : public Button {
public:
    enum class AnimationTypes { None, Scale, MoveUpDown, MoveLeftRight };
    enum class DisableTypes { None, CanvasGroupAlpha, HierarchySwap };

    Event<> onAnimStart;
    Event<> onAnimFinish;

    // The press. Curves run over the animation's length, from 0 to 1.
    bool usesRealTime = false;
    Ref<Widget> transformToAnimate;  // The button itself when empty.
    AnimationTypes animationType = AnimationTypes::Scale;
    Curve animCurveScale{{{0.0f, 1.0f, 1.0f, 1.0f}, {0.1f, 1.2f}, {1.0f, 1.0f, -0.5f, -0.5f}}};
    Curve animCurveMove{{{0.0f, 0.0f, 1.0f, 1.0f}, {0.1f, 1.0f}, {1.0f, 0.0f, -0.5f, -0.5f}}};
    float animDuration = 0.2f;
    float moveDistance = 10.0f;
    Ref<AlphaGroup> highlightCanvasGroup;
    Curve animCurveHighlight{{{0.0f, 1.0f}, {0.5f, 0.0f, -0.5f, 0.0f}, {1.0f, 0.0f}}};

    // How the button looks while it cannot be pressed.
    DisableTypes disableType = DisableTypes::CanvasGroupAlpha;
    Ref<AlphaGroup> disableCanvasGroup;
    float disableCanvasGroupAlpha = 0.5f;
    std::vector<Ref<Node>> enableWhenInteractable;
    std::vector<Ref<Node>> enableWhenNotInteractable;

    bool lockOtherButtonsDuringAnim = true;
    float lockCooldownAfterAnim = 0.3f;

    // Presses the button, as a finger would.
    void OnClick();
    void SetInteractable(bool value) override;
    void OnPointerClick(const PointerEvent&) override { OnClick(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine PlayPress();
    void ShowPress(float progress) const;
    void OnAnimComplete();
    void RefreshInteractable() const;
    Widget& Animated() const;

    RoutineHandle animation;
    // Where the press began, for as long as it plays.
    std::optional<Vec3> origScale;
    std::optional<Vec2> origAnchoredPos;
};
