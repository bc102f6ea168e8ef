/*
 * Starts the roar on the model's sound cue and keeps the voice's handle, so that OnDisable can cut
 * that one voice short.
 */
#include "battle/units/kinds/unit_t_rex.h"

#include "army/groups/unit_mesh_container.h"
#include "battle/units/animation_event_relay.h"
#include "engine/audio/audio.h"

namespace {

constexpr std::string_view roar = "SFX_TRex";

}  // namespace

void Unit_TRex::SubscribeAbility() {
    MeshContainer()->animationEventRelay->SubcribeToEvent(AnimationEventRelay::soundCueEvent, this,
                                                          [this] { attackSfx = Audio::PlayVoice(roar); });
}

void Unit_TRex::OnDisable() {
    Unit_SpartanArmy::OnDisable();
    // Only its own: the other T-rexes roar on.
    if (Audio::IsVoicePlaying(attackSfx)) Audio::StopVoice(attackSfx);
    // Forgets the handle, so a second OnDisable does not act on an old voice.
    attackSfx = 0;
}
