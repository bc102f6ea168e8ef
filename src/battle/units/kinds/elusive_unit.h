#pragma once

#include "battle/units/animal_ranged.h"

// When struck it may duck out of sight for a moment, unharmed, so that everyone aiming at it picks someone else. That
// needs someone else to pick: the last of its side just takes the blow. Base is Unit or Animal_Ranged.
template <class Base>
class ElusiveUnit final : public Base {
public:
    using Base::Base;

    void Damage(float amount, Ref<Unit> aggressor, UnitTypes damageType) override {
        Base::Damage(amount, aggressor, damageType);
        if (this->Dead() || this->IsUsingSpecial()) return;
        if (this->RollForPerk(chanceToUsePerk, Base::Limit::Excluded)) UseSpecial();
    }

    void UseSpecial() override {
        if (!HasCompany()) return;
        Base::UseSpecial();
        this->SetCurrentState(AnimalStates::UsingSpecial);
        this->PlayPerkAnimation(false);
    }

private:
    void TriggerPerkEvent() override {
        if (HasCompany()) ShakeOffAttackers();
        this->SetCurrentState(AnimalStates::Moving);
    }

    void ShakeOffAttackers() {
        this->PlayPerkAudio();
        this->SetTargetable(false);
        for (const auto& enemy : this->Enemies()) {
            if (!enemy->IsActiveAndEnabled() || enemy->TargetAnimal() != this) continue;
            enemy->CheckForTarget();
            enemy->PlayCharmPFX();
        }
        this->SetTargetable(true);
    }

    bool HasCompany() const { return this->Friends().size() > 1; }

    const float chanceToUsePerk = this->kind.special["chanceToUsePerk"].template As<float>();
};

using Unit_Alien = ElusiveUnit<Unit>;
using Unit_ResistanceFighters = ElusiveUnit<Animal_Ranged>;
