#pragma once

#include <array>

#include "army/catalogue/animal_rarity.h"
#include "battle/units/modifiable_animal_stats.h"
#include "battle/units/pfx_container.h"
#include "engine/scene/component.h"

struct UnitKind;

// Shows a body's pooled effects at its pivots. An effect from a pool that expands is held until the body is put away;
// one from a pool that recycles is let go at once and ends by itself.
class UnitFXController final : public Component {
public:
    // Takes the kind's slots and makes pivots to fit its body, as children of this node.
    void SetPositions(const UnitKind& kind);
    void SetRarity(AnimalRarity rarity);
    void SetFXType(AnimalPFX slot, FXTypes effect) { pfxContainers.at(ToInt(slot)).pfx = effect; }
    FXTypes GetFXType(AnimalPFX slot) const { return pfxContainers.at(ToInt(slot)).pfx; }
    Ref<Node> Pivot(PfxPivots pivot) const { return pivots.at(ToInt(pivot)); }

    // Switching on what is on restarts it.
    void ToggleFX(AnimalPFX slot, bool on);
    void ToggleModifierFX(ModifiableAnimalStats stat, bool on, bool isBuff);
    void ResetFX();
    void FreeLocalInstances();

private:
    std::array<Ref<Node>, EnumCount<PfxPivots>()> pivots;
    std::array<PFXContainer, EnumCount<AnimalPFX>()> pfxContainers;
    std::array<Ref<Node>, EnumCount<AnimalPFX>()> localInstances;
    float pfxScale = 1.0f;
};
