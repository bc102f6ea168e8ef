/*
 * Once the rank perk is unlocked, replaces the inherited targeting outside the menu and sends
 * attacks on flyers through UseSpecial, which fires the ordinary shot itself.
 */
#include "battle/units/kinds/unit_roman_emperor.h"

#include <algorithm>

void Unit_RomanEmperor::OnDisable() {
    Animal_Ranged::OnDisable();
    DesignContainer().SetLocalPosition({});
}

Ref<Unit> Unit_RomanEmperor::FindTarget() {
    if (IsMenuAnimal() || Rank() < rankPerkUnlockedAt) return Animal_Ranged::FindTarget();
    // min_element on an empty range returns its end, which must not be dereferenced.
    if (Enemies().empty()) return nullptr;
    return *std::ranges::min_element(Enemies(), {}, [this](const auto& enemy) { return DistanceTo(*enemy); });
}

void Unit_RomanEmperor::Attack() {
    if (!CanUsePerk() || !targetAnimal || targetAnimal->AnimalType() != UnitTypes::Flying)
        return Animal_Ranged::Attack();
    UseSpecial();
    PlayPerkAudio();
}

void Unit_RomanEmperor::UseSpecial() {
    Animal_Ranged::UseSpecial();
    EmitHere(FXTypes::Shout);
    Animal_Ranged::Attack();
}
