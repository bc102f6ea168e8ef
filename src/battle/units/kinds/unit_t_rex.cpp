#include "battle/units/kinds/unit_t_rex.h"

#include "army/groups/unit_mesh_container.h"
#include "battle/units/animation_event_relay.h"
#include "engine/audio/audio.h"

namespace {

constexpr std::string_view roar = "SFX_TRex";

}  // namespace

void Unit_TRex::SubscribeAbility() {
    MeshContainer()->animationEventRelay->SubcribeToEvent(AnimationEventRelay::soundCueEvent, this, [this] {
        Audio::Play(roar);
        hasRoared = true;
    });
}

void Unit_TRex::OnDisable() {
    Unit_SpartanArmy::OnDisable();
    if (std::exchange(hasRoared, false)) Audio::Stop(roar);
}
