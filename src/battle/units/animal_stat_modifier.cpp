/*
 * Runs timed multipliers on a unit's stats and switches the effects that go with them. Start fills
 * a slot and shows its effect, UpdateStatModifiers ages the slots, and Modified only reads them.
 */
#include "battle/units/animal_stat_modifier.h"

#include "battle/units/unit_fx_controller.h"
#include "engine/base/lists.h"
#include "engine/scene/time.h"

float AnimalStatModifier::Modified(Stat stat, float value) const {
    // Both can apply at once: 100 with a buff of 1.5 and a debuff of 0.5 gives 75.
    if (HasBuff(stat)) value *= GetBuffAmount(stat);
    if (HasDebuff(stat)) value *= GetDebuffAmount(stat);
    return value;
}

void AnimalStatModifier::Start(Stat stat, bool isBuff, float amount, float length) {
    Modifier& modifier = (isBuff ? buffs : debuffs).at(ToInt(stat));
    if (modifier.IsRunning()) return;
    Show(stat, true, isBuff);
    modifier = {amount, length};
}

void AnimalStatModifier::UpdateStatModifiers() {
    Advance(buffs, true);
    Advance(debuffs, false);
}

void AnimalStatModifier::Advance(Modifiers& modifiers, bool isBuff) {
    for (int stat = 0; stat < Count(modifiers); ++stat) {
        if (!modifiers[stat].IsRunning()) continue;
        modifiers[stat].timer += Time::Delta();
        // Tested again after the timer moves, so the effect is switched off once, in the frame
        // that the modifier runs out.
        if (!modifiers[stat].IsRunning()) Show(static_cast<Stat>(stat), false, isBuff);
    }
}

void AnimalStatModifier::ResetTimers() {
    for (Modifiers* modifiers : {&buffs, &debuffs}) {
        // Length and timer go back to 0, which stops the modifier but keeps its amount. Advance
        // skips stopped slots, so the effects stay on until ResetPFX.
        for (Modifier& modifier : *modifiers) modifier = {modifier.amount};
    }
}

void AnimalStatModifier::ResetPFX() {
    for (const Stat stat : EnumValues<Stat>()) {
        Show(stat, false, true);
        Show(stat, false, false);
    }
}

void AnimalStatModifier::Show(Stat stat, bool on, bool isBuff) {
    if (fxController) fxController->ToggleModifierFX(stat, on, isBuff);
}
