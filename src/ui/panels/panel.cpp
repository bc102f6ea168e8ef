#include "ui/panels/panel.h"

#include "engine/animation/animator.h"
#include "ui/transition_states.h"

void Panel::TransitionPanelOn(bool instant, Action completeCallback) {
    if (IsOpening()) return;
    CheckForRequiredComponents();
    transitionCompleteCallback = std::move(completeCallback);

    ToggleEntityElements(true);
    currentTransitionState = TransitionState::Enable;
    isActive = true;
    Animate(instant ? TransitionStates::onIdle : TransitionStates::on, instant);
    if (instant) Complete();
}

void Panel::TransitionPanelOff(bool instant, Action completeCallback) {
    if (IsClosing()) return;
    CheckForRequiredComponents();
    transitionCompleteCallback = std::move(completeCallback);

    currentTransitionState = TransitionState::Disable;
    isActive = false;
    Animate(instant ? TransitionStates::offIdle : TransitionStates::off, instant);
    if (instant) TransitionOffComplete();
}

void Panel::Animate(std::string_view state, bool instant) {
    if (usesAnimationTriggers) {
        // A trigger that has not been used yet belongs to the transition that is being overtaken.
        entityAnimator->ResetTrigger(TransitionStates::on);
        entityAnimator->ResetTrigger(TransitionStates::off);
        if (!instant) return entityAnimator->SetTrigger(state);
    }
    PlayState(state);
}

void Panel::OnStateExit(std::string_view state) {
    if (state == TransitionStates::on && IsOpening()) Complete();
    if (state == TransitionStates::off && IsClosing()) TransitionOffComplete();
}

void Panel::TransitionOffComplete() {
    ToggleEntityElements(false);
    // A disabled hook may have opened the panel again, part of the way through the list of what to switch off.
    if (isActive) return ToggleEntityElements(true);
    Complete();
}

// The panel is at rest before anyone is told, since whoever is told may start its next transition.
void Panel::Complete() {
    currentTransitionState = TransitionState::Idle;
    if (const Action callback = std::exchange(transitionCompleteCallback, nullptr)) callback();
}
