#pragma once

#include "battle/units/animal_ranged.h"

// From his special's rank he simply picks the nearest enemy, and he shouts at flyers as he shoots.
class Unit_RomanEmperor final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

    void UseSpecial() override;

private:
    void OnDisable() override;
    Ref<Unit> FindTarget() override;
    void Attack() override;
};
