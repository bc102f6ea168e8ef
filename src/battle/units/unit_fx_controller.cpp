/*
 * Turns effect slots into visible effects at pivots placed around the body. SetPositions has to
 * run first: it copies the kind's slots and makes the pivots that ToggleFX needs, and it would
 * overwrite an earlier SetRarity or SetFXType. ToggleFX either restarts the instance it holds or
 * emits a new one, and FreeLocalInstances gives the held ones back to FXMaster.
 */
#include "battle/units/unit_fx_controller.h"

#include "battle/effects/fx_master.h"
#include "battle/units/unit_kind.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"

namespace {

// By stat.
constexpr std::array buffModifiers{AnimalPFX::Bork, AnimalPFX::Bork, AnimalPFX::Bork};
// As with the buffs, every stat shares one slot, so debuffs on two stats restart one effect
// instead of showing two.
constexpr std::array debuffModifiers{AnimalPFX::Slow, AnimalPFX::Slow, AnimalPFX::Slow};

Vec3 PlaceOf(PfxPivots pivot, const UnitKind& kind) {
    const float middle = kind.altitude + kind.height * 0.5f;
    switch (pivot) {
        case PfxPivots::Base: return {};
        case PfxPivots::Walk: return {0.0f, kind.altitude, -kind.radius * 0.5f};
        case PfxPivots::Buff: return {0.0f, kind.altitude, 0.0f};
        case PfxPivots::Head: return {0.0f, kind.altitude + kind.height * 1.1f, 0.0f};
        case PfxPivots::Attack: return {0.0f, middle, kind.radius + 0.3f};
        default: return {0.0f, middle, 0.0f};
    }
}

}  // namespace

void UnitFXController::SetPositions(const UnitKind& kind) {
    // A copy, so changing a slot later affects this body and not its kind.
    pfxContainers = kind.effects;
    pfxScale = kind.height;
    for (const PfxPivots which : EnumValues<PfxPivots>()) {
        Node& pivot = GetNode().AddChild(EnumName(which));
        pivot.SetLocalPosition(PlaceOf(which, kind));
        pivots.at(ToInt(which)) = pivot;
    }
}

void UnitFXController::SetRarity(AnimalRarity rarity) {
    constexpr std::array byRarity{FXTypes::AnimalMergeCommon, FXTypes::AnimalMergeEpic, FXTypes::AnimalMergeLegendary};
    SetFXType(AnimalPFX::Merge, byRarity.at(ToInt(rarity)));
}

void UnitFXController::ToggleFX(AnimalPFX slot, bool on) {
    const PFXContainer& container = pfxContainers.at(ToInt(slot));
    if (container.pfx == FXTypes::None) return;

    Ref<Node>& held = localInstances.at(ToInt(slot));
    if (held) {
        // Off before on, so that an effect already showing starts again.
        held->SetActive(false);
        held->SetActive(on);
        return;
    }
    if (!on) return;

    const Ref<Node> pivot = Pivot(container.pivot);
    // With no anchor, the effect stays where it was emitted instead of following the pivot.
    const Ref<Node> anchor = container.attachToTransform ? pivot : nullptr;
    const Ref<Node> effect =
        FXMaster::EmitFX(container.pfx, pivot->Position(), {.followTarget = anchor, .attachToTransform = true});
    if (effect && container.useScaling) effect->SetLocalScale(Vec3(pfxScale));
    // A recycled effect may be someone else's a moment from now, so it must not be switched off with this body's.
    if (FXMaster::GetPoolBehaviourType(container.pfx) == PoolBehaviourType::Expand) held = effect;
}

void UnitFXController::ToggleModifierFX(ModifiableAnimalStats stat, bool on, bool isBuff) {
    ToggleFX((isBuff ? buffModifiers : debuffModifiers).at(ToInt(stat)), on);
}

void UnitFXController::ResetFX() {
    for (const auto& held : localInstances) {
        // Only hides; the instance stays in its slot, ready for the next ToggleFX.
        if (held) held->SetActive(false);
    }
}

void UnitFXController::FreeLocalInstances() {
    for (int slot = 0; slot < Count(localInstances); ++slot) {
        // The slot is emptied as its instance goes back, so no later toggle can reach an effect
        // that now serves another body. It is returned under the slot's present type, so change a
        // slot's type only while nothing is held there.
        if (const auto held = std::exchange(localInstances[slot], nullptr))
            FXMaster::FreeFXInstance(pfxContainers[slot].pfx, held);
    }
}
