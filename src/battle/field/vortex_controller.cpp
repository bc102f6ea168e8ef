/*
 * Runs the warp as a chain of timed steps: Init starts the year counter and a timer, End flashes
 * to white, and EndCallback runs the caller's continuation before the white clears. SetAreas has
 * to come before Init, which reads both areas for their years.
 */
#include "battle/field/vortex_controller.h"

#include "army/areas/area_manager.h"
#include "army/groups/unit_mesh_container.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "screens/battle/ui_year_counter.h"
#include "ui/layers/fullscreen_transition.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr float whiteSeconds = 0.02f;

int YearOf(Areas area) { return MasterManager::AreaManager().GetEnvironmentAreaContainer(area).year; }

}  // namespace

void VortexController::SetAreas(Areas from, Areas to) {
    fromArea = from;
    toArea = to;
}

void VortexController::Init(Action endCallback) {
    callback = std::move(endCallback);
    unitsParent->SetActive(false);
    After(warpDuration, [this] { End(); });

    PanelManager::EnablePanel(PanelID::YearCounter);
    // The count covers the fade as well as the warp: 0.5 and 0.1 seconds give 0.6.
    MasterManager::UIManager().yearCounter->ChangeYear(YearOf(fromArea), YearOf(toArea),
                                                       warpDuration + warpFadeOutDuration);
    Audio::Play(warpLevelAudio);
}

void VortexController::NextUnit() {
    if (!HasIndex(units, currentIndex)) return;
    // The index moves on even past the last figure, so further calls return at the first check.
    units[currentIndex++]->GetNode().SetActive(false);
    if (!HasIndex(units, currentIndex)) return;

    flash->Play();
    units[currentIndex]->GetNode().SetActive(true);
    units[currentIndex]->SetShadowVisible(false);
}

void VortexController::End() {
    FullscreenTransition::TransitionIn(
        Colors::white, 0.0f, [self = Ref(this)] { self->EndCallback(); }, warpFadeOutDuration);
}

void VortexController::EndCallback() {
    // The callback is emptied before it runs, so it cannot run twice, and it may itself call Init
    // with a new one.
    if (const Action continuation = std::exchange(callback, nullptr)) continuation();
    PanelManager::DisablePanel(PanelID::YearCounter);
    FullscreenTransition::TransitionOut(whiteSeconds);
}
