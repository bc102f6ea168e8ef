/*
 * Fades one sheet of colour in and out through static calls, which reach the instance that
 * OnCreate registered. Both directions run the same Fade routine, and Start keeps a single one
 * going at a time.
 */
#include "ui/layers/fullscreen_transition.h"

#include "engine/scene/world.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace {

Ref<FullscreenTransition>& Instance() { return World::Get<Ref<FullscreenTransition>>(); }

}  // namespace

void FullscreenTransition::OnCreate() {
    Instance() = this;
    Disable();
}

void FullscreenTransition::TransitionIn(Color color, float delay, Action callback, float time) {
    SetTransitionColor(color);
    if (Instance()) Instance()->Start(Instance()->Fade(0.0f, 1.0f, delay, time, std::move(callback)));
}

void FullscreenTransition::TransitionOut(float delay, Action callback, float time) {
    if (Instance()) Instance()->Start(Instance()->Fade(1.0f, 0.0f, delay, time, std::move(callback)));
}

void FullscreenTransition::SetTransitionColor(Color color) {
    if (Instance()) Instance()->transitionScreen->color = color;
}

void FullscreenTransition::Enable() {
    if (Instance()) Instance()->canvas->SetEnabled(true);
}

void FullscreenTransition::Disable() {
    if (Instance()) Instance()->canvas->SetEnabled(false);
}

bool FullscreenTransition::Enabled() { return Instance() && Instance()->canvas->IsEnabled(); }

void FullscreenTransition::Start(Routine fade) {
    transitionRoutine.Stop();
    transitionRoutine = StartRoutine(std::move(fade));
}

Routine FullscreenTransition::Fade(float from, float to, float delay, float time, Action callback) {
    co_await Seconds(delay);
    // The canvas comes on only after the delay, so until then a fade in leaves the screen as it
    // was.
    canvas->SetEnabled(true);
    // With a time of 0.1 and frames of 0.04, alpha takes 0, 0.4 and 0.8, and the line after the
    // loop brings it to exactly 1. A time of 0 skips the loop, and with it the division.
    for (float timer = 0.0f; timer < time; timer += Time::Delta()) {
        canvasGroup->alpha = Lerp(from, to, timer / time);
        co_await NextFrame();
    }
    canvasGroup->alpha = to;

    // Leaves the final alpha on screen for a frame before the canvas goes or the callback runs.
    co_await NextFrame();
    if (to == 0.0f) canvas->SetEnabled(false);
    if (callback) callback();
}
