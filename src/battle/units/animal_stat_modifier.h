/*
 * Holds two arrays of slots, one for buffs and one for debuffs, each indexed by stat. A slot
 * counts as running while its timer is below its length, and the Has queries all rest on that
 * test. Slots are never removed: one that has run out keeps its old values until it is set again.
 */
#pragma once

#include <array>

#include "battle/units/modifiable_animal_stats.h"
#include "engine/base/ref.h"

class UnitFXController;

// One body's timed buffs and debuffs: at most one of each on every stat.
class AnimalStatModifier {
public:
    using Stat = ModifiableAnimalStats;

    // The controller may be empty: the timers then work as usual and no effects are switched.
    void Init(Ref<UnitFXController> controller) { fxController = controller; }

    // A running one is neither replaced nor extended.
    void SetBuff(Stat stat, float amount, float length) { Start(stat, true, amount, length); }
    void SetDebuff(Stat stat, float amount, float length) { Start(stat, false, amount, length); }

    bool HasBuff(Stat stat) const { return buffs.at(ToInt(stat)).IsRunning(); }
    bool HasDebuff(Stat stat) const { return debuffs.at(ToInt(stat)).IsRunning(); }
    bool HasAttackBuff() const { return HasBuff(Stat::Attack); }
    bool HasMovementBuff() const { return HasBuff(Stat::MoveSpeed); }
    bool HasAttackSpeedBuff() const { return HasBuff(Stat::AttackSpeed); }
    bool HasAttackDebuff() const { return HasDebuff(Stat::Attack); }
    bool HasMovementDebuff() const { return HasDebuff(Stat::MoveSpeed); }
    bool HasAttackSpeedDebuff() const { return HasDebuff(Stat::AttackSpeed); }
    // Still gives the last amount after the buff has run out, and 0 if there never was one, so
    // check HasBuff before multiplying by it.
    float GetBuffAmount(Stat stat) const { return buffs.at(ToInt(stat)).amount; }
    float GetDebuffAmount(Stat stat) const { return debuffs.at(ToInt(stat)).amount; }
    // The value times whatever is running on that stat.
    float Modified(Stat stat, float value) const;

    // Meant for one call a frame, since each call adds the whole frame time to every running
    // timer.
    void UpdateStatModifiers();
    // Stops every modifier but leaves its effect showing; ResetPFX turns the effects off.
    void ResetTimers();
    void ResetPFX();

private:
    struct Modifier {
        // Strictly below, so an untouched slot, with 0 for both, isn't running.
        bool IsRunning() const { return timer < length; }

        float amount = 0.0f;
        float length = 0.0f;
        float timer = 0.0f;
    };
    using Modifiers = std::array<Modifier, EnumCount<Stat>()>;

    void Start(Stat stat, bool isBuff, float amount, float length);
    void Advance(Modifiers& modifiers, bool isBuff);
    void Show(Stat stat, bool on, bool isBuff);

    Ref<UnitFXController> fxController;
    Modifiers buffs;
    Modifiers debuffs;
};
