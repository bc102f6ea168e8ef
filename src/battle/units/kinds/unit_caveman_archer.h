/*
 * Declares a ranged unit that overrides Die to use its perk, with its cloud and flash settings
 * read from the kind's special data.
 */
#pragma once

#include "battle/units/animal_ranged.h"

// Leaves a toxic cloud where it falls.
class Unit_CavemanArcher final : public Animal_Ranged {
public:
    using Animal_Ranged::Animal_Ranged;

    void Die() override;
    void Activate() override;
    void UseSpecial() override;

private:
    void OnCreate() override;
    void StartAttack() override;

    // One value per rank, looked up by rank minus one.
    const RankTable toxicCloudDPS = kind.ReadDamageTable(kind.special["toxicCloudDPS"]);
    const float toxicCloudRange = kind.special["toxicCloudRange"].As<float>();
    const float toxicCloudLifespan = kind.special["toxicCloudLifespan"].As<float>();
    const FXTypes toxicCloudFX = kind.special["toxicCloudFX"].As<FXTypes>();
    const float timeMuzzleFxActive = kind.special.Get("timeMuzzleFxActive", 0.5f);

    Ref<Node> muzzleFlashFX;
    // The pending switch-off of the flash; each attack stops it and sets a new one.
    RoutineHandle muzzleTimer;
};
