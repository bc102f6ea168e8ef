/*
 * Switches the canvas of one blocking layer on and off through static calls. The layer registers
 * itself for its world in OnCreate and starts switched off.
 */
#include "ui/layers/fullscreen_blocker.h"

#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"

namespace {

Ref<FullscreenBlocker>& Instance() { return World::Get<Ref<FullscreenBlocker>>(); }

Routine DisableNextFrame() {
    // The layer stays up for the rest of this frame. An Enable made during the wait is undone as
    // well.
    co_await NextFrame();
    FullscreenBlocker::Disable();
}

}  // namespace

void FullscreenBlocker::OnCreate() {
    Instance() = this;
    Disable();
}

void FullscreenBlocker::Enable() {
    if (Instance()) Instance()->canvas->SetEnabled(true);
}

void FullscreenBlocker::Disable() {
    if (Instance()) Instance()->canvas->SetEnabled(false);
}

void FullscreenBlocker::DisableAfterFrame() {
    if (Instance()) Instance()->StartRoutine(DisableNextFrame());
}

bool FullscreenBlocker::Enabled() { return Instance() && Instance()->canvas->IsEnabled(); }
